#include "controls/selection/shared_state.h"

#include "platform/scene/type.h"

namespace kb {

void pupboutons::describe(Type<pupboutons>& type) {
    type.field("game", &pupboutons::game);
}

void inpuGUI::describe(Type<inpuGUI>& type) {
    type.field("drg", &inpuGUI::drg);
}

}  // namespace kb
