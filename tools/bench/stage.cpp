/*
 * Loads the world scene into an engine, spawns things under its "world" object and moves them on
 * in frames of one clock step. A scene is first filled, then brought to rest by `settle`, and then
 * timed by `measure`, which hands its frames to `timeEach` and adds the solver's share. Drawing is
 * a separate step: `countDrawCalls` aims the camera by what stands under "world" and draws once.
 */
#include "stage.h"

#include "summary.h"

#include "app/game.h"
#include "bodies/shared/world_holders.h"
#include "platform/content/content.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/picture_loader.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace kb {
namespace {

constexpr float groundLevel = 300, dropHeight = 3.3F;
// Even, so that halving a crowd's width in `lineUp` loses nothing to integer division.
constexpr int elbowRoom = 4;

}  // namespace

const std::vector<std::string>& mixedCreatures() {
    static const std::vector<std::string> kinds{"alien",       "ragdoll",        "human",  "alien_grub",
                                                "yeti",        "ragdoll_knight", "cactus", "human_runner",
                                                "alien_robot", "boiler_bot"};
    return kinds;
}

Stage::Stage() : Engine({}, gameComponents()) {
    shared<PictureLoader>().startThreads();
    loadScene("WorldScene");
    frame(clock.step);
}

Ref<Object> Stage::spawn(const std::string& name, Vec2 position, float angle) {
    return scene().spawn(content().get(name), position, angle, scene().find("world"));
}

std::vector<Ref<Object>> Stage::spawnGrid(const std::string& name, int count, int columns, Vec2 base, Vec2 spacing) {
    std::vector<Ref<Object>> spawned;
    spawned.reserve(count);
    // With 5 columns, i = 7 falls in column 2 of row 1: 2 - (5 - 1) / 2 = 0 steps sideways and one
    // step up.
    for (int i = 0; i < count; ++i)
        spawned.push_back(spawn(name, base + spacing * Vec2(i % columns - (columns - 1) / 2.F, i / columns)));
    return spawned;
}

std::vector<Ref<Object>> Stage::lineUp(const std::vector<std::string>& kinds, int count) {
    // A hundred creatures stand from x = -99 * 4 / 2 = -198 to 198, on ground that reaches 440
    // cells to either side.
    const Vec2 first = addGround((count + 10) * elbowRoom) + Vec2((1 - count) * elbowRoom / 2, dropHeight);
    std::vector<Ref<Object>> spawned;
    spawned.reserve(count);
    for (int i = 0; i < count; ++i) spawned.push_back(spawn(kinds[i % kinds.size()], first + Vec2(i * elbowRoom, 0)));
    return spawned;
}

Vec2 Stage::addGround(int width) {
    const Vec2 surface(0, groundLevel);
    // The first call decides the width. Later ones just return the surface, which is why
    // `addGround(0)` can look it up after `lineUp`.
    if (scene().find("ground")) return surface;
    const std::string cells = std::to_string(-width) + ", -60, " + std::to_string(2 * width) + ", 60";
    const std::string yaml = "{extends: earth_tiles, TileMap: {patches: [{tile: s, rect: [" + cells + "]}]}}";
    scene().spawn(content().parse(yaml, "ground"), surface);
    return surface;
}

void Stage::clear() {
    scene().find("world")->get<destroytrach>()->delt();
}

void Stage::settle(float duration) {
    shared<PictureLoader>().catchUp();
    // Rounded to whole steps: at 0.02 s a step, 0.5 s makes 25 frames.
    for (long steps = std::lround(duration / clock.step); steps > 0; --steps) frame(clock.step);
}

void Stage::measure(benchmark::State& state, const std::function<void()>& eachFrame) {
    // The solver's time is a running total, so what it spent before the measurement has to be
    // subtracted.
    const double solverBefore = physics().solverSeconds();
    timeEach(state, [&] {
        if (eachFrame) eachFrame();
        frame(clock.step);
    });
    state.counters["solver"] =
        (physics().solverSeconds() - solverBefore) * 1000 / static_cast<double>(state.iterations());
}

void Stage::show(const Bounds& area) {
    Camera& camera = *graphics().mainCamera();
    const Vec2 screen = graphics().screenSize();
    camera.object().setPosition(area.center());
    // Half the height in view. An area of 120 by 30 on a 16:9 screen needs a height of 120 * 9 /
    // 16 = 67.5 to fit its width, so the size is 33.75.
    camera.size = std::max(area.size().y, area.size().x * screen.y / screen.x) / 2;
}

void Stage::countDrawCalls(benchmark::State& state) {
    // Inside out at first, so that the first child sets both corners. The margin around each
    // position keeps the edges of things in view, since a position is only a point.
    Bounds area{Vec2(infinity), Vec2(-infinity)};
    for (const auto& thing : scene().find("world")->children())
        area = {glm::min(area.min, thing->position() - dropHeight), glm::max(area.max, thing->position() + dropHeight)};
    show(area);
    graphics().draw();
    state.counters["draw_calls"] = graphics().drawCalls();
}

}  // namespace kb
