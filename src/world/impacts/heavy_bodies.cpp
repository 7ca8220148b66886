/*
 * Turns the impulse of a contact into harm. HeavyBody sorts the blow with `wounds` and `bursts`,
 * applies it to an alien's part, and tests terrain against a separate threshold. The derived
 * classes reuse these steps but change when they apply, whom they spare and whether dinosaurs are
 * struck too. Thresholds start at infinity, so each effect is off until its threshold is set.
 */
#include "world/impacts/heavy_bodies.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur_part.h"
#include "platform/graphics/camera.h"
#include "platform/physics/contact.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {
namespace {

constexpr int woundSize = 5, titanWoundSize = 7;  // Texels.

}  // namespace

void HeavyBody::describe(Type<HeavyBody>& type) {
    type.field("alindmg", &HeavyBody::alindmg).field("alineexp", &HeavyBody::alineexp).field("wall", &HeavyBody::wall);
}

void HeavyBody::onContactBegin(const Contact& contact) {
    if (const Ref<AlineParts> part = contact.other.get<AlineParts>()) {
        if (wounds(contact) && !spares(*part)) part->hit(contact.point(), woundSize, 1);
        // `spares` is not asked here, so a first blow can burst even a spared part; onContactStay
        // does ask it before crushing.
        if (bursts(contact)) part->cinterdmge(contact.point());
    }
    breakTerrain(contact);
}

void HeavyBody::onContactStay(const Contact& contact) {
    // A lasting contact can burst but not wound, so a body merely resting on a part does not wound
    // it again and again.
    if (bursts(contact)) {
        const Ref<AlineParts> part = contact.other.get<AlineParts>();
        if (part && !spares(*part)) part->cinterdmge(contact.point());
    }
    breakTerrain(contact);
}

bool HeavyBody::wounds(const Contact& contact) const {
    // Wounding and bursting exclude each other: with alindmg 10 and alineexp 50, an impulse of 30
    // wounds and one of 60 bursts.
    return contact.impulse() > alindmg && contact.impulse() < alineexp;
}

bool HeavyBody::bursts(const Contact& contact) const {
    return contact.impulse() > alineexp;
}

bool HeavyBody::spares(const AlineParts& part) const {
    return part._alin->super;
}

void HeavyBody::breakTerrain(const Contact& contact) const {
    if (contact.impulse() > wall) breakStruckTerrain(contact);
}

void HeavyBody::strikeDinosaur(const Contact& contact) const {
    // The second argument points from the contact back to this body.
    if (const auto part = contact.other.get<DAINOEFFECRS>())
        part->hitall(contact.point(), position() - contact.point());
}

void ALINECOLIDER::onStart() {
    _aline = above<Aline>();
    // Copied once, so later changes to the alien's thresholds do not reach this part.
    wall = _aline->wall;
    alindmg = _aline->alidmg;
    alineexp = _aline->alineexp;
}

void ALINECOLIDER::onContactBegin(const Contact& contact) {
    // Does nothing without an alien or while its catsh is false.
    if (_aline && _aline->catsh) HeavyBody::onContactBegin(contact);
}

void ALINECOLIDER::onContactStay(const Contact& contact) {
    if (_aline && _aline->catsh) HeavyBody::onContactStay(contact);
}

void DANOCOLIDER::onContactBegin(const Contact& contact) {
    HeavyBody::onContactBegin(contact);
    if (wounds(contact) || bursts(contact)) strikeDinosaur(contact);
}

void TITENCOLITION::describe(Type<TITENCOLITION>& type) {
    using T = TITENCOLITION;
    // Gives the inherited thresholds names of their own in place of those from HeavyBody.
    type.field("_tilpowr", &T::wall).field("_lindmg", &T::alindmg).field("_expalin", &T::alineexp);
}

void TITENCOLITION::onContactBegin(const Contact& contact) {
    breakTerrain(contact);
    const Ref<AlineParts> part = contact.other.get<AlineParts>();
    // Asks titen rather than `spares`, so blows in the wounding range pass over titans alone.
    if (part && wounds(contact) && !part->_alin->titen) part->hit(contact.point(), titanWoundSize, 1);
    if (!bursts(contact)) return;

    // What bursts another alien's part only wounds a titan's.
    if (part) part->_alin->titen ? part->hit(contact.point(), titanWoundSize, 1) : part->cinterdmge(contact.point());
    strikeDinosaur(contact);
    camera().shake(3, 1, 0, 0.2F);
}

}  // namespace kb
