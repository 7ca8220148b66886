// What many bodies cost beyond Box2D's own work, and what one more costs to make.

#include "bare_crowd.h"
#include "scenes.h"
#include "stage.h"
#include "summary.h"

#include "bodies/alien/alien.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"

namespace kb {
namespace {

/// Crowds of 100 and 400 standing aliens, and bare Box2D's yardstick for each, in one process and in turn: ten steps
/// of one at a time, after three untimed ones that bring its data back to the cache (after only one, a step of 100
/// took about 2 % longer). So the ratios between them are of the same minutes of the machine, whose pace changes from
/// one minute to the next. A hundred rounds time a thousand steps of each, 20 simulated seconds.
void standingInTurn(benchmark::State& state) {
    constexpr int stepsInTurn = 10, warmSteps = 3;
    struct Crowd {
        Stage stage;
        double solverSeconds = 0;  ///< Inside Box2D, in the timed steps.

        explicit Crowd(int count) {
            stage.lineUp({"alien"}, count);
            stage.settle(3);
        }
        void step() { stage.frame(stage.clock.step); }
        void timedStep() {
            const double before = stage.physics().solverSeconds();
            step();
            solverSeconds += stage.physics().solverSeconds() - before;
        }
    };
    Crowd aliens100(100), aliens400(400);
    BareCrowd bare100(100), bare400(400);
    const auto turn = [&](const char* name, auto& crowd, auto timed) {
        const auto warm = [&crowd] {
            for (int step = 0; step < warmSteps; ++step) crowd.step();
        };
        return Turn{name, [&crowd, timed] { (crowd.*timed)(); }, stepsInTurn, warm};
    };
    timeInTurn(state, {turn("alien100", aliens100, &Crowd::timedStep), turn("alien400", aliens400, &Crowd::timedStep),
                       turn("bare100", bare100, &BareCrowd::step), turn("bare400", bare400, &BareCrowd::step)});
    const double timedSteps = static_cast<double>(state.iterations()) * stepsInTurn;
    state.counters["solver100"] = aliens100.solverSeconds * 1000 / timedSteps;
    state.counters["in_real_time"] = 400 * aliens400.stage.clock.step * 1000 / state.counters["alien400"];
    state.counters["touching400"] = bare400.touching();
    aliens100.stage.countDrawCalls(state);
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
    Summary::addScene("standing", 100, standingInTurn);
    Summary::addScene("lawn20", 2500, aliensOnTheLawn);
    Summary::addScene("limpHeap", 250, limpHeap);
    Summary::addScene("spawnAlien", 200, spawnAlien);
    Summary::addScene("fallingCrates", 250, fallingCrates);

    const auto overSolver = [&](const std::string& label, const Figure& step, const Figure& solver,
                                std::optional<double> bar) {
        summary.addRow({label + ": simulation over Box2D's step*", step, solver, bar});
    };
    overSolver("100 standing aliens", {"standing", "alien100"}, {"standing", "solver100"}, 2);
    overSolver("100 limp aliens in a heap, kept awake", {"limpHeap"}, {"limpHeap", "solver"}, 1.3);
    overSolver("500 falling crates", {"fallingCrates"}, {"fallingCrates", "solver"}, {});
    for (const std::string count : {"100", "400"}) {
        summary.addRow({count + " standing aliens: whole step over bare Box2D's for as many figures",
                        {"standing", "alien" + count},
                        Figure{"standing", "bare" + count},
                        2});
    }
    summary.addRow({"20 aliens on the world's lawn: whole step over bare Box2D's for as many figures",
                    {"lawn20", "median"},
                    Figure{"bareStanding20", "median"},
                    2});
    summary.addRow({"400 standing aliens over 100", {"standing", "alien400"}, Figure{"standing", "alien100"}, 5});
    summary.addRow({"  the same in bare Box2D", {"standing", "bare400"}, Figure{"standing", "bare100"}});
    summary.addRow({"  so many would run in real time on one core, at that rate", {"standing", "in_real_time"}});
    summary.addRow(
        {"spawning an alien, over a step of 100 standing", {"spawnAlien"}, Figure{"standing", "alien100"}, 1});
    summary.addRow({"100 standing aliens: draw calls", {"standing", "draw_calls"}, {}, 60});
    summary.addRow({"500 falling crates: draw calls", {"fallingCrates", "draw_calls"}});
}

}  // namespace kb
