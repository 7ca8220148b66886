/*
 * Lets a caller pick an animation mode, which the next frame carries out.
 */
#pragma once

#include "platform/scene/component.h"

namespace kb {

class Animator;

/// Plays the animation state of its mode.
class AnimationModeController final : public Component {
public:
    enum class AnimMode { Idle, Walk, Sit, Flat, Jump, Dead };

    AnimMode currentMode = AnimMode::Idle;
    Ref<Animator> animator;

    static void describe(Type<AnimationModeController>& type);

    // These just record the mode, so the last call before a frame wins.
    void Idle() { currentMode = AnimMode::Idle; }
    void Walk() { currentMode = AnimMode::Walk; }
    void Sit() { currentMode = AnimMode::Sit; }
    void Flat() { currentMode = AnimMode::Flat; }
    void Jump() { currentMode = AnimMode::Jump; }
    void Dead() { currentMode = AnimMode::Dead; }

private:
    // Needed since lastMode starts at Idle: the frame check alone would not play an Idle start.
    void onStart() override { play(); }
    void onFrame() override;
    void play();

    AnimMode lastMode = AnimMode::Idle;
};

// Keep the names in the enumerators' order.
constexpr auto enumNames(AnimationModeController::AnimMode) {
    return "Idle Walk Sit Flat Jump Dead";
}

}  // namespace kb
