// What violence costs: a long fight, a crater, and wounds.

#include "scenes.h"
#include "stage.h"
#include "summary.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/shared/object_marker.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/tile_map.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"

namespace kb {
namespace {

/// Somewhere on a creature, or where it stood if nothing is left of it.
Vec2 spotOn(const Ref<Object>& creature, Vec2 otherwise, Random& random) {
    const auto bodies = creature ? creature->allUnder<Body>() : std::vector<Ref<Body>>();
    return bodies.empty() ? otherwise : random.pick(bodies)->position();
}

/// Four guns hover over the crowd and fire as fast as they can, each at a new victim every second, and every second
/// something explodes beside another. Nothing has been used before, so the first of everything is timed too.
void battle(benchmark::State& state, bool drawn) {
    constexpr int framesInASecond = 50;
    const std::array blasts{"explosion_small", "explosion", "explosion_small", "explosion", "explosion_large"};
    Stage stage;
    const std::vector<Ref<Object>> crowd = stage.lineUp(mixedCreatures(), 30);
    const Vec2 middle = stage.addGround(0);
    std::vector<Ref<Object>> guns;
    for (const char* name : {"smg", "rifle", "shotgun", "pistol"}) {
        guns.push_back(stage.spawn(name, middle + Vec2(0, 20)));
        guns.back()->get<Body>()->setType(BodyType::Static);
    }
    stage.settle(2);
    stage.show({middle - Vec2(60, 10), middle + Vec2(60, 20)});
    if (drawn) stage.graphics().draw();

    int frame = 0;
    Random random(1);
    const auto victim = [&] { return spotOn(random.pick(crowd), middle, random); };
    stage.measure(state, [&] {
        if (frame % framesInASecond == 0) {
            for (const Ref<Object>& gun : guns) {
                gun->setPosition(victim() + Vec2(-6, 6));
                gun->setAngle(-45);
            }
            stage.spawn(blasts[frame / framesInASecond % blasts.size()], victim() + Vec2(1, 0));
        }
        for (const Ref<Object>& gun : guns) gun->get<OBJECTS>()->One();
        if (drawn) stage.graphics().draw();
        ++frame;
    });
}

template <class Visit>
void forEachTile(const TileMap& map, Visit visit) {
    constexpr int side = TileMap::chunkSize;
    for (const Int2& chunk : map.chunks()) {
        for (int i = 0; i < side * side; ++i) {
            const Int2 cell = chunk * side + Int2(i % side, i / side);
            if (const TileMap::Tile tile = map.tile(cell)) visit(cell, tile);
        }
    }
}

/// A world whose map is copied so many times side by side, for the largest explosion on its lawn.
class CraterSite {
public:
    explicit CraterSite(int copies) : earth_(*stage_.scene().find("terrain")->get<TileMap>()) {
        constexpr int mapWidth = 512;  // Cells.
        for (const Ref<TileMap>& map : stage_.scene().all<TileMap>()) {
            forEachTile(*map, [&](Int2 cell, TileMap::Tile tile) {
                for (int i = 1; i < copies; ++i) map->setTile(cell + Int2(i * mapWidth, 0), tile);
            });
        }
        forEachTile(earth_, [&](Int2 cell, TileMap::Tile tile) {
            if (std::abs(cell.x) < 60) lawn_.emplace_back(cell, tile);
        });
    }

    /// Fills the lawn again and lets all come to rest.
    void mend() {
        for (const auto& [cell, tile] : lawn_) earth_.setTile(cell, tile);
        stage_.settle(4);
        before_ = earth_.tileCount();
    }
    /// Until its crater is dug and solid.
    void blast() {
        stage_.spawn("explosion_large", {0, 0.2F});
        stage_.settle(0.1F);
    }
    int dug() const { return before_ - earth_.tileCount(); }

private:
    Stage stage_;
    TileMap& earth_;
    std::vector<std::pair<Int2, TileMap::Tile>> lawn_;
    int before_ = 0;
};

/// The same blast on the lawn of the world and on that of a world 16 times as wide, in turn.
void craters(benchmark::State& state) {
    CraterSite lawn(1), huge(16);
    timeInTurn(state, {{"lawn", [&] { lawn.blast(); }}, {"huge", [&] { huge.blast(); }}}, [&] {
        lawn.mend();
        huge.mend();
    });
    state.counters["cells"] = lawn.dug();
}

void woundedCrowd(benchmark::State& state) {
    Stage stage;
    const std::vector<Ref<Object>> crowd = stage.lineUp(mixedCreatures(), 100);
    stage.settle(1);
    for (const Ref<Object>& creature : crowd) stage.spawn("explosion_small", creature->position() + Vec2(1.5F, 0));
    stage.settle(0.3F);
    stage.countDrawCalls(state);
    stage.measure(state, [&] { stage.graphics().draw(); });
}

/// The first part of a new alien, with square textures of so many texels a side.
AlineParts& partWithTexture(Stage& stage, Vec2 place, int side) {
    const Ref<Aline> alien = stage.spawn("alien", place)->get<Aline>();
    const TexturePtr sheet = Texture::create(side, side);
    sheet->write(sheet->region(), std::vector(static_cast<std::size_t>(side) * side, Texel{90, 200, 60, 255}));
    alien->_blod = alien->_bons = sheet;

    AlineParts& part = *alien->_alinpart.front();
    part.x = part.y = 0;
    part.w = part.h = side;
    part.uploadtextur(sheet);
    part.erSize = 12;
    return part;
}

/// Paints the same disc again and again into a part with a small texture and one with a huge one, in turn.
void paintWounds(benchmark::State& state) {
    Stage stage;
    AlineParts& small = partWithTexture(stage, {-3, 3.2F}, 32);
    AlineParts& huge = partWithTexture(stage, {3, 3.2F}, 1024);
    for (AlineParts* part : {&small, &huge}) part->UpdateTexture({16, 16});
    const auto paint = [](AlineParts& part) { return [&part] { part.UpdateTexture({16, 16}); }; };
    timeInTurn(state, {{"small", paint(small)}, {"huge", paint(huge)}});
}

}  // namespace

void addDamageScenes(Summary& summary) {
    Summary::addScene("battle", 1500, [](auto& state) { battle(state, false); });
    Summary::addScene("battleDrawn", 1500, [](auto& state) { battle(state, true); });
    Summary::addScene("craters", 100, craters);
    Summary::addScene("woundedCrowd", 25, woundedCrowd);
    Summary::addScene("wounds", 20000, paintWounds);

    summary.addRow({"30 mixed creatures, shot and blown up for 30 s: 99th percentile over median",
                    {"battle", "p99"},
                    Figure{"battle", "median"},
                    3});
    summary.addRow({"  the same with drawing", {"battleDrawn", "p99"}, Figure{"battleDrawn", "median"}, 3});
    summary.addRow(
        {"the largest blast, on a map 16 times larger", {"craters", "huge"}, Figure{"craters", "lawn"}, 1.2});
    summary.addRow({"100 wounded characters and the interface: draw calls", {"woundedCrowd", "draw_calls"}, {}, 60});
    summary.addRow(
        {"a wound on 1024 x 1024 texels over one on 32 x 32", {"wounds", "huge"}, Figure{"wounds", "small"}, 1.5});
}

}  // namespace kb
