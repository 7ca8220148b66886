/*
 * Turns physical contacts, a broken hinge and direct calls into splashes, decals and cuts on the
 * sprites. A contact that is strong enough goes through `hit` and only cuts, while `hitall` runs
 * `Instantiate` first and so also costs strength. That strength is `orgforc` on the shared
 * `_dainomanger`, which also supplies the templates, the contact threshold and the shape of the
 * cut.
 */
#include "bodies/dinosaur/dinosaur_part.h"

#include "bodies/dinosaur/dinosaur.h"
#include "platform/cutting/cuttable_sprite.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void DAINOEFFECRS::describe(Type<DAINOEFFECRS>& type) {
    using T = DAINOEFFECRS;
    type.field("_dainomanger", &T::_dainomanger).field("ind", &T::ind);
    type.field("blood", &T::blood).field("splash", &T::splash);
    type.method("Instantiate", &T::Instantiate).method("hit", &T::hit).method("hitall", &T::hitall);
}

void DAINOEFFECRS::onStart() {
    blood = _dainomanger->blod;
    splash = _dainomanger->splash;
}

void DAINOEFFECRS::Instantiate(Vec2 pos, Vec2 dir) {
    constexpr float strengthLost = 3;
    _dainomanger->orgforc -= strengthLost;
    spawn(splash, pos, angleOf(dir));
    // The splash and the loss of strength come before this test, so they go on after the decals
    // run out: with `ind` at 4, the fifth hit leaves no decal but still costs 3.
    if (ind < 1) return;
    spawn(blood, pos, angleOf(dir), &object());
    --ind;
}

void DAINOEFFECRS::hit(Vec2 pos) {
    if (const Ref<CuttableSprite> sprite = get<CuttableSprite>()) cut(*sprite, pos);
}

void DAINOEFFECRS::hitall(Vec2 pos, Vec2 dir) {
    Instantiate(pos, dir);
    for (const Ref<CuttableSprite>& sprite : allUnder<CuttableSprite>()) cut(*sprite, pos);
}

void DAINOEFFECRS::onContactBegin(const Contact& contact) {
    if (contact.impulse() > _dainomanger->power) hit(contact.point());
}

void DAINOEFFECRS::onJointBreak(Joint& joint) {
    if (get<HingeJoint>().get() != &joint) return;  // Only something that was tied to it has come loose.
    _dainomanger->orgforc = 0;
    hitall(get<Collider>()->closestPoint(position()), {});
}

void DAINOEFFECRS::cut(CuttableSprite& sprite, Vec2 pos) const {
    const dainomanger& owner = *_dainomanger;
    sprite.paint({PaintMode::Cut, {pos, owner.scale * owner.Size, owner.Angle}, owner.StampShape, {}});
}

}  // namespace kb
