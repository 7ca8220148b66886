/*
 * Aims a character's arm and stops its parts from colliding with each other. A dragged point goes
 * from `OnUp` to `posik` on each creature above the dragged object, which moves `ik` there if it
 * has one.
 */
#include "bodies/shared/creature.h"

#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void Creature::describe(Type<Creature>& type) {
    type.field("wapp", &Creature::wapp).field("ik", &Creature::ik);
    type.method("IGNO", &Creature::IGNO).method("posik", &Creature::posik);
}

void Creature::IGNO() {
    physics().ignoreWithin(object());
}

void Creature::posik(Vec2 point) {
    if (ik) ik->setPosition3({point, 0});
}

void ikicontoler::describe(Type<ikicontoler>& type) {
    type.method("OnUp", &ikicontoler::OnUp);
}

void ikicontoler::OnUp(Vec2 point) {
    for (const Ref<Creature>& creature : object().allAbove<Creature>()) creature->posik(point);
}

}  // namespace kb
