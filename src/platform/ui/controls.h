#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class Rect;

/// Shrinks a little while pressed, and on a click plays the `AudioSource` on or above its object.
class Button : public Component {
public:
    Event clicked;
    Event pressed;
    Event released;  ///< Wherever the finger is lifted, also when the touch is cancelled.
    Event dropped;   ///< The finger dragged from the button and was lifted; not after scrolling or a cancelled touch.

    static void describe(Type<Button>& type);
};

/// A button that switches on and off.
class Toggle final : public Button {
public:
    Ref<Object> shownOn, shownOff;  ///< Active in that state only.
    Event changed;                  ///< Raised with the new state.

    static void describe(Type<Toggle>& type);

    bool isOn() const;
    void setOn(bool on);
};

/// A horizontal slider over the width of its rectangle.
class Slider final : public Component {
public:
    float min = 0, max = 1;
    bool wholeNumbers = false;
    bool interactive = true;  ///< False for a progress bar.
    Ref<Rect> fill, handle;   ///< Their x anchors follow the value.
    Event changed;            ///< Raised with the new value.

    static void describe(Type<Slider>& type);

    float value() const;
    void setValue(float value);
};

/// Clips its children and lets `content` be dragged, flung or wheeled along one axis. A drag that starts mostly along
/// the axis scrolls; any other, or one that then leaves the list sideways, goes to the element that was pressed.
class ScrollList final : public Component {
public:
    Ref<Rect> content;
    bool horizontal = false;
    Ref<Rect> thumb;  ///< Optional: its anchors show which stretch of the content is in view.

    static void describe(Type<ScrollList>& type);

    float scroll() const;  ///< Points from the start.
    void setScroll(float points);
};

/// An on-screen stick. A floating one appears under the finger anywhere in its rectangle.
class Joystick final : public Component {
public:
    Ref<Rect> base, knob;
    bool floating = false;
    Vec2 direction{0};  ///< Horizontal and vertical, at most 1 long.
    bool drg = false;   ///< Held.

    static void describe(Type<Joystick>& type);
};

}  // namespace kb
