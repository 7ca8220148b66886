/*
 * Summons or toggles things for an owner. RASINGENPOWER and treepower spawn a copy and hold a
 * reference that blocks another one, while the remaining classes switch objects that already
 * exist. Where ign is called it comes last, after the object has been spawned or switched.
 */
#include "powers/summons.h"

#include "bodies/shared/self_collision.h"
#include "platform/scene/type.h"

namespace kb {

void RASINGENPOWER::describe(Type<RASINGENPOWER>& type) {
    using T = RASINGENPOWER;
    type.field("pow", &T::pow).field("activpow", &T::activpow).field("point", &T::point).field("_ig", &T::_ig);
    type.method("activ", &T::activ);
}

void RASINGENPOWER::activ() {
    // Nothing in this class's code empties activpow, so another call spawns only once the
    // reference itself reads as empty.
    if (!object().active() || activpow) return;
    activpow = spawn(pow, point->position(), 0, &object());
    _ig->ign();
}

void treepower::describe(Type<treepower>& type) {
    type.field("_tree", &treepower::_tree).field("pirant", &treepower::pirant).field("ig", &treepower::ig);
    type.method("tree", &treepower::tree);
}

void treepower::tree() {
    if (effect) return;
    effect = spawn(_tree, position(), object().angle(), pirant);
    ig->ign();
}

void darihlkhab::describe(Type<darihlkhab>& type) {
    type.field("darih", &darihlkhab::darih).field("ignor", &darihlkhab::ignor).method("Enable", &darihlkhab::Enable);
}

void darihlkhab::Enable() {
    const bool raise = !darih->activeSelf();
    // Moved before it is switched on, so it never shows at its old place; lowering leaves it where
    // it stands.
    if (raise) darih->setPosition(position());
    darih->setActive(raise);
    ignor->ign();
}

void TCHIDORY::describe(Type<TCHIDORY>& type) {
    type.field("game", &TCHIDORY::game).method("ac", &TCHIDORY::ac).method("of", &TCHIDORY::of);
}

void TCHIDORY::ac() {
    if (object().active()) game->setActive(!game->activeSelf());
}

void animeeffectcontroler::describe(Type<animeeffectcontroler>& type) {
    type.field("pow", &animeeffectcontroler::pow).method("one", &animeeffectcontroler::one);
}

}  // namespace kb
