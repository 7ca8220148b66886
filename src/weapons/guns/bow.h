#pragma once

#include "platform/physics/body.h"
#include "weapons/guns/gun.h"

namespace kb {

/// A bow: it throws an arrow with the impulse `forc` times the shot vector. The right mouse button fires it too.
class ARROWMANGER : public Gun {
public:
    Template arrw;

    static void describe(Type<ARROWMANGER>& type);

private:
    void onFrame() override;
    void guns() override;
};

/// Keeps an arrow pointing the way it flies.
class ARROW : public Component {
public:
    Ref<Body> rb;

    static void describe(Type<ARROW>& type);

private:
    void onFrame() override;
};

}  // namespace kb
