#pragma once

#include "platform/cutting/stamp.h"
#include "platform/scene/component.h"

namespace kb {

class CuttableSprite;
class RagdollManag;

/// One part of a ragdoll: it takes hits, wears its region of the skin, and can be blown up.
class damgeparts final : public Component {
public:
    Ref<RagdollManag> _rg;
    bool daeth = false;         ///< A hit kills at once.
    bool nodameg = false;       ///< A hit only bleeds.
    bool flipscal = true;       ///< It is mirrored when the ragdoll turns round.
    bool flip = false;          ///< Its hinge's limits change then too.
    std::vector<float> limits;  ///< Degrees: lower and upper while mirrored, then lower and upper while not.
    std::vector<Ref<CuttableSprite>> dest;  ///< The neighbours that are cut when it is blown up.
    PaintMode Paint = PaintMode::Cut;       ///< How they are.
    Vec2 p{0.5F};                           ///< The pivot of its sprite.

    static void describe(Type<damgeparts>& type);

    void hit(Vec2 point);
    /// Shows its own region of a skin, uncut. No skin, or one that is too small, changes nothing.
    void uploadtextur(const TexturePtr& _texture);
    /// Blows it up, which kills the ragdoll.
    void exp();
    void hingfiliplift() { limitHinge(0); }
    void hingfilipright() { limitHinge(2); }

private:
    void limitHinge(std::size_t first);

    int indexblood = 3;  ///< Stains that it may still get.
};

/// Logs the names of the first two cuttable sprites under it.
class DISRAGDOLL final : public Component {
    void onStart() override;
};

}  // namespace kb
