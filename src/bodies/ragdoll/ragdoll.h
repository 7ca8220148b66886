#pragma once

#include "bodies/shared/creature.h"
#include "platform/graphics/texture.h"

namespace kb {

class CuttableSprite;
class KINETOR;
class grab;

/// The root of a ragdoll of cuttable parts: its life, skin, facing, postures and hand.
class RagdollManag final : public Creature {
public:
    int DMG = 1;              ///< It lives while this is above 0.
    bool imot = false;        ///< It has been let go of at its death.
    bool super = false;       ///< Immortal.
    bool titen = false;       ///< A titan, which guns and blades do not wound.
    bool monster = false;     ///< Takes no skin.
    bool fixbreak = true;     ///< Death breaks all its welds, so it drops what it holds.
    bool punshpower = false;  ///< A finger is dragging it.

    // What `addskin` applies.
    int immortal = 0;                ///< 1 makes it `super`.
    int superpow = 0;                ///< Index into `powrs`; 0 is no power.
    std::vector<Ref<Object>> powrs;  ///< Its powers, all inactive at first.

    bool upskin = false;  ///< It puts on `Skine` by itself, and spawn buttons leave its skin alone.
    TexturePtr Skine;
    bool randwap = false;  ///< It is created with a random gun.

    Ref<kb::grab> _grab;       ///< Its hand.
    Ref<KINETOR> XXXX;         ///< Moves the walker body that carries it.
    Ref<Object> torc;          ///< The torso.
    Ref<Object> animtra;       ///< The animated skeleton.
    Ref<CuttableSprite> hire;  ///< The hair.

    Template blood;        ///< Shown at a hit.
    Template watblod;      ///< The stain that a hit part keeps.
    Template exp;          ///< Shown when a part is blown up.
    TexturePtr stempshap;  ///< What that cuts out of the part's neighbours.

    static void describe(Type<RagdollManag>& type);

    void death();
    /// Wounds it mortally: it dies a few seconds later.
    void HalfDHath();
    /// Puts on a skin, laid out like its own sheet (none keeps its look), and takes up its immortality and power.
    void addskin(const TexturePtr& SK, int index = 0);
    void flip();

    // Postures.
    void wolk();
    void stand();
    void site();
    void flat();

    /// Takes an item within reach, or lets go of the one it holds.
    void grab();
    /// Hands it one of the weapons, if there are any, and raises its arm.
    void armWithOneOf(const std::vector<Template>& weapons);
    /// Works the held item.
    void Onwapp();
    void IK(Vec2 pos) { posik(pos); }
    /// Shows that a part is blown up, unless another just was.
    void expeffect(Vec2 pos);

private:
    void onCreate() override;
    Routine bleedOut();
    /// Switches the muscles that hold its arm on the aim.
    void setAiming(bool aiming);

    float fireRate = 0.2F;  ///< Least seconds between two `exp` effects.
    float lastshot = 0;
};

}  // namespace kb
