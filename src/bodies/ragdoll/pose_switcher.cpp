/*
 * Plays a mode's animation state when the mode changes, comparing it with the last one played.
 */
#include "bodies/ragdoll/pose_switcher.h"

#include <array>

#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace kb {

void AnimationModeController::describe(Type<AnimationModeController>& type) {
    using T = AnimationModeController;
    type.field("currentMode", &T::currentMode).field("animator", &T::animator);
    type.method("Idle", &T::Idle).method("Walk", &T::Walk).method("Sit", &T::Sit);
    type.method("Flat", &T::Flat).method("Jump", &T::Jump).method("Dead", &T::Dead);
}

void AnimationModeController::onFrame() {
    if (currentMode != lastMode) play();
}

void AnimationModeController::play() {
    // Indexed by the enum's value, so the order must follow AnimMode: Sit is 2 and picks "set". A
    // new mode needs an entry here.
    constexpr std::array states{"idel", "wolking", "set", "flat", "jump", "dead"};
    lastMode = currentMode;
    animator->play(states[static_cast<std::size_t>(currentMode)]);
}

}  // namespace kb
