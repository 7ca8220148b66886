#pragma once

#include <optional>

#include "platform/scene/event.h"
#include "platform/ui/element.h"

namespace kb {

class Rect;

/// Shrinks a little while pressed, and on a click plays the `AudioSource` on or above its object.
class Button : public Element {
public:
    Event clicked;
    Event pressed;
    Event released;  ///< Wherever the finger is lifted, also when the touch is cancelled.
    Event dropped;   ///< The finger dragged from the button and was lifted; not after scrolling or a cancelled touch.

    static void describe(Type<Button>& type);

    bool takesTouches() const override { return true; }
    /// The share of its size at which it is drawn. The area that takes touches does not shrink.
    float drawnScale() const;

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onClick(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
    /// What a click does before `clicked` is raised.
    virtual void operate() {}

    int fingers_ = 0;               ///< How many hold it down.
    float releasedAt_ = -infinity;  ///< Unscaled time.
};

/// A button that switches on and off.
class Toggle final : public Button {
public:
    Ref<Object> shownOn, shownOff;  ///< Active in that state only.
    Event changed;                  ///< Raised with the new state.

    static void describe(Type<Toggle>& type);

    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    void onAttach() override { live_ = true; }
    void onCreate() override { show(); }
    void operate() override { setOn(!on_); }
    void show();

    bool on_ = false;
    bool live_ = false;  ///< False on a template and on a copy in the making, which raise nothing.
};

/// A horizontal slider over the width of its rectangle.
class Slider final : public Element {
public:
    float min = 0, max = 1;
    bool wholeNumbers = false;
    bool interactive = true;  ///< False for a progress bar.
    Ref<Rect> fill, handle;   ///< Their x anchors follow the value.
    Event changed;            ///< Raised with the new value.

    static void describe(Type<Slider>& type);

    float value() const;
    void setValue(float value);

    bool takesTouches() const override { return interactive; }

private:
    void onAttach() override { live_ = true; }
    void onEnable() override { show(); }
    void onLateFrame() override { show(); }
    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void show();

    float value_ = 0;  ///< As given, because the range may be set after it.
    float valueAtPress_ = 0;
    std::optional<int> finger_;
    bool live_ = false;  ///< False on a template and on a copy in the making, which raise nothing.
};

/// Clips its children and lets `content` be dragged, flung or wheeled along one axis. A drag that starts mostly along
/// the axis scrolls; any other, or one that then leaves the list sideways, goes to the element that was pressed.
class ScrollList final : public Element {
public:
    Ref<Rect> content;
    bool horizontal = false;
    Ref<Rect> thumb;  ///< Optional: its anchors show which stretch of the content is in view.

    static void describe(Type<ScrollList>& type);

    float scroll() const;  ///< Points from the start.
    void setScroll(float points);
    /// Scrolls no further than it takes to bring an element of the content into view.
    void reveal(const Object& element);

    bool takesTouches() const override { return true; }

    // For the layout and the fingers.
    /// The direction in which the content moves as the list scrolls on.
    Vec2 forward() const { return horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    /// How far content that lies in `area` when not scrolled is displaced within `view`.
    Vec2 shift(const Bounds& area, const Bounds& view) const;
    /// Stops it where it is.
    void halt();
    /// Moves it with a finger; call it in every frame until `letGo`.
    void pull(float points);
    /// It coasts on at the finger's speed.
    void letGo();
    void glideTo(float points);
    /// Glides on by so much, as for a turn of the wheel.
    void turn(float points);
    bool held() const { return held_; }

private:
    /// Lengths along the axis, in points.
    struct Extent {
        float view = 0, range = 0;
    };

    void onFrame() override;
    void onLateFrame() override;
    void onDetach() override;
    Extent extent() const;
    float rangeOf(const Bounds& area, const Bounds& view) const;

    float scroll_ = 0;
    float overshoot_ = 0;  ///< Points by which it has been pulled past an end.
    float speed_ = 0;      ///< Points a second.
    std::optional<float> goal_;
    bool held_ = false;
};

/// An on-screen stick. A floating one appears under the finger anywhere in its rectangle.
class Joystick final : public Element {
public:
    Ref<Rect> base, knob;
    bool floating = false;
    Vec2 direction{0};  ///< Horizontal and vertical, at most 1 long.
    bool drg = false;   ///< Held.

    static void describe(Type<Joystick>& type);

    bool takesTouches() const override { return true; }

private:
    void onEnable() override { rest(); }
    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void rest();

    std::optional<int> finger_;
};

}  // namespace kb
