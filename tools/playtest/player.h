#pragma once

#include "platform/input/input.h"
#include "shared/object_path.h"

namespace kb {

/// Runs the game as fast as it goes and plays it as a person would, through the system's events. A gesture that no
/// person could make throws `std::runtime_error`.
class Player {
public:
    static constexpr float frameTime = 1.F / 60;

    explicit Player(Engine& engine) : engine_(engine) {}

    Engine& engine() const { return engine_; }
    Camera& camera() const;

    void frames(int count);
    void wait(float duration);

    /// The pixel that shows an object of the world, or the middle of a control.
    Vec2 screenPoint(const Object& object) const;
    /// The same, but only where a finger can reach it.
    Vec2 aimAt(const Object& object) const;

    // One finger. Each call runs the frames that the game needs to notice it.
    void press(Vec2 pixel);
    /// Toward a goal that is found anew in each frame, since the camera may move meanwhile.
    template <class Goal>
    void slide(Goal goal, float duration) {
        const Vec2 from = heldAt();
        const int count = std::max(1, framesIn(duration));
        for (int i = 1; i <= count; ++i) moveTo(lerp(from, goal(), static_cast<float>(i) / count));
    }
    void release();
    void tap(Vec2 pixel);

    void key(const std::string& name, bool down);
    /// Centres the view on a world point.
    void lookAt(Vec2 point);

private:
    static int framesIn(float duration);
    Vec2 heldAt() const;
    void moveTo(Vec2 pixel);

    Engine& engine_;
    Vec2 finger_{0};
    bool holding_ = false;
};

}  // namespace kb
