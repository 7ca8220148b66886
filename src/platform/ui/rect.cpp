/*
 * Holds the measures that the layout builds on: the canvas scale, the anchors of a rect and the
 * cells of a grid. A rect stores no result and asks the layout at each call. The grid derives its
 * shape from the number of active children, so showing or hiding one moves those after it. A
 * canvas is listed with the interface from attach to detach.
 */
#include "platform/ui/rect.h"

#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/type.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"

namespace kb {

void Canvas::describe(Type<Canvas>& type) {
    type.field("reference", &Canvas::reference).field("order", &Canvas::order);
}

float Canvas::pixelsPerPoint() const {
    // A 1920 by 1080 screen with reference 960 by 720 fits 2 and 1.5 times; the smaller wins,
    // giving 1280 by 720 points. The floors of 1 rule out a zero scale or divisor.
    const Vec2 fit = Vec2(glm::max(engine().graphics().screenSize(), 1)) / glm::max(reference, 1.F);
    return std::min(fit.x, fit.y);
}

void Canvas::onAttach() {
    engine().ui().canvases_.emplace_back(this);
}

void Canvas::onDetach() {
    std::erase(engine().ui().canvases_, this);
}

void Rect::describe(Type<Rect>& type) {
    // The two shorthands come first, so that in a copy the fields overwrite what they set.
    type.property("anchor", &Rect::anchor, &Rect::setAnchor)
        .property("fill", &Rect::margin, &Rect::fill)
        .field("anchorMin", &Rect::anchorMin)
        .field("anchorMax", &Rect::anchorMax)
        .field("pivot", &Rect::pivot)
        .field("offset", &Rect::offset)
        .field("size", &Rect::size);
}

Bounds Rect::screenBounds() const {
    return placementOf(object()).screenBounds();
}

Vec2 Rect::toLocal(Vec2 screen) const {
    return placementOf(object()).toLocal(screen);
}

void Rect::setAnchor(Vec2 anchor) {
    // With the pivot set too, anchor (1, 1) lays the element's top right corner on its parent's.
    anchorMin = anchorMax = pivot = anchor;
}

void Rect::fill(Vec2 margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    pivot = Vec2(0.5F);
    // Size is added to the anchors' span, so a margin of 10 becomes -20, or 10 less on each side.
    // The offset is left as it was.
    size = -2.F * margin;
}

void GridLayout::describe(Type<GridLayout>& type) {
    type.field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("padding", &GridLayout::padding)
        .field("columns", &GridLayout::columns, 0, 1000)
        .field("rows", &GridLayout::rows, 0, 1000)
        .field("center", &GridLayout::center)
        .field("fit", &GridLayout::fit);
}

Bounds GridLayout::cell(int index, const Bounds& area) const {
    const int across = columnsIn(area);
    // Index 5 falls in column 2, row 1 with three columns, but in column 1, row 2 with three rows.
    const Vec2 place = rows > 0 ? Vec2(index / rows, index % rows) : Vec2(index % across, index / across);
    Vec2 inset = padding + place * (cellSize + spacing);
    if (center) inset.x += (area.size().x - sizeOf(shapeIn(area)).x) / 2;
    // Since y points up, rows are counted down from the top edge.
    const Vec2 corner(area.min.x + inset.x, area.max.y - inset.y - cellSize.y);
    return {corner, corner + cellSize};
}

Bounds GridLayout::fitted(Bounds area) const {
    // Growth goes in the direction that does not affect how many cells fill a line, so the top
    // left corner and the cells' order stay.
    const Vec2 needed = sizeOf(shapeIn(area));
    if (rows > 0) {
        area.max.x = std::max(area.max.x, area.min.x + needed.x);
    } else {
        area.min.y = std::min(area.min.y, area.max.y - needed.y);
    }
    return area;
}

int GridLayout::columnsIn(const Bounds& area) const {
    if (columns > 0) return columns;
    constexpr float rounding = 0.001F, most = 1e4F;
    // A line has one gap fewer than cells, hence the extra spacing: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing that third
    // column.
    const float room = (area.size().x - 2 * padding.x + spacing.x) / (cellSize.x + spacing.x) + rounding;
    return room >= 1 ? static_cast<int>(std::min(room, most)) : 1;
}

Int2 GridLayout::shapeIn(const Bounds& area) const {
    const int count = static_cast<int>(std::ranges::count_if(object().children(), &Object::activeSelf));
    const int line = rows > 0 ? rows : columnsIn(area);
    // Seven children in lines of three take (7 - 1) / 3 + 1 = 3 lines.
    const Int2 shape(std::min(count, line), count > 0 ? (count - 1) / line + 1 : 0);
    return rows > 0 ? Int2(shape.y, shape.x) : shape;
}

Vec2 GridLayout::sizeOf(Int2 shape) const {
    // The floor of 0 keeps an empty grid from counting minus one gap.
    return 2.F * padding + Vec2(shape) * cellSize + Vec2(glm::max(shape - 1, 0)) * spacing;
}

}  // namespace kb
