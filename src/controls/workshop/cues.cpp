/*
 * Makes the three events of `Cues` available by name.
 */
#include "controls/workshop/cues.h"

#include "platform/scene/type.h"

namespace kb {

void Cues::describe(Type<Cues>& type) {
    type.field("entered", &Cues::entered).field("everyFrame", &Cues::everyFrame).field("left", &Cues::left);
}

}  // namespace kb
