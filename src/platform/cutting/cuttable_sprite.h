#pragma once

#include "platform/cutting/stamp.h"
#include "platform/scene/component.h"

namespace kb {

class SpriteRenderer;

/// Lets stamps cut into the sprite on its object; its colliders keep their shape. Only while it has cuts does it have
/// texels of its own, and a cut costs its own area.
class CuttableSprite final : public Component {
public:
    bool indestructible = false;        ///< Stamps leave it alone.
    Color rim{0.71F, 0.17F, 0.29F, 1};  ///< The stain along the edge of a cut.

    static void describe(Type<CuttableSprite>& type);

    void paint(const Stamp& stamp);
    /// Takes every texel that share of the full range back toward what it was.
    void heal(float amount);
    /// Shows the sprite, uncut.
    void rebuild(const Sprite& sprite);

    /// The sprite as it was before any cut.
    Sprite original() const;
    bool damaged() const { return !painted_.empty(); }
    /// How much of it has been cut away, from 0 to 1.
    float lostShare() const;

private:
    SpriteRenderer& renderer() const;
    /// The texels that the stamp may touch, counted from the sprite's corner.
    Region reachOf(const StampMatrix& matrix) const;
    Texel painted(Texel texel, Texel uncut, const Stamp& stamp, float cover) const;
    void write(Region area, std::span<const Texel> texels);

    Sprite original_;  ///< Only while it is damaged.
    Region painted_;   ///< Holds every texel that differs from the original.
};

/// Paints the stamp into every cuttable sprite on those layers but `spared`. They are found by the colliders on their
/// objects or on their parents.
void stampAll(Physics& physics, const Stamp& stamp, LayerMask mask, const Ref<CuttableSprite>& spared = {});

}  // namespace kb
