#pragma once

#include "platform/cutting/stamp.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class CuttableSprite;

/// Counts the damage done to its object and to what lies under it, and tells of it.
class DamageHolder final : public Component {
public:
    float limit = infinity;
    Event changed;       ///< Raised with the new damage.
    Event limitReached;  ///< Raised when the damage rises to `limit`.

    static void describe(Type<DamageHolder>& type);

    float damage() const { return damage_; }
    void setDamage(float damage);
    void add(float amount) { setDamage(damage_ + amount); }

private:
    float damage_ = 0;
};

/// Cracks the cuttable sprite on its object where it is struck hard.
class ImpactCrack final : public Component {
public:
    PaintMode paint = PaintMode::Cut;
    TexturePtr shape;
    Color color;
    float size = 1;        ///< Of an impact's crack, in units.
    float threshold = 50;  ///< Largest impulse it shrugs off.
    float damage = 0;      ///< Added to the nearest damage holder for each unit of impulse over the threshold.

    static void describe(Type<ImpactCrack>& type);

    /// Cracks it at a world point: upright, and one unit wide.
    void dmg(Vec2 point);

private:
    void onContactBegin(const Contact& contact) override;
    void crack(const StampMatrix& matrix);
};

/// Stamps once, at its start and at a random angle, all cuttable sprites round it: the bite of a hit effect.
class Stamper final : public Component {
public:
    TexturePtr shape;
    float size = 1;  ///< Units.
    LayerMask mask = LayerMask::usual();
    float damage = 0;  ///< Added to the damage holder of the nearest collider.

    static void describe(Type<Stamper>& type);

private:
    void onStart() override;
};

/// While it is enabled, the cuts in the cuttable sprite on its object close.
class CutHealer final : public Component {
public:
    float delay = 1;     ///< Seconds that the sprite stays damaged before it begins to heal.
    float duration = 1;  ///< Seconds that a cut then takes to close.

    static void describe(Type<CutHealer>& type);

private:
    void onFrame() override;

    Ref<CuttableSprite> sprite_;
    float damagedFor_ = 0;  ///< Seconds.
};

void addCuttingComponents(Registry& registry);

}  // namespace kb
