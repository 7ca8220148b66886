#pragma once

#include "weapons/guns/gun.h"

namespace kb {

/// The everyday firearm, which hurts whatever can be hurt. `forc` is its recoil.
class WEPANSMANGER : public HitscanGun {
public:
    bool wallbreck = false;  ///< Its shots break terrain.

    static void describe(Type<WEPANSMANGER>& type);

private:
    void onCreate() override { aimFar(); }
    void onJointBreak(Joint& joint) override;
    void guns() override;
    void strike(const RayHit& hit);
    void strikeBody(const RayHit& hit);
};

/// A gun without recoil that shoves the alien part it wounds, by `forc` times the shot vector.
class newmodwapen : public HitscanGun {
public:
    LayerMask other;  ///< What stops the tracer.

    static void describe(Type<newmodwapen>& type);

private:
    void guns() override;
    void strike(const RayHit& hit);
};

/// A gun that only cuts ragdolls.
class wapeansDes : public HitscanGun {
    void onCreate() override { aimFar(); }
    void guns() override;
};

}  // namespace kb
