// How long the player waits for the world.

#include <chrono>

#include "scenes.h"
#include "stage.h"
#include "summary.h"

#include "platform/graphics/graphics.h"

namespace kb {
namespace {

/// In real time, since other threads and the graphics driver do some of the work. Reading the picture waits for both.
void firstFrame(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    std::optional<Stage> stage;
    while (state.KeepRunning()) {
        const auto start = Stopwatch::now();
        stage.emplace().graphics().screenshot();
        state.counters["seconds"] = std::chrono::duration<double>(Stopwatch::now() - start).count();
    }
}

}  // namespace

void addStartScenes(Summary& summary) {
    Summary::addScene("firstFrame", 1, firstFrame);
    summary.addRow({"start to the first frame of the world: seconds", {"firstFrame", "seconds"}, {}, 1});
}

}  // namespace kb
