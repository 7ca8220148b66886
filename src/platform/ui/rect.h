#pragma once

#include "platform/ui/element.h"

namespace kb {

/// The root of a tree of interface elements; it covers the screen. It is measured in points: the screen is scaled so
/// that the `reference` size just fits, which by default makes every screen from 4:3 to the widest 720 points high.
/// Children are drawn in order, after their parents.
class Canvas final : public Component {
public:
    Vec2 reference{960, 720};
    int order = 0;  ///< Higher is in front.

    static void describe(Type<Canvas>& type);

    float pixelsPerPoint() const;

private:
    void onAttach() override;
    void onDetach() override;
};

/// The rectangle of an interface element within its parent's, y up. The object's local scale and angle apply about the
/// pivot; its position is not used. An element without a `Rect` has its parent's. Content may also give `anchor`, which
/// sets both anchors and the pivot, or `fill: margin`, which spans the parent less a margin.
class Rect final : public Element {
public:
    Vec2 anchorMin{0.5F}, anchorMax{0.5F};  ///< Fractions of the parent.
    Vec2 pivot{0.5F};                       ///< Fraction of itself.
    Vec2 offset{0};                         ///< Points from the anchors to the pivot.
    Vec2 size{0};                           ///< Points, added to the span of the anchors.

    static void describe(Type<Rect>& type);

    /// In pixels, as laid out now.
    Bounds screenBounds() const;
    /// A screen point in points from its pivot.
    Vec2 toLocal(Vec2 screen) const;

private:
    Vec2 anchor() const { return pivot; }
    void setAnchor(Vec2 anchor);
    Vec2 margin() const { return -size / 2.F; }
    void fill(Vec2 margin);
};

/// Places the active children of its object in cells, row by row from the top left.
class GridLayout final : public Component {
public:
    Vec2 cellSize{100}, spacing{0}, padding{0};
    int columns = 0;      ///< 0 for as many as fit.
    int rows = 0;         ///< When above 0, it is filled column by column instead.
    bool center = false;  ///< The cells are centred across, not set to the left.
    bool fit = false;     ///< Its rectangle grows to hold the cells: downward, or with `rows` to the right.

    static void describe(Type<GridLayout>& type);

    /// The cell of the active child with that index, when the grid lies in `area`.
    Bounds cell(int index, const Bounds& area) const;
    /// The area, grown to hold the cells.
    Bounds fitted(Bounds area) const;

private:
    int columnsIn(const Bounds& area) const;
    /// Columns and rows that the active children take.
    Int2 shapeIn(const Bounds& area) const;
    Vec2 sizeOf(Int2 shape) const;
};

}  // namespace kb
