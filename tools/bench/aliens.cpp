// What aliens cost: a crowd that keeps its balance, and a wound.

#include "stage.h"
#include "summary.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"

namespace kb {
namespace {

// The crowd settles before measuring, so the drop after spawning is not part of the cost. The area
// for draw calls is 410 wide and takes in the row of aliens, 4 apart.
void standingAliens(benchmark::State& state) {
    Stage stage;
    const Vec2 floor = stage.addFloor(420);
    stage.spawnGrid("alien", 100, 100, floor + Vec2(0, 3.2F), {4, 0});
    stage.settle(3);
    stage.measure(state);
    stage.countDrawCalls(state, {floor - Vec2(205, 2), floor + Vec2(205, 8)});
}
KB_SCENE(standingAliens, 250);

/// Paints the same disc again and again into a part with a square texture.
void paintWounds(benchmark::State& state, int side) {
    Stage stage;
    const Ref<Aline> alien = stage.spawn("alien", {0, 3.2F})->get<Aline>();
    const TexturePtr sheet = Texture::create(side, side);
    sheet->write(sheet->region(), std::vector(static_cast<std::size_t>(side) * side, Texel{90, 200, 60, 255}));
    alien->_blod = alien->_bons = sheet;

    AlineParts& part = *alien->_alinpart.front();
    // The part covers the whole sheet, so side alone sets how many texels it has.
    part.x = part.y = 0;
    part.w = part.h = side;
    part.uploadtextur(sheet);
    part.erSize = 12;
    // The first wound is painted outside the loop, which keeps any work done only once out of the
    // timing.
    part.UpdateTexture({16, 16});
    while (state.KeepRunning()) part.UpdateTexture({16, 16});
}

void woundOnSmallPart(benchmark::State& state) {
    paintWounds(state, 32);
}
KB_SCENE(woundOnSmallPart, 20000);

void woundOnHugePart(benchmark::State& state) {
    paintWounds(state, 1024);
}
KB_SCENE(woundOnHugePart, 20000);

// Initialising this variable adds the rows before main runs. The last row compares parts that
// differ 1024-fold in texels under the same disc, so it shows whether a wound's cost grows with
// the part.
const bool added = addRows({
    {"100 standing aliens: simulation over Box2D's own step",
     {"standingAliens"},
     Figure{"standingAliens", "solver"},
     2},
    {"100 standing aliens: draw calls", {"standingAliens", "draw_calls"}, {}, 60},
    {"a wound on 1024 x 1024 texels over one on 32 x 32", {"woundOnHugePart"}, Figure{"woundOnSmallPart"}, 1.5},
});

}  // namespace
}  // namespace kb
