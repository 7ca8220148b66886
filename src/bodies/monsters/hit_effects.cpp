/*
 * Looks up the monster that a part belongs to and holds a part at its starting angle, while the
 * effects themselves are spawned by short methods in the classes.
 */
#include "bodies/monsters/hit_effects.h"

#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

void monsterparts::describe(Type<monsterparts>& type) {
    type.field("effec", &monsterparts::effec);
    type.method("Hit", &monsterparts::Hit);
}

Ref<monsterparts> monsterparts::of(const Object& part) {
    // Only the direct parent is searched, so a part nested deeper finds no monster.
    const auto parent = part.parent();
    return parent ? parent->get<monsterparts>() : nullptr;
}

void monsterbons::describe(Type<monsterbons>& type) {
    type.base<Muscle>().field("effec", &monsterbons::effec);
    type.method("Hit", &monsterbons::Hit);
}

void monsterbons::onStep() {
    if (get<Body>()) pullToward(angel);
}

void bloodskib::describe(Type<bloodskib>& type) {
    type.field("bloodpf", &bloodskib::bloodpf);
    type.method("blood", &bloodskib::blood);
}

}  // namespace kb
