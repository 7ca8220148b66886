#pragma once

#include "bodies/shared/creature.h"
#include "platform/graphics/texture.h"
#include "platform/physics/physics.h"

namespace kb {

class AlineParts;
class Animator;
class grab;
class TargetJoint;

/// The root of an alien: a ragdoll whose feet are pinned to the ground and whose head is held above them, the lower
/// the more it is hurt.
class Aline : public Creature {
public:
    // Its state.
    float up_targ = 5;  ///< Health, and the height of the head above the feet in units.
    float HP = 15;      ///< A second health, which only heavy bullets lower.
    bool live = true;
    bool super = false;             ///< Immortal: it loses no health, never bursts, and heals.
    bool titen = false;             ///< A titan, which light weapons do not hurt.
    bool stylbody = true;           ///< No joint is torn yet.
    bool catsh = false;             ///< A finger holds it.
    bool standing = true;           ///< It keeps its balance.
    bool ground = false;            ///< It last found something to stand on.
    float lastCrushed = -infinity;  ///< When it last shed pieces as an immortal.

    // Its parts.
    std::vector<Ref<AlineParts>> _alinpart;
    TexturePtr _MainTex, _blod, _bons;  ///< The skin, flesh and skeleton sheets, all of one layout.
    Filter filt = Filter::Smooth;
    bool iscostem = false;                     ///< Its creator will supply the skin.
    float _mss = 1;                            ///< The mass of each part.
    Vec2 colpower{0};                          ///< Contact impulses above x bruise a part, and those above y burst it.
    float brickforc = 2000;                    ///< The force that tears a hinge.
    Template splash;                           ///< The effect of a bruise or burst.
    Template expparts;                         ///< The pieces of a burst part.
    Template spblod;                           ///< The decal on a wound.
    float wall = 0, alidmg = 0, alineexp = 0;  ///< Impulses at which, swung, it breaks terrain, wounds and bursts.

    // Its balance.
    Ref<TargetJoint> _hedtargit;  ///< Holds the head up.
    Ref<TargetJoint> fot, fot2;   ///< Pin the feet.
    Ref<TargetJoint> ahlig;       ///< On the trunk and always off; without it the alien collapses.
    float _hedrey = 0, rey = 0;   ///< How far the head and the feet look down for ground, in units.
    LayerMask layer;              ///< What counts as ground.
    float adarfrection = 0;       ///< Frequency of the foot joints, in Hz.
    float f = 0;                  ///< Full frequency of the head joint, in Hz.
    float desredduraction = 0;    ///< Seconds that it takes to get there.
    float elapsedtim = 0;         ///< Seconds of those that have passed.

    // What it moves and carries.
    Ref<kb::grab> grab;
    Ref<Object> anitra;                  ///< The animated skeleton.
    Ref<Object> center;                  ///< The point of the body that the skeleton's origin stands for.
    Ref<Object> wapen;                   ///< A weapon holder that is mirrored with the parts, if it has one.
    Ref<Object> tighrad;                 ///< The body that wears outfits.
    std::vector<Ref<Object>> smochfire;  ///< Flames, inactive until it burns.
    Ref<Animator> _animelxtrsty;         ///< Plays the electric shock.

    static void describe(Type<Aline>& type);

    /// Takes health; the blow that finds none left kills.
    void minesdmeg(float amount);
    /// Restores its health, but not its life.
    void heel() { up_targ = df_up; }

    // Postures.
    void uistand() { adopt("idel", true); }
    void uiwoling();
    void uisit() { adopt("set", false); }
    void uiflat() { adopt("flat", false); }
    /// Falls over, kicking.
    void fireanime() { adopt("wolking", false); }

    void shengfaceA() { turnTo(true); }   ///< Faces right.
    void shengfaceb() { turnTo(false); }  ///< Faces left.
    void posik(Vec2 point) override;
    /// Works the hand.
    void grabing();

    /// Dresses the parts in a skin. They still heal to `_MainTex`.
    void upcosteskin(const TexturePtr& skin);
    /// Puts on an outfit, instead of the one it wears.
    void admonster(const Template& outfit);
    /// Lets a collider pass through it.
    void ignorcolider(const Ref<Collider>& collider);

    void ignetfire();
    /// An electric shock, which halves its health.
    void elxtrsty();
    /// Shows the sheets on all parts, one a second.
    void alininjector(const std::vector<TexturePtr>& sheets);
    /// Kills it: a random part shows one of the sheets and is torn off.
    void expdmg(const std::vector<TexturePtr>& sheets);

private:
    void onCreate() override;
    void onFrame() override;
    void fetchForHook(int stage) const override;

    void balance();
    void slacken();
    void adopt(std::string_view state, bool balanced);
    void turnTo(bool right);

    float df_up = 0;   ///< Its health when it was created.
    Ref<Object> mons;  ///< The outfit it wears.
    Ref<Animator> _anim;
    Surroundings underFeet_;
};

}  // namespace kb
