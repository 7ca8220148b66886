#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class Body;

/// A weapon that acts on its own contacts.
class Blade : public Component {
public:
    Event struck;  ///< It has gone into something: for sounds and particles.

    static void describe(Type<Blade>& type);

protected:
    /// The solver has already stopped the blade at the surface. This takes back half of that blow, so that it goes on
    /// into a body that it no longer collides with.
    void followThrough(const Contact& contact) const;
};

/// Whether the collider touches or overlaps one of the body's; false when either is gone.
bool touches(const Ref<Collider>& collider, const Ref<Body>& body);

/// Logs the name of whatever is near a point.
class swords final : public Component {
public:
    Ref<Object> a;
    float x = 0;  ///< How near, in units.

    static void describe(Type<swords>& type);

private:
    void onFrame() override;
};

}  // namespace kb
