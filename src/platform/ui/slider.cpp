/*
 * Turns a finger's place along the track into a value and shows it through the anchors of the fill
 * and handle. One finger owns the slider from press to release. The number is stored as given and
 * fitted to the limits when read, so those may be set in any order.
 */
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"

namespace kb {

void Slider::describe(Type<Slider>& type) {
    type.field("min", &Slider::min)
        .field("max", &Slider::max)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactive", &Slider::interactive)
        .field("fill", &Slider::fill)
        .field("handle", &Slider::handle)
        .field("changed", &Slider::changed)
        .property("value", &Slider::value, &Slider::setValue);
}

float Slider::value() const {
    // Ordering the limits allows `min` above `max`, for a slider that runs backwards.
    return std::clamp(wholeNumbers ? std::round(value_) : value_, std::min(min, max), std::max(min, max));
}

void Slider::setValue(float wanted) {
    if (std::isnan(wanted)) return;
    const float before = value();
    value_ = wanted;
    // Values are compared as read: with whole numbers, going from 2.1 to 2.4 raises nothing.
    if (!live_ || value() == before) return;
    show();
    changed.raise(Value(static_cast<double>(value())));
}

void Slider::onPointerDown(const Pointer& pointer) {
    if (!enabled() || !interactive || finger_) return;
    finger_ = pointer.finger;
    // Must be saved before onDrag, which moves the value to the finger at once.
    valueAtPress_ = value();
    onDrag(pointer);
}

void Slider::onDrag(const Pointer& pointer) {
    if (finger_ != pointer.finger) return;
    const Placement track = placementOf(object());
    // On a track from -100 to 100, a finger at 50 is at 0.75, which is 7.5 between 0 and 10.
    setValue(lerp(min, max, clamp01((track.toLocal(pointer.position).x - track.box.min.x) / track.box.size().x)));
}

void Slider::onPointerUp(const Pointer& pointer) {
    if (finger_ != pointer.finger) return;
    finger_.reset();
    // A finger that was only scrolling the list round it leaves it as it was.
    if (const auto list = above<ScrollList>(); list && list->held() && pointer.cancelled) setValue(valueAtPress_);
}

void Slider::show() {
    // Also right when reversed: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
    const float share = clamp01((value() - min) / (max - min));
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
    }
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace kb
