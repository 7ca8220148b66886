/*
 * Handles what happens when a syringe needle meets a collider. Each contact handler first rules
 * out touches that do not pierce, then fixes the needle in place, and only then acts on an alien,
 * so a syringe also sticks in other things. Serum gives each part an addinject component, whose
 * presence marks the part as dosed; healing removes it, which opens the part to a new dose.
 */
#include "weapons/syringes/syringes.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/takeover/takeover.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

// A template, so that each syringe type can list the fields it inherits from Serum in its own
// description.
template <class Syringe>
void describeSerum(Type<Syringe>& type) {
    type.field("crack", &Syringe::crack).field("_Texture2D", &Syringe::_Texture2D).field("blood", &Syringe::blood);
}

}  // namespace

void Serum::inject(const Aline& alien) const {
    // Both sheets or neither: with a single texture in the list, flesh and skeleton both come from
    // the alien.
    const bool hasSheets = _Texture2D.size() >= 2;
    for (const Ref<AlineParts>& part : alien._alinpart) {
        if (!part || part->get<addinject>()) continue;
        const auto dose = part->object().add<addinject>();
        dose->_tex1 = hasSheets ? _Texture2D[0] : alien._blod;
        dose->_Tex2 = hasSheets ? _Texture2D[1] : alien._bons;
        dose->impct = blood;
        if (crack) {
            // Drawn anew for each part, so the parts do not all get the same number.
            dose->cracstarter(static_cast<float>(alien.random().whole(1, 8)));
        } else {
            dose->setInject(true);
        }
    }
}

void INJECTNEW::describe(Type<INJECTNEW>& type) {
    describeSerum(type.base<StickingPoint>().field("hell", &INJECTNEW::hell));
}

void INJECTNEW::onContactBegin(const Contact& contact) {
    if (!pierces(contact.other)) return;
    stickIn(contact.other);
    if (!contact.other.get<AlineParts>()) return;
    Aline& alien = *contact.other.above<Aline>();
    hell ? heal(alien) : inject(alien);
}

void INJECTNEW::heal(Aline& alien) const {
    for (const Ref<AlineParts>& part : alien._alinpart) {
        const auto dose = part ? part->get<addinject>() : nullptr;
        if (!dose) continue;
        dose->remove();
        if (alien.stylbody) log().info("nice");
    }
    // Stands outside the loop, so an alien in one piece is revived even if no part had a dose.
    if (alien.stylbody) alien.live = true;
}

void INJectormanger::describe(Type<INJectormanger>& type) {
    describeSerum(type.base<SinkingPoint>());
}

void INJectormanger::onContactBegin(const Contact& contact) {
    // The impulse must exceed power; a touch exactly at it does not go in.
    if (contact.impulse() <= power || !pierces(contact.other)) return;
    sinkInto(contact.other, a->position());
    if (const auto alien = contact.other.above<Aline>()) inject(*alien);
}

void injectors::describe(Type<injectors>& type) {
    type.base<SinkingPoint>().field("angle", &injectors::angel).field("c", &injectors::c);
    type.field("dmgcolor", &injectors::dmgcolor);
}

void injectors::onContactBegin(const Contact& contact) {
    if (!pierces(contact.other)) return;
    const auto hit = physics().lineCast(c->position(), b->position());
    // The touched collider must be the first thing on the line, so a touch with the syringe's
    // side, or with something else in between, is ignored.
    if (!hit || hit->collider != Ref<Collider>(&contact.other)) return;
    sinkInto(contact.other, hit->point);
    if (const auto part = hit->get<AlineParts>()) part->_alin->alininjector(dmgcolor);
}

}  // namespace kb
