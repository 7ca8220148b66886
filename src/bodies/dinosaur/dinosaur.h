#pragma once

#include "bodies/shared/creature.h"
#include "platform/graphics/texture.h"

namespace kb {

class aligrabw;

/// The root of a dinosaur: a ragdoll of cuttable parts that stands on its muscles alone. Their strength is its health.
class dainomanger : public Creature {
public:
    // Its strength.
    float orgforc = 0;          ///< Health, and the muscles' full rate per second. At 0 it is limp for good.
    float forc = 0;             ///< Their rate now.
    float dmg = 0;              ///< The strength that `dmage` takes.
    float desredduraction = 1;  ///< Seconds from a landing to full strength.
    float elapsedtim = 0;       ///< Seconds since the landing.

    // Its injuries.
    float power = infinity;  ///< Contact impulses above this cut a part.
    TexturePtr StampShape;   ///< The shape of a cut.
    TexturePtr AlphaShape;   ///< Replaces that shape at the start, if given.
    Vec2 scale{1};           ///< The size of a cut, in units,
    float Size = 1;          ///< and a factor on that.
    float Angle = 0;         ///< The angle of a cut.
    Template blod, splash;   ///< The decal and the effect of a hit.

    Ref<Object> flips;  ///< Whose mirroring tells which way it faces.
    Ref<aligrabw> _ge;  ///< Its hand.

    static void describe(Type<dainomanger>& type);

    /// Works the hand.
    void grb();
    /// Stuns it until it next has ground under it.
    void D2D() { forc = 0; }
    /// Weakens it, unless it is stunned.
    void dmage();
    /// One more frame on the ground, in which its strength returns.
    void fr();
    void shapeup();
    /// Turns it round where it is.
    void flipdaino();
    /// Mirrors only the parts that carry a `fliphingjoints`.
    void flibody();

private:
    void onStart() override { shapeup(); }
    Vec2 middle() const;
};

}  // namespace kb
