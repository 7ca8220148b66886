// What humans cost in memory, though each of their parts has a copy of the whole skin sheet.

#include <malloc.h>

#include "stage.h"
#include "summary.h"

namespace kb {
namespace {

double heapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Leaves the counter "kilobytes": what thirty add to the heap, their pictures included, once they have been drawn.
void weighCrowd(benchmark::State& state, const std::string& name) {
    Stage stage;
    const Vec2 floor = stage.addFloor(140);
    const Bounds area{floor - Vec2(65, 2), floor + Vec2(65, 8)};
    stage.countDrawCalls(state, area);
    const double before = heapKilobytes();

    stage.spawnGrid(name, 30, 30, floor + Vec2(0, 3.2F), {4, 0});
    stage.settle(2);
    stage.measure(state);
    stage.countDrawCalls(state, area);
    state.counters["kilobytes"] = heapKilobytes() - before;
}

void thirtyHumans(benchmark::State& state) {
    weighCrowd(state, "human");
}
KB_SCENE(thirtyHumans, 100);

void thirtyAliens(benchmark::State& state) {
    weighCrowd(state, "alien");
}
KB_SCENE(thirtyAliens, 100);

const bool added = addRows({
    {"30 unhurt humans over 30 aliens: memory", {"thirtyHumans", "kilobytes"}, Figure{"thirtyAliens", "kilobytes"}, 2},
});

}  // namespace
}  // namespace kb
