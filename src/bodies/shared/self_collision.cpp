/*
 * Tells the physics engine to ignore contacts within one object, so a component here has to sit on
 * the object that holds all the parts.
 */
#include "bodies/shared/self_collision.h"

#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void IGNORCOLEDER::describe(Type<IGNORCOLEDER>& type) {
    type.method("ign", &IGNORCOLEDER::ign).method("ignone", &IGNORCOLEDER::ignone);
}

void IGNORCOLEDER::ign() {
    physics().ignoreWithin(object());
}

void IGNORCOLEDER::ignone(const Ref<Collider>& collider) {
    physics().ignoreAll(*collider, object());
}

void POITI::onStart() {
    physics().ignoreWithin(object());
}

}  // namespace kb
