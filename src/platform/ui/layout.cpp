/*
 * Works out where elements lie by walking the tree of objects. For a single element, placementOf
 * climbs to its canvas or topmost object and composes the placements on the way back;
 * visitElements goes down from a canvas through the active children. Both take each step with
 * slotOf, which finds a rectangle in the parent's points, and place, which maps it to pixels with
 * turn, scale and scrolling. So they agree, except that buttons are shrunk when visited for
 * drawing.
 */
#include "platform/ui/layout.h"

#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/scene.h"
#include "platform/scene/type_info.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect.h"

namespace kb {
namespace {

template <class T>
const T* as(const Component& component) {
    // The type check is what makes the cast valid; a component of another type gives null.
    return component.typeInfo().is(ComponentKind::of<T>(), component) ? static_cast<const T*>(&component) : nullptr;
}

/// An object with those of its components that have a say in the layout.
struct Node {
    const Object& object;
    const Canvas* canvas = nullptr;
    const Rect* rect = nullptr;
    const GridLayout* grid = nullptr;
    const ScrollList* list = nullptr;
    const Button* button = nullptr;

    // The first component of each kind counts. A canvas or rect counts even when disabled, but a
    // grid, list or button must be enabled.
    explicit Node(const Object& of) : object(of) {
        for (const auto& component : object.components()) {
            if (!canvas) canvas = as<Canvas>(*component);
            if (!rect) rect = as<Rect>(*component);
            if (!component->enabled()) continue;
            if (!grid) grid = as<GridLayout>(*component);
            if (!list) list = as<ScrollList>(*component);
            if (!button) button = as<Button>(*component);
        }
    }
};

/// A rectangle and its pivot, in the parent's points.
struct Slot {
    Bounds area;
    Vec2 pivot;
};

Bounds screenOf(const Object& object) {
    return {Vec2(0), object.scene().engine().graphics().screenSize()};
}

Placement wholeScreen(const Node& node) {
    const Bounds screen = screenOf(node.object);
    const float scale = node.canvas ? node.canvas->pixelsPerPoint() : 1;
    // Points are measured from the middle of the screen: 2000 by 1440 pixels at scale 2 give a box
    // from (-500, -360) to (500, 360).
    const Vec2 half = screen.size() / (2 * scale);
    return {{-half, half}, screen.center(), {scale, 0}, {0, scale}, screen, node.canvas};
}

/// What an element hands down to its children.
Placement inside(const Node& node, Placement placement) {
    if (node.list) {
        // Intersecting with the clip from above makes nested lists narrow it step by step. The
        // clip is an upright pixel box, so a turned list clips to the bounds around it.
        placement.clip = intersection(placement.clip, placement.screenBounds());
        placement.list = node.list;
    }
    return placement;
}

/// `index` counts the active children before this one.
Slot slotOf(const Node& node, int index, const Node& parent, const Bounds& parentBox) {
    const Vec2 pivot = node.rect ? node.rect->pivot : Vec2(0.5F);
    Bounds area = parentBox;
    if (parent.grid) {
        // The cell replaces the child's anchors, offset and size; of its rect only the pivot still
        // counts.
        area = parent.grid->cell(index, parentBox);
    } else if (const Rect* rect = node.rect) {
        const Vec2 corner = parentBox.min + rect->offset;
        // For a parent from -200 to 200 with anchors 0 and 1, size -20, pivot 0.5 and no offset,
        // this gives -190 to 190.
        area = {corner + rect->anchorMin * parentBox.size() - pivot * rect->size,
                corner + rect->anchorMax * parentBox.size() + (1.F - pivot) * rect->size};
    }
    return {node.grid && node.grid->fit ? node.grid->fitted(area) : area, area.min + pivot * area.size()};
}

Placement place(const Node& node, const Slot& slot, const Placement& within) {
    Vec2 pivot = slot.pivot;
    // Scrolling moves the pivot alone. The box is measured from the pivot, so the content and all
    // below it move along.
    if (node.rect && within.list && within.list->content == node.rect)
        pivot += within.list->shift(slot.area, within.box);

    const Pose& pose = node.object.localPose();
    // Dropping z flattens a turn out of the plane: half a turn about the y axis points `right` to
    // the left and so mirrors the element.
    const Vec2 right = pose.rotation * Vec3(pose.scale.x, 0, 0), up = pose.rotation * Vec3(0, pose.scale.y, 0);
    // The copy hands on the clip, the canvas and the nearest list.
    Placement placement = within;
    placement.box = {slot.area.min - slot.pivot, slot.area.max - slot.pivot};
    placement.origin = within.toScreen(pivot);
    placement.xAxis = right.x * within.xAxis + right.y * within.yAxis;
    placement.yAxis = up.x * within.xAxis + up.y * within.yAxis;
    return placement;
}

// Must count as visitTree does, active siblings only, or an element would be reported in another
// cell than it is drawn in.
int indexInGrid(const Node& node, const Node& parent) {
    if (!parent.grid) return 0;
    int index = 0;
    for (const auto& sibling : parent.object.children()) {
        if (sibling.get() == &node.object) break;
        index += sibling->activeSelf();
    }
    return index;
}

Placement placementOf(const Node& node) {
    const Ref<Object> above = node.object.parent();
    if (node.canvas || !above) return wholeScreen(node);
    const Node parent(*above);
    const Placement within = inside(parent, placementOf(parent));
    return place(node, slotOf(node, indexInGrid(node, parent), parent, within.box), within);
}

void shrinkAboutCenter(Placement& placement, float scale) {
    // The pivot nears the centre by the same factor as the axes shrink, so the centre stays put:
    // at 0.9, a pivot 50 pixels away ends up 45 away.
    placement.origin = lerp(placement.toScreen(placement.box.center()), placement.origin, scale);
    placement.xAxis *= scale;
    placement.yAxis *= scale;
}

void visitTree(const Node& node, const Placement& placement, bool inView, Purpose purpose,
               const std::function<void(const Element&, const Placement&)>& visit) {
    // An element out of view is passed over, but the walk goes on, since its children may reach
    // into view.
    if (inView) {
        for (const auto& component : node.object.components())
            if (const Element* element = as<Element>(*component); element && element->enabled())
                visit(*element, placement);
    }

    const Placement within = inside(node, placement);
    if (!hasArea(within.clip)) return;
    int index = 0;
    for (const auto& object : node.object.children()) {
        if (!object->activeSelf()) continue;
        const Node child(*object);
        // The index advances before a nested canvas is skipped, because indexInGrid counts that
        // child as well.
        const Slot slot = slotOf(child, index++, node, within.box);
        if (child.canvas) continue;  // It is visited in its own turn.

        Placement placed = place(child, slot, within);
        const bool childInView = placed.screenBounds().overlaps(placed.clip);
        if (!childInView && node.grid) continue;  // Elsewhere its children may stick out, but a cell holds its own.
        // This comes after the view test and is left out for touches, which meet the button at
        // full size.
        if (child.button && purpose == Purpose::Drawing) shrinkAboutCenter(placed, child.button->drawnScale());
        visitTree(child, placed, childInView, purpose, visit);
    }
}

}  // namespace

Vec2 Placement::toLocal(Vec2 screen) const {
    // Solves for the two axis shares by cross products. With axes (2, 0) and (0, 2) and origin
    // (100, 100), the pixel (110, 120) gives (20, 40) / 4 = (5, 10).
    const float area = cross(xAxis, yAxis);
    return area == 0 ? Vec2(0) : Vec2(cross(screen - origin, yAxis), cross(xAxis, screen - origin)) / area;
}

Quad Placement::quad(const Bounds& local) const {
    return {toScreen(local.min), local.size().x * xAxis, local.size().y * yAxis};
}

Bounds Placement::screenBounds() const {
    const Vec2 center = toScreen(box.center());
    // Adding the absolute extents of both axes gives the upright box around a turned or mirrored
    // one.
    const Vec2 half = (glm::abs(box.size().x * xAxis) + glm::abs(box.size().y * yAxis)) / 2.F;
    return {center - half, center + half};
}

bool Placement::shows(Vec2 screen) const {
    // The test for flat axes is needed because toLocal then returns zero, which a box around its
    // pivot would contain.
    return clip.contains(screen) && cross(xAxis, yAxis) != 0 && box.contains(toLocal(screen));
}

Placement placementOf(const Object& element) {
    return placementOf(Node(element));
}

std::pair<Bounds, Bounds> restingPlaceOf(const Object& content) {
    if (!content.parent()) return {};
    const Node node(content), parent(*content.parent());
    const Bounds view = placementOf(parent).box;
    // Stopping at the slot, before place, leaves the scroll out, so a list can measure its range
    // from this while it is scrolled.
    return {slotOf(node, indexInGrid(node, parent), parent, view).area, view};
}

void visitElements(const Canvas& canvas, Purpose purpose,
                   const std::function<void(const Element&, const Placement&)>& visit) {
    const Node root(canvas.object());
    visitTree(root, wholeScreen(root), true, purpose, visit);
}

}  // namespace kb
