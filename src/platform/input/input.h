#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/scene/component.h"

namespace kb {

/// A finger in this frame. Positions are pixels from the lower left.
struct Touch {
    enum class Phase { Began, Moved, Still, Ended, Cancelled };

    int finger;  ///< The lowest id that was free when it landed.
    Phase phase;
    Vec2 position;
    Vec2 delta;              ///< Since the last frame.
    bool fromWheel = false;  ///< Half of the pinch that the mouse wheel makes.

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    bool ended() const { return phase == Phase::Ended; }
    bool over() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// A key or button in this frame.
struct Press {
    bool down = false;  ///< It went down in this frame.
    bool held = false;
    bool up = false;  ///< It was let go in this frame.
};

/// Fingers, mouse and keys. The left mouse button is finger 0, and the first finger is also the primary pointer. A
/// press and release within one frame are seen on two.
class Input {
public:
    explicit Input(Engine& engine);
    ~Input();

    /// In order of finger id, including those that end in this frame.
    std::span<const Touch> touches() const;
    /// Where finger 0 or the mouse is, or last was.
    Vec2 pointer() const;
    /// Whether something is at `pointer` now: finger 0, or a mouse within the window.
    bool pointing() const;
    Press primary() const;
    Press secondary() const;
    /// By name, such as "R" or "Space".
    Press key(std::string_view name) const;
    /// The one axis is "Mouse ScrollWheel": 0.1 for a notch away from the player.
    float axis(std::string_view name) const;
    /// Notches in this frame, away from the player.
    float wheel() const;

    /// Takes the system's events. Closing the window quits the engine, and going to the background suspends it.
    void update();

    // For scripts and tests: these put system events into the queue, to arrive as a player's do.
    enum class Stroke { Down, Move, Up };
    void sendTouch(int systemFinger, Stroke stroke, Vec2 position);
    void sendMouse(Stroke stroke, Vec2 position, bool secondaryButton = false);
    void sendWheel(float notches);
    bool sendKey(std::string_view name, bool down);  ///< False for an unknown key.
    void sendFocusLost();
    void sendMinimized();
    void sendResized(Int2 size);  ///< Also gives the screen that size.

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace kb
