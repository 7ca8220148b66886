// What the platform itself costs: starting, and plain bodies.

#include "stage.h"
#include "summary.h"

#include "platform/graphics/graphics.h"

namespace kb {
namespace {

// A new Stage is built and destroyed in each round, so the time includes the engine's whole start.
void firstFrame(benchmark::State& state) {
    while (state.KeepRunning()) Stage().graphics().screenshot();
}
KB_SCENE(firstFrame, 1);

// Unlike the standing aliens, nothing settles first: the crates are measured from the start of
// their fall.
void fallingCrates(benchmark::State& state) {
    Stage stage;
    const Vec2 floor = stage.addFloor(200);
    stage.spawnGrid("crate", 500, 25, floor + Vec2(0, 2), {2.5F, 3});
    stage.measure(state);
    stage.countDrawCalls(state, {floor - Vec2(50, 2), floor + Vec2(50, 50)});
}
KB_SCENE(fallingCrates, 250);

// The simulation row divides the scene's time by the solver's share of the same run.
const bool added = addRows({
    {"start to the first picture of the world, ms", {"firstFrame"}},
    {"500 falling crates: simulation over Box2D's own step", {"fallingCrates"}, Figure{"fallingCrates", "solver"}},
    {"500 falling crates: draw calls", {"fallingCrates", "draw_calls"}},
});

}  // namespace
}  // namespace kb
