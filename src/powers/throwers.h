#pragma once

#include "platform/scene/component.h"

namespace kb {

class IGNORCOLEDER;

/// A power that throws a body toward an aim point. What it throws becomes a child of its owner's root.
class Thrower : public Component {
public:
    Template _blu;    ///< What it throws.
    Ref<Object> dir;  ///< The aim point.
    float _forc = 0;  ///< Impulse for each unit of distance to the aim point.

    static void describe(Type<Thrower>& type);

protected:
    void throwFrom(Vec2 start) const;
};

/// Throws a bolt, no more often than its rate allows.
class BOLTOPER final : public Thrower {
public:
    float fireRate = 0.2F;  ///< Least seconds between two bolts.
    float lastshot = 0;
    Ref<IGNORCOLEDER> ign;  ///< The owner's, to let the bolt pass through it.

    static void describe(Type<BOLTOPER>& type);

    void shoot();
};

/// Gathers a charge at its aim point for five seconds, then throws a shot from there.
class icepowr final : public Thrower {
public:
    Template bolpower;  ///< The look of the charge.

    static void describe(Type<icepowr>& type);

    /// Begins to charge, unless it is charging.
    void activ();
    void shoot();

private:
    Routine charge();

    Ref<Object> pow;  ///< The live charge.
};

/// Launches bullets that move by themselves.
class builttrans final : public Component {
public:
    Template rocketPrefab;  ///< Carries a `gojobulit`.
    Ref<Object> firePoint;
    Ref<Object> dirap;       ///< The aim point.
    Ref<Object> p;           ///< The owner's root, which takes the bullets as children.
    float launchSpeed = 12;  ///< Units a second.
    float fireRate = 2;      ///< Shots a second.

    static void describe(Type<builttrans>& type);

    void Attack();

private:
    void onFrame() override { shootTimer += clock().delta; }

    float shootTimer = 0;  ///< Seconds since the last shot.
};

/// Creates something at a point, turned as it is itself.
class newprojectailpower final : public Component {
public:
    Ref<Object> FirePoint;
    Template Prefab;

    static void describe(Type<newprojectailpower>& type);

    void shoot() { spawn(Prefab, FirePoint->position(), object().angle()); }
};

}  // namespace kb
