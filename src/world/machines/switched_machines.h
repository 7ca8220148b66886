#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;

/// The on/off switch of the machine on its object.
class MACKANICACTIVATER : public Component {
public:
    bool activait = false;  ///< On.

    static void describe(Type<MACKANICACTIVATER>& type);

    void one() { activait = !activait; }
};

/// A thruster: while its object's switch is on, it shows a flame and pushes a body along its own up.
class rockets : public Component {
public:
    Ref<Body> rb;
    float forc = 0;      ///< Force of one push.
    float forcrate = 0;  ///< Seconds between pushes.
    float nextforc = 0;  ///< Game time of the next push.
    Ref<Object> _ago;    ///< The flame.

    static void describe(Type<rockets>& type);

private:
    void onFrame() override;
};

/// Hands its object's switch to its animator, as the parameter "one".
class flamanger : public Component {
    void onFrame() override;
};

}  // namespace kb
