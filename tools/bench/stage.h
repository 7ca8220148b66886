#pragma once

#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace kb {

/// The real game in one of its scenes, without a window, for a benchmark to fill and time.
class Stage : public Engine {
public:
    explicit Stage(const std::string& sceneName = "WorldScene");

    /// Under "world", as the player's things are.
    Ref<Object> spawn(const std::string& name, Vec2 position);
    /// Rows of so many copies, centred on `base` and stacked upward from it.
    std::vector<Ref<Object>> spawnGrid(const std::string& name, int count, int columns, Vec2 base, Vec2 spacing);
    /// Adds level ground of any width, far above the map, and returns the middle of its surface.
    Vec2 addFloor(float width);
    /// Runs the game untimed.
    void settle(float duration);

    /// Times one frame, of exactly one physics step, for each of the benchmark's iterations. Leaves the counters
    /// "solver" (the mean time inside Box2D), "median" and "p99", all in milliseconds. `eachFrame` is timed too.
    void measure(benchmark::State& state, const std::function<void()>& eachFrame = {});
    /// Draws the world from far enough to show the area, and leaves the counter "draw_calls".
    void countDrawCalls(benchmark::State& state, const Bounds& area);
};

}  // namespace kb

/// Registers a function as a scene that runs once, for so many iterations.
#define KB_SCENE(function, iterations) BENCHMARK(function)->Iterations(iterations)->Unit(benchmark::kMillisecond)
