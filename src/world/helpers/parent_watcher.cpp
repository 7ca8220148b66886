/*
 * Describes by name the watched object and the answer that onFrame refreshes.
 */
#include "world/helpers/parent_watcher.h"

#include "platform/scene/type.h"

namespace kb {

void testshelder::describe(Type<testshelder>& type) {
    type.field("g", &testshelder::g).field("isch", &testshelder::isch);
}

}  // namespace kb
