#pragma once

#include "platform/scene/component.h"

namespace kb {

class AudioSource;
class IGNORCOLEDER;
class explomanger;

// A launcher throws its projectile with an impulse of its force times the distance to its aim point.

/// A bazooka.
class bazokamanger final : public Component {
public:
    Template bulit;     ///< The rocket.
    Ref<Object> point;  ///< The muzzle.
    Ref<Object> dir;    ///< The aim point, measured from the muzzle.
    float forc = 0;
    float fireRate = 0;  ///< Least seconds between two shots.
    Ref<AudioSource> _audio;
    Ref<IGNORCOLEDER> ign;  ///< The owner's, if any, to let the rocket pass through it.

    static void describe(Type<bazokamanger>& type);

    void shoot();

private:
    float lastshot = 0;
};

/// Sets off a rocket at its first contact.
class bazokabolit final : public Component {
public:
    Ref<explomanger> exp;

    static void describe(Type<bazokabolit>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

/// Throws a projectile from a muzzle, turned toward the aim point.
class shotgunscript final : public Component {
public:
    Template _blu;    ///< The projectile.
    Ref<Object> po;   ///< The muzzle.
    Ref<Object> dir;  ///< The aim point, measured from the launcher's origin.
    float _forc = 0;
    float fireRate = 0.2F;  ///< Least seconds between two shots.
    float lastshot = 0;

    static void describe(Type<shotgunscript>& type);

    void shoot();
    /// The angle from `tra` toward `targit`.
    float lookat(Vec2 targit, Vec2 tra) const { return angleOf(targit - tra); }
};

/// Throws one projectile, and switches its object off.
class boomeffectmanger final : public Component {
public:
    Template bulit;
    Ref<Object> p;  ///< The aim point.
    float forc = 0;
    Vec2 dir{0};  ///< From itself to the aim point, at the last throw.

    static void describe(Type<boomeffectmanger>& type);

    void shoot();
};

/// Leaves a copy of a template where it is, over and over.
class INCIDEBOOM final : public Component {
public:
    Template objectToSpawn;
    float spawnInterval = 1;  ///< Seconds.

    static void describe(Type<INCIDEBOOM>& type);

    void SpawnObject() { spawn(objectToSpawn, position(), object().angle()); }

private:
    void onFrame() override;

    float timer = 0;
};

}  // namespace kb
