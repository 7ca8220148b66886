#include "stage.h"

#include <chrono>

#include "app/game.h"
#include "platform/content/content.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace kb {

Stage::Stage(const std::string& sceneName) : Engine({}, gameComponents()) {
    if (!loadScene(sceneName)) throw std::runtime_error("unknown scene \"" + sceneName + '"');
    frame(clock.step);
}

Ref<Object> Stage::spawn(const std::string& name, Vec2 position) {
    return scene().spawn(content().get(name), position, 0, scene().find("world"));
}

std::vector<Ref<Object>> Stage::spawnGrid(const std::string& name, int count, int columns, Vec2 base, Vec2 spacing) {
    std::vector<Ref<Object>> spawned;
    for (int i = 0; i < count; ++i)
        spawned.push_back(spawn(name, base + spacing * Vec2(i % columns - (columns - 1) / 2.F, i / columns)));
    return spawned;
}

Vec2 Stage::addFloor(float width) {
    const Vec2 surface(0, 300);
    const Template floor = content().parse("{layer: terrain, BoxCollider: {offset: [0, -2]}}", "floor");
    scene().spawn(floor, surface)->get<BoxCollider>()->setSize({width, 4});
    return surface;
}

void Stage::settle(float duration) {
    for (long steps = std::lround(duration / clock.step); steps > 0; --steps) frame(clock.step);
}

void Stage::measure(benchmark::State& state, const std::function<void()>& eachFrame) {
    using Stopwatch = std::chrono::steady_clock;
    std::vector<double> times;
    times.reserve(state.max_iterations);
    const double solverBefore = physics().solverSeconds();
    while (state.KeepRunning()) {
        const auto start = Stopwatch::now();
        if (eachFrame) eachFrame();
        frame(clock.step);
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["solver"] = (physics().solverSeconds() - solverBefore) * 1000 / times.size();
    state.counters["median"] = times[times.size() / 2];
    state.counters["p99"] = times[times.size() * 99 / 100];
}

void Stage::countDrawCalls(benchmark::State& state, const Bounds& area) {
    Camera& camera = *graphics().mainCamera();
    const Vec2 screen = graphics().screenSize();
    camera.object().setPosition(area.center());
    camera.size = std::max(area.size().y, area.size().x * screen.y / screen.x) / 2;
    graphics().screenshot();
    state.counters["draw_calls"] = graphics().drawCalls();
}

}  // namespace kb
