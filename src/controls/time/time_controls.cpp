/*
 * Drives the clock's time scale and displays it. `SLOWMOTION` sets it on request, together with
 * the mixer's `_pa`, while `lowmotiongames` writes it in every frame and so replaces what the
 * other has applied. `PaceGauge` reads it late in the frame and thus follows whichever wrote last.
 */
#include "controls/time/time_controls.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect.h"

namespace kb {

void SLOWMOTION::describe(Type<SLOWMOTION>& type) {
    using T = SLOWMOTION;
    type.field("slf", &T::slf).field("_l", &T::_l).field("source", &T::source).field("resumed", &T::resumed);
    type.method("shengv", &T::shengv).method("slow", &T::slow).method("stop", &T::stop).method("realtim", &T::realtim);
}

void SLOWMOTION::shengv() {
    slf = _l->value();
    log().info("{}", slf);
}

void SLOWMOTION::onFrame() {
    // `applied_` holds what this component set last. If it is 0.3 while the clock says 1,
    // something else has changed the clock, so the mixer must be brought back as well. `realtim`
    // leaves `applied_` at 1, which keeps `resumed` from being raised again in the next frame.
    if (clock().scale != 1 || applied_ == 1) return;
    realtim();
    resumed.raise();
}

void SLOWMOTION::apply(float scale) {
    clock().scale = applied_ = scale;
    source->setFloat("_pa", scale);
}

void PaceGauge::describe(Type<PaceGauge>& type) {
    type.field("knob", &PaceGauge::knob).field("fill", &PaceGauge::fill).field("stopped", &PaceGauge::stopped);
    type.field("slowed", &PaceGauge::slowed).field("running", &PaceGauge::running);
}

void PaceGauge::show() {
    const float scale = clock().scale, share = clamp01(scale);
    // Equal anchors pin the knob to one point of the track. A scale of 1.5 is clamped and puts it
    // at the end.
    knob->anchorMin.x = knob->anchorMax.x = share;
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
    }
    stopped->setActive(scale <= 0);
    slowed->setActive(scale > 0 && scale < 1);
    running->setActive(scale >= 1);
}

void lowmotiongames::describe(Type<lowmotiongames>& type) {
    using T = lowmotiongames;
    type.field("slowMotionFactor", &T::slowMotionFactor).field("transitionTime", &T::transitionTime);
    type.field("originalTimeScale", &T::originalTimeScale).field("transitionTimer", &T::transitionTimer);
    type.field("isSlowingDown", &T::isSlowingDown).method("setSlowing", &T::setSlowing);
}

void lowmotiongames::setSlowing(bool slowing) {
    // Asking for the state it is already in keeps the timer, so a second S does not restart the
    // easing.
    if (std::exchange(isSlowingDown, slowing) != slowing) transitionTimer = 0;
}

void lowmotiongames::onStart() {
    originalTimeScale = clock().scale;
}

void lowmotiongames::onFrame() {
    if (input().key("S").down) setSlowing(true);
    if (input().key("R").down) setSlowing(false);
    // A `transitionTime` of 0 fails the test and gives 1, without a division by zero.
    const float progress = transitionTimer < transitionTime ? transitionTimer / transitionTime : 1;
    // Easing out runs the same line backwards. Between 1 and 0.5, a progress of 0.25 gives 0.875
    // on the way in and 0.625 on the way out.
    clock().scale = lerp(originalTimeScale, slowMotionFactor, isSlowingDown ? progress : 1 - progress);
    // Scaled time would stretch the easing as the world slows down.
    transitionTimer += clock().unscaledDelta;
}

}  // namespace kb
