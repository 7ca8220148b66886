/*
 * Keeps how far a list is scrolled and moves it on once the finger is gone. While pull() holds the
 * list, onFrame leaves it alone; after letGo() it coasts, glides to a goal or springs back. The
 * scroll within the range is kept apart from the overshoot, which shift() turns into a damped
 * stretch for the layout. The range is measured afresh from the layout, so it follows changes in
 * the content.
 */
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"

namespace kb {
namespace {

// Rates of exponential decay, per second.
constexpr float coastRate = 4;
// In a frame of 1/60 second about 74% of the distance is left.
constexpr float glideRate = 18;
constexpr float speedMemoryRate = 25;

constexpr float slowestCoast = 40, fastestCoast = 5000;  // Points a second.
constexpr float furthestStretch = 70;                    // Points past an end.
constexpr float closeEnough = 0.5F;                      // Points.

}  // namespace

void ScrollList::describe(Type<ScrollList>& type) {
    type.field("content", &ScrollList::content)
        .field("horizontal", &ScrollList::horizontal)
        .field("thumb", &ScrollList::thumb)
        .property("scroll", &ScrollList::scroll, &ScrollList::setScroll);
}

float ScrollList::scroll() const {
    // The layout is asked only while the list is running; before that the stored value is returned
    // as it is.
    return running() ? std::min(scroll_, extent().range) : scroll_;
}

void ScrollList::setScroll(float points) {
    if (std::isnan(points)) return;
    // The upper end is left open here and applied when read, so a scroll may be set before the
    // content has its size.
    scroll_ = std::max(points, 0.F);
    overshoot_ = speed_ = 0;
    goal_.reset();
}

void ScrollList::reveal(const Object& element) {
    // Settles the list first: a remaining stretch or glide would falsify the places measured
    // below.
    setScroll(scroll());
    const Placement view = placementOf(object());
    const Bounds pixels = placementOf(element).screenBounds();
    const Bounds wanted = Bounds::between(view.toLocal(pixels.min), view.toLocal(pixels.max));
    const float pastStart = horizontal ? view.box.min.x - wanted.min.x : wanted.max.y - view.box.max.y;
    // An element 30 points before the start scrolls back by 30; otherwise the list moves on by
    // what sticks out past the end, which is 0 when nothing does.
    setScroll(scroll() + (pastStart > 0 ? -pastStart : rangeOf(wanted, view.box)));
}

Vec2 ScrollList::shift(const Bounds& area, const Bounds& view) const {
    // The stretch starts at half the overshoot and nears 70 without reaching it: an overshoot of
    // 140 gives 35.
    const float stretch = furthestStretch * overshoot_ / (std::abs(overshoot_) + 2 * furthestStretch);
    return forward() * (std::min(scroll_, rangeOf(area, view)) + stretch);
}

void ScrollList::halt() {
    speed_ = 0;
    goal_.reset();
}

void ScrollList::pull(float points) {
    held_ = true;
    goal_.reset();
    // Counting the overshoot makes a pull back use it up first: at scroll 100 of 100 with
    // overshoot 20, a pull of -30 gives scroll 90 and no overshoot.
    const float wanted = scroll() + overshoot_ + points;
    scroll_ = std::clamp(wanted, 0.F, extent().range);
    overshoot_ = wanted - scroll_;
    if (const float seconds = clock().unscaledDelta; seconds > 0)
        speed_ = lerp(points / seconds, speed_, std::exp(-speedMemoryRate * seconds));
}

void ScrollList::letGo() {
    held_ = false;
    speed_ = std::clamp(speed_, -fastestCoast, fastestCoast);
}

void ScrollList::glideTo(float points) {
    held_ = false;
    speed_ = 0;
    scroll_ = scroll();
    goal_ = std::clamp(points, 0.F, extent().range);
}

void ScrollList::turn(float points) {
    // Adding to a pending goal lets quick turns add up instead of restarting from the current
    // place.
    if (!held_) glideTo(goal_.value_or(scroll()) + points);
}

void ScrollList::onFrame() {
    if (held_) return;
    const float seconds = clock().unscaledDelta;
    const float left = std::exp(-glideRate * seconds);
    overshoot_ = std::abs(overshoot_) > closeEnough ? overshoot_ * left : 0;

    if (goal_) {
        scroll_ = lerp(*goal_, scroll_, left);
        // An exponential approach never quite arrives, so the last half point is jumped and the
        // goal cleared.
        if (std::abs(scroll_ - *goal_) < closeEnough) scroll_ = *std::exchange(goal_, std::nullopt);
    } else if (std::abs(speed_) > slowestCoast) {
        const float wanted = scroll() + speed_ * seconds;
        scroll_ = std::clamp(wanted, 0.F, extent().range);
        // What the clamp cut off becomes stretch, and the speed then fades much faster than in
        // free coasting.
        overshoot_ += wanted - scroll_;
        speed_ *= scroll_ == wanted ? std::exp(-coastRate * seconds) : left * left;
    }
}

void ScrollList::onLateFrame() {
    if (!thumb) return;
    const auto [view, range] = extent();
    const float whole = std::max(view + range, 1.F);
    // With a view of 300 and a range of 700, scroll 0 gives 0 to 0.3; upright that becomes 0.7 to
    // 1, since y points up.
    const float from = std::min(scroll_, range) / whole, to = from + view / whole;
    if (horizontal) {
        thumb->anchorMin.x = from;
        thumb->anchorMax.x = to;
    } else {
        thumb->anchorMin.y = 1 - to;
        thumb->anchorMax.y = 1 - from;
    }
}

void ScrollList::onDetach() {
    held_ = false;
    // A glide under way ends at its goal at once.
    setScroll(goal_.value_or(scroll_));
}

ScrollList::Extent ScrollList::extent() const {
    if (!content) return {};
    const auto [area, view] = restingPlaceOf(content->object());
    return {horizontal ? view.size().x : view.size().y, rangeOf(area, view)};
}

float ScrollList::rangeOf(const Bounds& area, const Bounds& view) const {
    // With y up, a vertical list ends at its bottom: content down to -900 in a view down to -200
    // gives 700.
    return std::max(0.F, horizontal ? area.max.x - view.max.x : view.min.y - area.min.y);
}

}  // namespace kb
