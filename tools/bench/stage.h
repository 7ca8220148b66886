#pragma once

#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace kb {

/// The real game in its world, without a window, for a benchmark to fill and time.
class Stage : public Engine {
public:
    Stage();

    /// Under "world", as the player's things are.
    Ref<Object> spawn(const std::string& name, Vec2 position, float angle = 0);
    /// Rows of so many copies, centred on `base` and stacked upward from it.
    std::vector<Ref<Object>> spawnGrid(const std::string& name, int count, int columns, Vec2 base, Vec2 spacing);
    /// Stands creatures side by side on ground of their own, taking the kinds in turn.
    std::vector<Ref<Object>> lineUp(const std::vector<std::string>& kinds, int count);
    /// Adds level, destructible ground of any width, far above the map, and returns the middle of its surface.
    Vec2 addGround(int width);
    /// As the player's two clear buttons do.
    void clear();
    /// Runs the game untimed, and lets the pictures be decoded, as they are within seconds of the start.
    void settle(float duration);

    /// Times one frame, of exactly one physics step, for each of the benchmark's iterations. Leaves the counters
    /// "solver" (the mean inside Box2D), "median", "p99" and "worst", all in milliseconds of this thread's processor
    /// time. `eachFrame` is timed too.
    void measure(benchmark::State& state, const std::function<void()>& eachFrame = {});
    /// Puts the camera far enough away to show the area.
    void show(const Bounds& area);
    /// Draws all that has been spawned, and leaves the counter "draw_calls".
    void countDrawCalls(benchmark::State& state);
};

/// Kinds of creature that between them use every way of standing and of being hurt.
const std::vector<std::string>& mixedCreatures();

}  // namespace kb
