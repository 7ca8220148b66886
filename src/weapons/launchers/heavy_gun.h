#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;

/// A gun whose bullets are bodies that pass through what they hit.
class BIGwap final : public Component {
public:
    Template _bulet;     ///< The bullet, a `bmng`.
    Template shell;      ///< Left at the muzzle by each shot.
    Template particel;   ///< The bullet's hit effect.
    Ref<Object> pa, pb;  ///< The muzzle and the aim point.
    float forc = 0;      ///< The impulse for each unit between them.
    float fireRate = 0;  ///< Least seconds between two shots.
    float lastshot = 0;
    float magn = 0, rou = 0;      ///< Magnitude and roughness of the camera's shake,
    float fedin = 0, fedout = 0;  ///< and the seconds in which it comes and goes.

    static void describe(Type<BIGwap>& type);

    void shoot();
};

/// The heavy bullet: a trigger that wounds up to four things in a row, and ends in terrain.
class bmng final : public Component {
public:
    Ref<Body> rb;
    Template partecl;  ///< The hit effect.

    static void describe(Type<bmng>& type);

    /// Applies an impulse.
    void add(Vec2 dir);

private:
    void onTriggerEnter(Collider& other) override;

    float hp = 5;  ///< Entries left; the last one only stops it.
};

}  // namespace kb
