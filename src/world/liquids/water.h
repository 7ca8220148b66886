#pragma once

#include "platform/scene/component.h"

namespace kb {

class BoxCollider;

/// A pool that splashes where something enters its trigger.
class watersplash final : public Component {
public:
    Template part;       ///< The splash.
    float fireRate = 0;  ///< Least seconds between the splashes of two entrants.
    float lastshot = 0;

    static void describe(Type<watersplash>& type);

    /// Splashes at a point, however recent the last splash.
    void spl(Vec2 point) { spawn(part, point); }

private:
    void onTriggerEnter(Collider& other) override;
};

/// A pool that splashes on a given box, such as a strip along its surface.
class lbhrmanager final : public Component {
public:
    Template watersplash;
    Ref<BoxCollider> box;
    float fireRate = 0;  ///< Least seconds between two splashes.
    float lastshot = 0;

    static void describe(Type<lbhrmanager>& type);

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kb
