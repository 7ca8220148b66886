/*
 * Edits tile maps by pointer or at random. The eraser and the brush run each frame, act only while
 * the primary input is held and off the UI, and play their stroke sound after a change.
 * `randomgen` does its work once, at the start.
 */
#include "world/terrain/tile_tools.h"

#include "bodies/shared/world_holders.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "platform/ui/ui.h"
#include "world/terrain/terrain.h"

namespace kb {
namespace {

void playStroke(const Component& tool) {
    if (const auto sound = tool.get<AudioSource>()) sound->play();
}

}  // namespace

void YYYY::describe(Type<YYYY>& type) {
    type.field("layer", &YYYY::layer);
}

void YYYY::onFrame() {
    if (!input().primary().held || engine().ui().isPointerOver()) return;
    const Vec2 point = camera().pointer();
    const auto collider = physics().overlapPoint(point, layer);
    // Null both when nothing lies under the pointer and when the collider found isn't terrain.
    const auto terrain = collider ? collider->get<tilemapexp>() : nullptr;
    if (!terrain) return;
    terrain->tile(point);
    playStroke(*this);
}

void drowtiles::describe(Type<drowtiles>& type) {
    type.field("_tile", &drowtiles::_tile).field("_tilemap", &drowtiles::_tilemap);
}

void drowtiles::onStart() {
    // A scene with this brush needs an object named "world" that carries a `destroytrach`, since
    // `onFrame` reads its `drag` flag.
    world_ = find("world")->get<destroytrach>();
}

void drowtiles::onFrame() {
    const auto touches = input().touches();
    // The touch list only decides whether to paint; the cell itself comes from the camera's
    // pointer.
    if (touches.empty() || engine().ui().isOver(touches.front().finger)) return;
    if (world_->drag || !input().primary().held) return;
    const Int2 cell = _tilemap->cellAt(camera().pointer());
    // Without this, a finger resting on one cell would lay the same tile and start the sound again
    // on each frame.
    if (_tilemap->tile(cell) == _tile) return;
    _tilemap->setTile(cell, _tile);
    playStroke(*this);
}

void randomgen::describe(Type<randomgen>& type) {
    type.field("tilemap", &randomgen::tilemap).field("levelTiles", &randomgen::levelTiles);
    type.field("width", &randomgen::width, 0, 1000).field("height", &randomgen::height, 0, 1000);
}

void randomgen::onStart() {
    // A width of 10 fills columns 0 to 9; a width or height of 0 leaves the map as it is.
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) tilemap->setTile({column, row}, random().pick(levelTiles));
    }
}

}  // namespace kb
