/*
 * Spawns a dinosaur from one of two templates, chosen by the entry's direction, instead of
 * mirroring a single one.
 */
#include "controls/spawn/dinosaur_button.h"

#include "platform/scene/type.h"

namespace kb {

void dainodrag::describe(Type<dainodrag>& type) {
    type.field("pref", &dainodrag::pref).field("prefr", &dainodrag::prefr).method("drop", &dainodrag::drop);
}

void dainodrag::drop() {
    log().info("drag");
    create(facesRight() ? pref : prefr);
}

}  // namespace kb
