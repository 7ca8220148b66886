/*
 * Turns a count of cells across the screen into a grid's cell size in canvas points.
 */
#include "controls/interface/cell_sizers.h"

#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/type.h"
#include "platform/ui/rect.h"

namespace kb {

void CellSizer::describe(Type<CellSizer>& type) {
    type.field("r", &CellSizer::r).field("x", &CellSizer::x);
}

void CellSizer::resize(float widthOverHeight) {
    if (x <= 0) return;
    // On a screen 1920 pixels wide an `x` of 8 gives 240 pixels, or 120 points at 2 pixels a
    // point.
    const float pixels = static_cast<float>(engine().graphics().screenSize().x) / x;
    const auto canvas = r->above<Canvas>();
    r->cellSize = Vec2(widthOverHeight, 1) * pixels / (canvas ? canvas->pixelsPerPoint() : 1);
}

void slidersiz::describe(Type<slidersiz>& type) {
    type.base<CellSizer>().field("edit", &slidersiz::edit);
}

}  // namespace kb
