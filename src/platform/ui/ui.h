#pragma once

#include <map>
#include <optional>

#include "platform/scene/component.h"

namespace kb {

class Canvas;
class Gesture;
class Painter;

/// The finger in a pointer or drag notification. A press goes to the topmost graphic under the finger and from there up
/// to the first object that handles it; that object also gets the release, wherever it happens. A drag begins after a
/// few pixels, likewise at the first object with `onDragBegin`, `onDrag` or a button whose `dropped` is bound. On
/// release the order is: up, click (if still over it, and not scrolled), drag end. A cancelled touch, or one that a
/// scrolling list takes over, gets up with `cancelled` set. So does an element that is deactivated or destroyed while
/// pressed, at that moment.
struct Pointer {
    int finger = 0;
    Vec2 position{0};  ///< Pixels from the lower left.
    Vec2 delta{0};
    bool cancelled = false;
};

/// Lays out and draws the interface, and hands it the fingers.
class Ui {
public:
    explicit Ui(Engine& engine);
    ~Ui();

    /// Whether that finger is on an element that blocks touches, or was pressed on one and has not been lifted before
    /// this frame.
    bool isOver(int finger) const;
    /// The same for the primary pointer.
    bool isPointerOver() const;
    /// Whether an element that blocks touches lies at that screen point.
    bool covers(Vec2 screen) const;
    /// The topmost such element.
    Ref<Object> elementAt(Vec2 screen) const;

    /// Where an element is laid out, in pixels, whether or not it shows. None for an object that is under no canvas.
    std::optional<Bounds> screenBounds(const Object& element) const;
    /// The part of that which shows. None when it is inactive, clipped away or off the screen.
    std::optional<Bounds> visibleBounds(const Object& element) const;
    /// A screen point at which a press reaches the element. None when it does not show or is covered.
    std::optional<Vec2> touchPoint(const Object& element) const;
    /// Scrolls the lists that hold the element until it is in view.
    void scrollTo(const Object& element);
    /// The least move, in pixels, that brings the element onto the screen and clear by `margin` pixels of every other
    /// element that takes touches, and of the `others`. Where there is no such place, it covers as little as it can.
    Vec2 wayClear(const Object& element, float margin, std::vector<Bounds> others = {}) const;

    /// Delivers pointer and drag notifications, and pointer enter and exit to colliders.
    void update();
    void draw(Painter& painter);

private:
    friend class Canvas;
    friend class Element;

    std::vector<Ref<Canvas>> backToFront() const;
    /// Cancels the presses and drags that the element holds.
    void withdraw(const Object& element);
    void followFingers();
    void turnWheel();
    void hover();
    /// The element under the primary pointer and its parents, or else the object of the collider there.
    std::vector<Ref<Object>> pointedAt() const;

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::map<int, std::unique_ptr<Gesture>> gestures_;  ///< By finger, for those that were pressed on the interface.
    std::vector<Ref<Object>> hovered_;
};

void addUiComponents(Registry& registry);

}  // namespace kb
