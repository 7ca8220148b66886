/*
 * Handles a dinosaur's strength and its turning. Damage lowers `orgforc`, while `forc` is the
 * current rate, which drops to 0 in a stun and is rebuilt by fr() on the ground; the limbs read
 * both. Turning mirrors the root, swaps the limbs' hinge limits and then corrects the position.
 */
#include "bodies/dinosaur/dinosaur.h"

#include "bodies/dinosaur/dinosaur_hand.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "bodies/shared/easing.h"
#include "platform/scene/type.h"

namespace kb {

void dainomanger::describe(Type<dainomanger>& type) {
    using T = dainomanger;
    type.base<Creature>().field("orgforc", &T::orgforc).field("forc", &T::forc).field("dmg", &T::dmg);
    type.field("desredduraction", &T::desredduraction).field("elapsedtim", &T::elapsedtim);
    type.field("power", &T::power).field("StampShape", &T::StampShape).field("AlphaShape", &T::AlphaShape);
    type.field("scale", &T::scale).field("Size", &T::Size).field("Angle", &T::Angle);
    type.field("blod", &T::blod).field("splash", &T::splash).field("flips", &T::flips).field("_ge", &T::_ge);
    type.method("grb", &T::grb).method("D2D", &T::D2D).method("dmage", &T::dmage).method("fr", &T::fr);
    type.method("shapeup", &T::shapeup).method("flipdaino", &T::flipdaino).method("flibody", &T::flibody);
}

void dainomanger::grb() {
    if (_ge) _ge->hand();
}

void dainomanger::dmage() {
    // `orgforc` may pass below 0: 3 less a `dmg` of 2 twice gives -1, which the limbs treat like
    // 0.
    if (forc > 0) orgforc -= dmg;
}

void dainomanger::fr() {
    constexpr float landingRate = 7;
    // Uses `orgforc` as it is now, so lost health also lowers the rate.
    forc = rampUp(elapsedtim, clock().delta, desredduraction, landingRate, orgforc);
}

void dainomanger::shapeup() {
    // The exchange empties `AlphaShape`, so calling this again changes nothing until a new one is
    // set.
    if (AlphaShape) StampShape = std::exchange(AlphaShape, nullptr);
}

void dainomanger::flipdaino() {
    // Has to be read before the scale changes, as the correction below compares the two positions.
    const Vec2 before = middle();
    const Vec3 size = flips->localScale();
    object().setLocalScale({-size.x, size.y, size.z});
    for (const Ref<danoani>& limb : allUnder<danoani>()) size.x > 0 ? limb->hingl() : limb->hingr();
    // The root stays where it was spawned, so mirroring alone would throw a dinosaur that has left it across the map.
    object().setPosition(position() + before - middle());
}

void dainomanger::flibody() {
    for (const Ref<fliphingjoints>& part : allUnder<fliphingjoints>()) part->right();
}

// The first limb found stands for the trunk; without limbs the root's own position is used, and
// turning then shifts nothing.
Vec2 dainomanger::middle() const {
    const Ref<danoani> trunk = under<danoani>();
    return trunk ? trunk->position() : position();
}

}  // namespace kb
