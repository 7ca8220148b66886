/*
 * Follows one finger from press to release and decides whether it clicks, drags an element or
 * scrolls a list. `press` finds the element that takes the touch; `move` leaves the Pressing stage
 * once the finger has gone past the slack, when `chooseStage` picks Dragging or Scrolling;
 * `release` or `cancel` ends in Over. Handlers may hide elements or end the gesture, which is why
 * stages are checked again after calls to them.
 */
#include "platform/ui/gesture.h"

#include "platform/scene/hooks.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"

namespace kb {
namespace {

// In points.
constexpr float dragSlack = 10;
constexpr float listMargin = 16;  // A scrolling finger may stray this far beside its list.

/// Tells the object, if there is one, and returns whether it has a handler for that.
bool tell(const Ref<Object>& object, const Hook<const Pointer&>& hook, const Pointer& pointer) {
    if (!object) return false;
    object->notify(hook, pointer);
    return object->wants(hook);
}

bool awaitsDrop(const Object& object) {
    const auto button = object.get<Button>();
    return button && button->enabled() && !button->dropped.empty();
}

}  // namespace

// There must be a `Canvas` above the touched object. Its scale turns the slack into pixels: at 2
// pixels a point, 20. `slack_` must be declared before `touched_`, which moves the parameter away.
Gesture::Gesture(Ref<Object> touched, const Pointer& pointer)
    : pointer_(pointer),
      start_(pointer.position),
      slack_(dragSlack * touched->above<Canvas>()->pixelsPerPoint()),
      touched_(std::move(touched)) {}

void Gesture::press() {
    if (const auto list = touched_->above<ScrollList>(); list && list->running()) {
        list_ = list;
        // A touch stops a coasting list, but not one that another finger holds.
        if (!list->held()) list->halt();
        scrollAtPress_ = list->scroll();
    }
    // Goes up from the touched object to the first with a handler; without one, `pressed_` is
    // empty.
    Ref<Object> object = touched_;
    while (object && !tell(object, Hooks::pointerDown, pointer_)) object = object->parent();
    pressed_ = object;
    cancelIfHidden();
}

void Gesture::move(Vec2 position) {
    const Vec2 from = std::exchange(pointer_.position, position);
    pointer_.delta = position - from;
    cancelIfHidden();

    // Choosing the stage also does the first drag or scroll, so the other branches wait for the
    // next move.
    if (stage_ == Stage::Pressing && distance(position, start_) > slack_) {
        chooseStage();
    } else if (stage_ == Stage::Scrolling) {
        scroll(from);
    } else if (stage_ == Stage::Dragging && position != from) {
        tell(dragged_, Hooks::drag, pointer_);
    }
    cancelIfHidden();
}

void Gesture::release(const Ref<Object>& under) {
    const Stage stage = std::exchange(stage_, Stage::Over);
    if (stage == Stage::Over) return;
    if (stage == Stage::Scrolling && list_) list_->letGo();

    // Taken out first: a handler that hides its element must not bring on a second, cancelled release.
    const Ref<Object> pressed = std::exchange(pressed_, {}), dragged = std::exchange(dragged_, {});
    tell(pressed, Hooks::pointerUp, pointer_);
    // `scrolled_` stays set when a scroll turns into a drag, so that ends without a click too.
    if (!scrolled_) click(pressed, under);
    tell(dragged, Hooks::dragEnd, pointer_);
}

void Gesture::cancel() {
    if (std::exchange(stage_, Stage::Over) == Stage::Scrolling && list_) {
        // `letGo` alone would let the list coast on.
        list_->letGo();
        list_->halt();
    }
    tell(std::exchange(pressed_, {}), Hooks::pointerUp, cancelled());
    tell(std::exchange(dragged_, {}), Hooks::dragEnd, cancelled());
}

bool Gesture::holds(const Object& element) const {
    return pressed_ == &element || dragged_ == &element ||
           (stage_ == Stage::Scrolling && list_ && &list_->object() == &element);
}

void Gesture::chooseStage() {
    stage_ = Stage::Dragging;
    // With no list free to scroll the stage stays Dragging, even if nothing takes the drag; later
    // moves then reach no object.
    if (!list_ || !list_->running() || list_->held()) {
        beginDrag();
        return;
    }
    const Placement view = placementOf(list_->object());
    const Vec2 moved = view.toLocal(pointer_.position) - view.toLocal(start_);
    // In a vertical list a move of (3, 8) has 8 along and 3 across, so it scrolls; (8, 3) is first
    // offered as a drag.
    const bool along = std::abs(dot(moved, list_->forward())) >= std::abs(cross(moved, list_->forward()));
    if (along || !beginDrag()) beginScroll();
}

bool Gesture::beginDrag() {
    dragOffered_ = true;
    const Object* end = list_ ? &list_->object() : nullptr;
    for (Ref<Object> object = touched_; object && object != end; object = object->parent()) {
        if (!object->active()) continue;
        const bool begun = tell(object, Hooks::dragBegin, pointer_);
        // `tell` stands first so that `drag` is sent even when `dragBegin` was handled.
        if (tell(object, Hooks::drag, pointer_) || begun || awaitsDrop(*object)) {
            dragged_ = object;
            return true;
        }
    }
    return false;
}

void Gesture::beginScroll() {
    stage_ = Stage::Scrolling;
    scrolled_ = true;
    list_->pull(0);
    tell(std::exchange(pressed_, {}), Hooks::pointerUp, cancelled());
    // The handler just told may have ended the gesture. Starting from `start_` makes up for the
    // distance spent on the slack.
    if (stage_ == Stage::Scrolling) scroll(start_);
}

void Gesture::scroll(Vec2 from) {
    const Placement view = placementOf(list_->object());
    const Vec2 at = view.toLocal(pointer_.position);
    const int across = list_->horizontal ? 1 : 0;
    // In a vertical list 200 points wide, the finger may be up to 100 + 16 = 116 points from the
    // middle before it counts as outside.
    const bool outside = std::abs(at[across] - view.box.center()[across]) > view.box.size()[across] / 2 + listMargin;
    if (outside && !dragOffered_ && beginDrag()) {
        // The player was pulling something out at a slant all along, so the list goes back to where it was.
        if (stage_ == Stage::Scrolling) stage_ = Stage::Dragging;
        list_->glideTo(scrollAtPress_);
    } else {
        list_->pull(dot(at - view.toLocal(from), list_->forward()));
    }
}

void Gesture::click(const Ref<Object>& pressed, const Ref<Object>& under) {
    // Goes from the touched object up to the pressed one, so a label in a button can leave the
    // click to the button. Whichever takes it must also contain the object under the finger at
    // release.
    for (Ref<Object> object = touched_ ? touched_ : pressed; object && under; object = object->parent()) {
        if (under->isWithin(object) && tell(object, Hooks::click, pointer_)) return;
        if (object == pressed) return;
    }
}

void Gesture::cancelIfHidden() {
    const bool listGone = stage_ == Stage::Scrolling && !(list_ && list_->running());
    if (listGone || (pressed_ && !pressed_->active()) || (dragged_ && !dragged_->active())) cancel();
}

Pointer Gesture::cancelled() const {
    Pointer pointer = pointer_;
    pointer.cancelled = true;
    return pointer;
}

}  // namespace kb
