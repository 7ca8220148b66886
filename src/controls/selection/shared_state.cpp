#include "controls/selection/shared_state.h"

#include "platform/engine.h"
#include "platform/scene/type.h"

namespace kb {

void pupboutons::describe(Type<pupboutons>& type) {
    type.field("game", &pupboutons::game);
}

void inpuGUI::describe(Type<inpuGUI>& type) {
    type.field("drg", &inpuGUI::drg);
}

const statickvars& SharedStateView::state() const {
    return engine().shared<statickvars>();
}

void SharedStateView::describe(Type<SharedStateView>& type) {
    type.property("_selectGameobject", &SharedStateView::pressed);
    type.property("jont", &SharedStateView::jointToolOn);
    type.property("secenindex", &SharedStateView::sceneIndex);
}

}  // namespace kb
