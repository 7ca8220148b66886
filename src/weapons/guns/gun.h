#pragma once

#include <optional>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace kb {

class AlineParts;
class LASERMANGER;
struct RayHit;

/// Anything that fires from a muzzle toward an aim point, no more often than its rate allows.
class Gun : public Component {
public:
    Ref<Object> point;   ///< The muzzle.
    Ref<Object> der;     ///< The aim point in front of it.
    float forc = 0;      ///< Strength of its push; each gun says on what.
    float fireRate = 0;  ///< Least seconds between two shots.

    static void describe(Type<Gun>& type);

    virtual void shoot();
    /// The angle from `tra` toward `targit`.
    float lookat(Vec2 targit, Vec2 tra) const { return angleOf(targit - tra); }

protected:
    /// One shot.
    virtual void guns() = 0;
    /// From the muzzle to the aim point, so not of length 1.
    Vec2 shotVector() const { return der->position() - point->position(); }
    Ref<Object> spawnAlongShot(const Template& source, Vec2 where) const;

private:
    float lastshot = 0;
};

/// A gun whose shot is a ray. It offers the steps of a shot; each member of the family takes the ones it needs, and
/// says whom it hands the hit to.
class HitscanGun : public Gun {
public:
    LayerMask lyer;              ///< What the ray hits.
    Template mazellflach;        ///< The muzzle flash.
    Template shelleffect;        ///< The impact on things.
    Template walleffect;         ///< The impact on walls.
    Template forcob;             ///< The impact on aliens.
    std::vector<SoundPtr> clip;  ///< Each shot takes one at random.
    float a = 0, b = 0;          ///< Magnitude and roughness of the camera's shake.
    int sizeDMG = 0;             ///< Radius of a wound, in texels.

    static void describe(Type<HitscanGun>& type);

protected:
    /// Takes the aim point far down the muzzle's y axis.
    void aimFar();
    /// Plays the muzzle's audio source, with one of `clip` if there are any, and shakes the camera.
    void bang();
    std::optional<RayHit> castRay(LayerMask mask) const;
    void flash() const;
    void traceTo(Vec2 end) const;
    void recoil(Vec2 impulse) const;

    /// Paints a wound and takes one unit of health.
    void wound(AlineParts& part, Vec2 where) const;
    /// Hands the hit to a part of a ragdoll, unless that is a titan.
    static void woundRagdoll(const RayHit& hit);
    static void breakGlass(const RayHit& hit);
    void woundDinosaur(const RayHit& hit) const;
    /// Shows the impact on something that has no body.
    void markScenery(const RayHit& hit) const;
    /// Tears the part off at the next step. Returns false when it has no joint.
    static bool tearOff(const AlineParts& part);
};

}  // namespace kb
