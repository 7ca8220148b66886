#pragma once

#include "platform/animation/animator.h"

namespace kb::Drumlo::Vantiq {

enum class BindingPointType { Ground, LeftHand, RightHand, Middle, MiddleFront, Above };
constexpr auto enumNames(BindingPointType) {
    return "Ground LeftHand RightHand Middle MiddleFront Above";
}

/// One place on a caster.
struct BindingPointData {
    BindingPointType Type = BindingPointType::Ground;
    Ref<Object> Point;

    static void describe(kb::Type<BindingPointData>& type);
};

/// The places on a caster from which spells can start.
class BindingPoints final : public Component {
public:
    std::vector<BindingPointData> _BindingPoints;

    static void describe(Type<BindingPoints>& type);

    /// Its own object, when it has no such point.
    Ref<Object> GetBindingPoint(BindingPointType type) const;
};

/// A spell caster: its cast animation, its places and its aim.
class Character final : public Component {
public:
    Ref<Animator> _Anim;
    Ref<BindingPoints> _BindingPoints;
    Ref<Object> _Target;

    static void describe(Type<Character>& type);

    /// Puts the clip in the place of the one named `clipId`, and sets the trigger "Play".
    void PlayAnimation(const std::string& clipId, const ClipPtr& clip) const;
    /// Where `_Target` is, unless something of the 3D world lies that way.
    Vec3 GetTarget() const;
};

/// One spell that a caster knows.
struct TestingData {
    ClipPtr clip;             ///< The cast animation.
    float VfxSpawnDelay = 0;  ///< Seconds from its start to the effect.
    BindingPointType Source = BindingPointType::Ground;
    float _Duration = 0, _Radius = 0;
    Template VFX;

    static void describe(Type<TestingData>& type);
};

/// Has a caster cast one of its spells.
class VFXTester final : public Component {
public:
    std::vector<TestingData> _Data;
    int index = 0;  ///< The spell that it casts.
    Ref<Character> _Character;
    Ref<Object> pera;   ///< The owner's root, which beams and projectiles spare.
    float forc = 0;     ///< Their impulse for each unit of distance.
    float larg = 0.3F;  ///< Radius of a beam's strike.

    static void describe(Type<VFXTester>& type);

    void On();

private:
    Routine cast(TestingData spell);
};

}  // namespace kb::Drumlo::Vantiq

namespace kb {

/// Casts a spell when it is aimed at something other than its owner, and marks the spot.
class LaserPhysics2D final : public Component {
public:
    float maxDistance = 100;
    LayerMask hitLayers;
    Ref<Object> p;               ///< The aim point.
    Ref<Object> perant;          ///< The owner's root.
    Ref<Object> endPointEffect;  ///< Moved to the spot; make it the caster's target.
    Ref<Drumlo::Vantiq::VFXTester> vfx;
    bool laserActive = true;  ///< Has no effect.

    static void describe(Type<LaserPhysics2D>& type);

    void atack();
    void SetLaserActive(bool active) { laserActive = active; }
};

/// Plays a spell effect between two points, with no caster.
class testnewvfx final : public Component {
public:
    Template VFX;
    Ref<Object> p1, p2;       ///< Source and target.
    float VfxSpawnDelay = 0;  ///< Seconds.
    float _Duration = 0, _Radius = 0;

    static void describe(Type<testnewvfx>& type);

    void ON() { run(cast()); }

private:
    Routine cast();
};

}  // namespace kb
