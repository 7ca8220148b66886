/*
 * Counts the fingers on a button and turns touches into events; a toggle adds a state that a click
 * flips. `onClick` runs `operate` before it raises `clicked`, so listeners to a toggle's click
 * already see the new state.
 */
#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

constexpr float pressedScale = 0.92F;
constexpr float recoverySeconds = 0.12F;

}  // namespace

void Button::describe(Type<Button>& type) {
    type.field("clicked", &Button::clicked)
        .field("pressed", &Button::pressed)
        .field("released", &Button::released)
        .field("dropped", &Button::dropped);
}

float Button::drawnScale() const {
    if (fingers_ > 0) return pressedScale;
    // 0.06 seconds after the release it is halfway, at 0.96. Before the first release
    // `releasedAt_` is -infinity, which gives full size.
    return lerp(pressedScale, 1.F, smoothstep((clock().unscaledTime - releasedAt_) / recoverySeconds));
}

void Button::onPointerDown(const Pointer&) {
    if (enabled() && ++fingers_ == 1) pressed.raise();
}

void Button::onPointerUp(const Pointer&) {
    // `enabled` is not asked here, so a button disabled while held still comes up.
    if (fingers_ == 0 || --fingers_ > 0) return;
    releasedAt_ = clock().unscaledTime;
    released.raise();
}

void Button::onClick(const Pointer&) {
    if (!enabled()) return;
    if (const auto sound = above<AudioSource>()) sound->play();
    operate();
    clicked.raise();
}

void Button::onDragEnd(const Pointer& pointer) {
    if (enabled() && !pointer.cancelled) dropped.raise();
}

void Toggle::describe(Type<Toggle>& type) {
    type.base<Button>()
        .field("shownOn", &Toggle::shownOn)
        .field("shownOff", &Toggle::shownOff)
        .field("changed", &Toggle::changed)
        .property("isOn", &Toggle::isOn, &Toggle::setOn);
}

void Toggle::setOn(bool on) {
    // The state is stored even on a template, and `onCreate` shows it later. A handler of
    // `changed` that sets the same state again ends here.
    if (std::exchange(on_, on) == on || !live_) return;
    show();
    changed.raise(Value(on));
}

void Toggle::show() {
    if (shownOn) shownOn->setActive(on_);
    if (shownOff) shownOff->setActive(!on_);
}

}  // namespace kb
