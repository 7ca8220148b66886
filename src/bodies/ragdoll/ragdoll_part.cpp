/*
 * Carries hits, skins and explosions from a single part to its ragdoll. `hit` and `exp` both end
 * in the ragdoll's death unless it is `super` or the part has `nodameg`, which spares it from hits
 * alone. The effects they spawn come from templates on `_rg`, so that must be set.
 */
#include "bodies/ragdoll/ragdoll_part.h"

#include "bodies/ragdoll/ragdoll.h"
#include "platform/cutting/cuttable_sprite.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// The point of the part's collider that is nearest to a world point; hair, say, has no collider.
Vec2 nearestOn(const Component& part, Vec2 point) {
    const auto collider = part.get<Collider>();
    return collider ? collider->closestPoint(point) : point;
}

}  // namespace

void damgeparts::describe(Type<damgeparts>& type) {
    using T = damgeparts;
    type.field("_rg", &T::_rg).field("daeth", &T::daeth).field("nodameg", &T::nodameg);
    type.field("flipscal", &T::flipscal).field("flip", &T::flip).field("limits", &T::limits);
    type.field("dest", &T::dest).field("Paint", &T::Paint).field("p", &T::p);
    type.method("hit", &T::hit).method("uploadtextur", &T::uploadtextur).method("exp", &T::exp);
    type.method("hingfiliplift", &T::hingfiliplift).method("hingfilipright", &T::hingfilipright);
}

void damgeparts::hit(Vec2 point) {
    if (!nodameg) daeth ? _rg->death() : _rg->HalfDHath();
    spawn(_rg->blood, point);
    // Blood shows at each hit, but stains stay on the part, so they stop after the third.
    if (indexblood == 0) return;
    --indexblood;
    spawn(_rg->watblod, nearestOn(*this, point), 0, &object());
}

void damgeparts::uploadtextur(const TexturePtr& _texture) {
    const auto cuttable = get<CuttableSprite>();
    Sprite sprite = cuttable->original();
    sprite.rect = sprite.region();
    if (!_texture || !_texture->contains(sprite.rect)) return;
    // All parts are handed the same skin, so the filter is set on a copy.
    sprite.texture = _texture->copy();
    sprite.texture->setFilter(Filter::Point);
    sprite.pivot = p;
    cuttable->rebuild(sprite);
}

void damgeparts::exp() {
    // A part already on its way out must not cut its neighbours a second time.
    if (doomed()) return;
    for (const auto& neighbour : dest) {
        if (!neighbour) continue;
        neighbour->paint({Paint, {nearestOn(*neighbour, position()), Vec2(1), random().real(-1, 1)}, _rg->stempshap});
    }
    _rg->expeffect(position());
    _rg->death();
    object().destroy();
}

void damgeparts::limitHinge(std::size_t first) {
    const auto hinge = get<HingeJoint>();
    // The limits come in pairs: `first` 2 uses entries 2 and 3, so it needs four entries; with
    // fewer, the hinge keeps its present limits.
    if (flip && hinge && first + 1 < limits.size()) hinge->setLimits({limits[first], limits[first + 1]});
}

void DISRAGDOLL::onStart() {
    const auto sprites = allUnder<CuttableSprite>();
    for (std::size_t i = 0; i < sprites.size() && i < 2; ++i) log().info("{}", sprites[i]->object().name);
}

}  // namespace kb
