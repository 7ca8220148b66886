/*
 * Gives the engine a selectable object's flags, action events and methods by name, and carries out
 * its deletion.
 */
#include "bodies/shared/object_marker.h"

#include "bodies/dinosaur/dinosaur.h"
#include "platform/scene/type.h"

namespace kb {

void OBJECTS::describe(Type<OBJECTS>& type) {
    type.field("Rot", &OBJECTS::Rot).field("rotion", &OBJECTS::rotion).field("delete", &OBJECTS::delete_);
    type.field("onImpact", &OBJECTS::onImpact).field("onrun", &OBJECTS::onrun).field("_of", &OBJECTS::_of);
    type.method("One", &OBJECTS::One).method("Running", &OBJECTS::Running).method("Ofe", &OBJECTS::Ofe);
    type.method("del", &OBJECTS::del);
}

void OBJECTS::del() {
    if (delete_) {
        delete_->destroy();
    } else if (const Ref<dainomanger> dinosaur = above<dainomanger>()) {
        // With no target set, the whole dinosaur found above goes instead; with neither, nothing
        // happens.
        dinosaur->object().destroy();
    }
}

}  // namespace kb
