#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Keeps the colliders of a compound object from colliding with each other.
class IGNORCOLEDER : public Component {
public:
    static void describe(Type<IGNORCOLEDER>& type);

    /// Runs at creation; call it again after adding parts.
    void ign();
    /// Lets one more collider pass through all of them.
    void ignone(const Ref<Collider>& collider);

private:
    void onCreate() override { ign(); }
};

/// Keeps the colliders of a compound object from colliding with each other, from its start on.
class POITI : public Component {
    void onStart() override;
};

}  // namespace kb
