// What characters cost in memory, and whether they give it all back. Nothing here draws.

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "scenes.h"
#include "stage.h"
#include "summary.h"

namespace kb {
namespace {

constexpr double megabyte = 1024 * 1024;

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
}

double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / megabyte;
}

/// Each iteration spawns a hundred, wounds them with a row of explosions in the air, and clears the world.
void spawnAndClear(benchmark::State& state) {
    constexpr std::size_t warmRound = 4;  // By now every picture and pool that a round needs is there.
    Stage stage;
    std::vector<double> resident, heap;
    while (state.KeepRunning()) {
        const std::vector<Ref<Object>> crowd = stage.lineUp(mixedCreatures(), 100);
        stage.settle(0.2F);
        for (std::size_t i = 0; i < crowd.size(); i += 3) stage.spawn("explosion_small", crowd[i]->position() + 1.F);
        stage.settle(0.5F);
        resident.push_back(residentMegabytes());
        stage.clear();
        stage.settle(5);
        heap.push_back(heapMegabytes());
    }
    state.counters["resident"] = std::ranges::max(resident);
    state.counters["resident_growth"] = resident.back() / resident[warmRound];
    state.counters["heap_growth"] = heap.back() / heap[warmRound];
}

/// What thirty add to the heap. Each part of a human has a copy of the whole skin sheet.
void weighThirty(benchmark::State& state, const std::string& kind) {
    Stage stage;
    stage.addGround(160);
    stage.settle(5);
    const double before = heapMegabytes();
    stage.lineUp({kind}, 30);
    stage.measure(state);
    state.counters["megabytes"] = heapMegabytes() - before;
}

}  // namespace

void addMemoryScenes(Summary& summary) {
    Summary::addScene("spawnAndClear", 50, spawnAndClear);
    Summary::addScene("thirtyHumans", 100, [](auto& state) { weighThirty(state, "human"); });
    Summary::addScene("thirtyAliens", 100, [](auto& state) { weighThirty(state, "alien"); });

    summary.addRow({"100 wounded characters: resident MB, without drawing", {"spawnAndClear", "resident"}, {}, 200});
    summary.addRow(
        {"  after 50 rounds of spawn and clear, over after 5", {"spawnAndClear", "resident_growth"}, {}, 1.05});
    summary.addRow(
        {"  the same for the heap in use once they are cleared", {"spawnAndClear", "heap_growth"}, {}, 1.05});
    summary.addRow(
        {"30 humans over 30 aliens: memory", {"thirtyHumans", "megabytes"}, Figure{"thirtyAliens", "megabytes"}, 2});
}

}  // namespace kb
