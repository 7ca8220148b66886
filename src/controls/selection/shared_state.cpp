/*
 * Exposes the selection, the held flag and the state that spans scenes by name. The properties of
 * `statickvars` are bound to getters that read the engine's shared `SandboxState` at each call, so
 * the component keeps no copy that could go stale.
 */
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

const SandboxState& statickvars::state() const {
    return engine().shared<SandboxState>();
}

void statickvars::describe(Type<statickvars>& type) {
    type.property("_selectGameobject", &statickvars::pressed);
    type.property("jont", &statickvars::jointToolOn);
    type.property("secenindex", &statickvars::sceneIndex);
}

}  // namespace kb
