// What many bodies cost beyond Box2D's own work, and what one more costs to make.

#include "scenes.h"
#include "stage.h"
#include "summary.h"

#include "bodies/alien/alien.h"
#include "platform/physics/body.h"

namespace kb {
namespace {

void standingAliens(benchmark::State& state, int count) {
    Stage stage;
    stage.lineUp({"alien"}, count);
    stage.settle(3);
    stage.measure(state);
    state.counters["in_real_time"] = count * stage.clock.step * 1000 / state.counters["median"];
    stage.countDrawCalls(state);
}

/// As a player drops them on the world's lawn, side by side.
void aliensOnTheLawn(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 20; ++i) stage.spawn("alien", {(static_cast<float>(i) - 9.5F) * 2.5F, 3.2F});
    stage.settle(3);
    stage.measure(state);
}

void limpHeap(benchmark::State& state) {
    Stage stage;
    const Vec2 ground = stage.addGround(200);
    std::vector<Ref<Body>> bodies;
    for (int layer = 0; layer < 20; ++layer) {
        for (int i = 0; i < 5; ++i) {
            const Vec2 place(i * 6 - 12 + stage.random.real(-2.F, 2.F), 2 + layer * 0.9F);
            const Ref<Object> alien = stage.spawn("alien", ground + place, 90);
            alien->get<Aline>()->up_targ = 0;
            alien->get<Aline>()->minesdmeg(1);
            bodies.push_back(alien->under<Body>());
        }
        stage.settle(0.5F);
    }
    stage.settle(2);
    stage.measure(state, [&] {
        for (const Ref<Body>& body : bodies) {
            if (body) body->wake();
        }
    });
    stage.countDrawCalls(state);
}

/// Its bodies, joints and start come with the frame after the spawn, so that frame is timed too.
void spawnAlien(benchmark::State& state) {
    Stage stage;
    while (state.KeepRunning()) {
        stage.spawn("alien", {0, 3.3F});
        stage.frame(stage.clock.step);
        state.PauseTiming();
        stage.clear();
        stage.frame(stage.clock.step);
        state.ResumeTiming();
    }
}

void fallingCrates(benchmark::State& state) {
    Stage stage;
    stage.spawnGrid("crate", 500, 25, stage.addGround(200) + Vec2(0, 2), {2.5F, 3});
    stage.measure(state);
    stage.countDrawCalls(state);
}

}  // namespace

void addCrowdScenes(Summary& summary) {
    addBareCrowdScenes();
    Summary::addScene("standing100", 1000, [](auto& state) { standingAliens(state, 100); });
    Summary::addScene("standing400", 250, [](auto& state) { standingAliens(state, 400); });
    Summary::addScene("lawn20", 2500, aliensOnTheLawn);
    Summary::addScene("limpHeap", 250, limpHeap);
    Summary::addScene("spawnAlien", 200, spawnAlien);
    Summary::addScene("fallingCrates", 250, fallingCrates);

    const auto overSolver = [&](const std::string& label, const std::string& scene, std::optional<double> bar) {
        summary.addRow({label + ": simulation over Box2D's step*", {scene}, Figure{scene, "solver"}, bar});
    };
    overSolver("100 standing aliens", "standing100", 2);
    overSolver("100 limp aliens in a heap, kept awake", "limpHeap", 1.3);
    overSolver("500 falling crates", "fallingCrates", {});
    for (const char* count : {"100", "400"}) {
        summary.addRow({std::string(count) + " standing aliens: whole step over bare Box2D's for as many figures",
                        {std::string("standing") + count, "median"},
                        Figure{std::string("bareStanding") + count, "median"},
                        2});
    }
    summary.addRow({"20 aliens on the world's lawn: whole step over bare Box2D's for as many figures",
                    {"lawn20", "median"},
                    Figure{"bareStanding20", "median"},
                    2});
    summary.addRow({"400 standing aliens over 100", {"standing400", "median"}, Figure{"standing100", "median"}, 5});
    summary.addRow({"  the same in bare Box2D", {"bareStanding400", "median"}, Figure{"bareStanding100", "median"}});
    summary.addRow({"  so many would run in real time on one core, at that rate", {"standing400", "in_real_time"}});
    summary.addRow({"spawning an alien, over a step of 100 standing", {"spawnAlien"}, Figure{"standing100"}, 1});
    summary.addRow({"100 standing aliens: draw calls", {"standing100", "draw_calls"}, {}, 60});
    summary.addRow({"500 falling crates: draw calls", {"fallingCrates", "draw_calls"}});
}

}  // namespace kb
