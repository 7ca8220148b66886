#pragma once

#include "platform/scene/component.h"

namespace kb {

class Painter;

/// The finger in a pointer or drag notification. A press goes to the topmost graphic under the finger and from there up
/// to the first object that handles it; that object also gets the release, wherever it happens. A drag begins after a
/// few pixels, likewise at the first object that handles it. On release the order is: up, click (if still over it, and
/// not scrolled), drag end. A cancelled touch, or one that a scrolling list takes over, gets up with `cancelled` set.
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

    /// Delivers pointer and drag notifications, and pointer enter and exit to colliders.
    void update();
    void draw(Painter& painter);
};

void addUiComponents(Registry& registry);

}  // namespace kb
