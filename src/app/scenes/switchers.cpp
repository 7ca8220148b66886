/*
 * Changes scene at once, from a button or the R key, by giving the engine a build index.
 * sacensmangment and vedioads hold their own index, Reset asks for the current one, and next takes
 * its index from the shared SandboxState.
 */
#include "app/scenes/switchers.h"

#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace kb {

void sacensmangment::describe(Type<sacensmangment>& type) {
    type.field("ind", &sacensmangment::ind);
    type.method("next", &sacensmangment::next).method("nextsec", &sacensmangment::nextsec);
}

void sacensmangment::onCreate() {
    constexpr int worldScene = 2;
    // The index is shared, so next follows whatever was written last, by this or by other code,
    // and not necessarily the value set here.
    engine().shared<SandboxState>().secenindex = worldScene;
}

void sacensmangment::next() {
    engine().loadScene(engine().shared<SandboxState>().secenindex);
}

void sacensmangment::nextsec() {
    engine().loadScene(ind);
}

void vedioads::describe(Type<vedioads>& type) {
    type.field("nam", &vedioads::nam).method("ShowRewardedVideo", &vedioads::ShowRewardedVideo);
}

void vedioads::ShowRewardedVideo() {
    engine().loadScene(nam);
}

void Reset::onFrame() {
    if (input().key("R").down) engine().loadScene(engine().sceneIndex());
}

}  // namespace kb
