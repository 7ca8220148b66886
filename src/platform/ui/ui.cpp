/*
 * Finds the interface element under a screen point, and turns touches, the wheel and the pointer
 * into gestures, scrolling and hover notifications. Hit tests go through elementAt, which visits
 * the canvases from back to front, the order in which draw paints them, so the last match is the
 * topmost. An update first moves the gestures, then turns the wheel, then compares the hovered
 * objects with those of the update before. Gestures are kept by finger, and both the questions
 * about fingers and the withdrawal of an element read that same map.
 */
#include "platform/ui/ui.h"

#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/hooks.h"
#include "platform/ui/controls.h"
#include "platform/ui/gesture.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"

namespace kb {
namespace {

constexpr float pointsPerNotch = 90;

bool has(const std::vector<Ref<Object>>& objects, const Ref<Object>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Two negative sides would multiply to a positive area, so a box without area must count as 0.
float areaOf(const Bounds& bounds) {
    return hasArea(bounds) ? bounds.size().x * bounds.size().y : 0;
}

/// Drops those that lie wholly within another, such as the buttons on a panel.
void keepOutermost(std::vector<Bounds>& all) {
    const auto inside = [](const Bounds& a, const Bounds& b) {
        return glm::all(glm::greaterThanEqual(a.min, b.min)) && glm::all(glm::lessThanEqual(a.max, b.max));
    };
    std::vector<Bounds> kept;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Of two equal boxes each lies inside the other, so the index decides: the earlier one
        // stays and the later one goes. Without that test both would be dropped.
        bool within = false;
        for (std::size_t j = 0; j < all.size() && !within; ++j)
            within = j != i && inside(all[i], all[j]) && (!inside(all[j], all[i]) || j < i);
        if (!within) kept.push_back(all[i]);
    }
    all = std::move(kept);
}

/// Where a box may go along one axis: where it is, against either side of the screen, or against either side of an
/// obstacle; each kept on the screen.
std::vector<float> placesAlong(int axis, const Bounds& box, const Bounds& screen,
                               const std::vector<Bounds>& obstacles) {
    const float length = box.size()[axis], lowest = screen.min[axis];
    // The largest minimum that keeps the whole box on the screen: on a screen from 0 to 100, a box
    // of length 30 may start at 70 at most. A box of length 120 would give -20, which is raised to
    // 0 so that the clamp below has a valid range.
    const float highest = std::max(lowest, screen.max[axis] - length);
    std::vector<float> places{box.min[axis], lowest, highest};
    for (const Bounds& obstacle : obstacles) {
        // Places are minimums of the box. With a length of 30 and an obstacle from 40 to 60, the
        // box fits before it at 10 and after it at 60.
        places.push_back(obstacle.min[axis] - length);
        places.push_back(obstacle.max[axis]);
    }
    for (float& place : places) place = std::clamp(place, lowest, highest);
    return places;
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine) {}

Ui::~Ui() = default;

bool Ui::isOver(int finger) const {
    // A finger whose press made a gesture still counts after it slides off the interface. Touches
    // made by the wheel never count, and neither does a finger that has no touch in this frame.
    for (const Touch& touch : engine_.input().touches())
        if (touch.finger == finger) return !touch.fromWheel && (gestures_.contains(finger) || covers(touch.position));
    return false;
}

bool Ui::isPointerOver() const {
    const Input& input = engine_.input();
    // The primary pointer shares its gesture with finger 0.
    return input.pointing() && (gestures_.contains(0) || covers(input.pointer()));
}

bool Ui::covers(Vec2 screen) const {
    return static_cast<bool>(elementAt(screen));
}

Ref<Object> Ui::elementAt(Vec2 screen) const {
    Object* topmost = nullptr;
    for (const auto& canvas : backToFront()) {
        visitElements(*canvas, Purpose::Touching, [&](const Element& element, const Placement& placement) {
            // Later visits overwrite earlier ones, so this must not stop at the first match.
            if (element.takesTouches() && placement.shows(screen)) topmost = &element.object();
        });
    }
    return topmost;
}

std::optional<Bounds> Ui::screenBounds(const Object& element) const {
    const Placement placement = placementOf(element);
    return placement.canvas ? std::optional(placement.screenBounds()) : std::nullopt;
}

std::optional<Bounds> Ui::visibleBounds(const Object& element) const {
    const Placement placement = placementOf(element);
    const Bounds visible = intersection(placement.screenBounds(), placement.clip);
    if (!element.active() || !placement.canvas || !placement.canvas->running() || !hasArea(visible)) return {};
    return visible;
}

std::optional<Vec2> Ui::touchPoint(const Object& element) const {
    const auto visible = visibleBounds(element);
    if (!visible) return {};
    const Ref<Object> self = const_cast<Object*>(&element);
    // Tries nine points, the centre first. In a visible box of 100 by 50 these are (50, 25), (20,
    // 25) and (80, 25), then the same three at heights 10 and 40, each measured from the box's
    // minimum.
    for (const float y : {0.5F, 0.2F, 0.8F}) {
        for (const float x : {0.5F, 0.2F, 0.8F}) {
            const Vec2 point = visible->min + Vec2(x, y) * visible->size();
            // A label takes no touches itself, and is pressed through what it lies on.
            if (const auto hit = elementAt(point); hit && (hit->isWithin(self) || self->isWithin(hit))) return point;
        }
    }
    return {};
}

void Ui::scrollTo(const Object& element) {
    // A list on the element itself is skipped, since only the lists around it can bring it into
    // view.
    for (const auto& list : element.allAbove<ScrollList>())
        if (&list->object() != &element) list->reveal(element);
}

// Tries a small set of places and takes the one that covers least, then the nearest. The list of
// obstacles is a copy that grows here; those passed in are used as they are, and only the elements
// found here are widened by the margin.
Vec2 Ui::wayClear(const Object& element, float margin, std::vector<Bounds> obstacles) const {
    const Bounds box = placementOf(element).screenBounds();
    const Ref<Object> self = const_cast<Object*>(&element);
    for (const auto& canvas : backToFront()) {
        visitElements(*canvas, Purpose::Touching, [&](const Element& other, const Placement& placement) {
            // Its own children move with it and its parents hold it, so neither can be something
            // to avoid.
            if (!other.takesTouches() || other.object().isWithin(self) || self->isWithin(&other.object())) return;
            const Bounds shown = intersection(placement.screenBounds(), placement.clip);
            if (hasArea(shown)) obstacles.push_back({shown.min - margin, shown.max + margin});
        });
    }
    // A button on a panel would otherwise count its area twice, and each further obstacle adds two
    // places on both axes: two obstacles already make 7 by 7 places.
    keepOutermost(obstacles);

    const Bounds screen{Vec2(0), engine_.graphics().screenSize()};
    // In the nearest clear place, each axis either stays where it is or has the box touching an
    // edge, so these candidates are enough to find it.
    const auto xs = placesAlong(0, box, screen, obstacles), ys = placesAlong(1, box, screen, obstacles);
    Vec2 best = glm::clamp(box.min, screen.min, glm::max(screen.min, screen.max - box.size())) - box.min;
    std::pair bestCost(infinity, infinity);
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 move = Vec2(x, y) - box.min;
            const float way = glm::dot(move, move);
            if (bestCost.first == 0 && way >= bestCost.second) continue;  // A clear place no further has been found.
            const Bounds moved{box.min + move, box.max + move};
            float covered = 0;
            for (const Bounds& obstacle : obstacles) covered += areaOf(intersection(moved, obstacle));
            // Pairs compare by covered area first and by squared distance second, so (0, 900)
            // beats (50, 4): a clear place 30 pixels away wins over a partly covered one 2 pixels
            // away.
            const std::pair cost(covered, way);
            if (cost < bestCost) {
                best = move;
                bestCost = cost;
            }
        }
    }
    return best;
}

void Ui::update() {
    followFingers();
    turnWheel();
    hover();
}

void Ui::draw(Painter& painter) {
    const ScrollList* clippedBy = nullptr;
    for (const auto& canvas : backToFront()) {
        visitElements(*canvas, Purpose::Drawing, [&](const Element& element, const Placement& placement) {
            // The clip changes only when the list differs from that of the element drawn before,
            // not for each element.
            if (std::exchange(clippedBy, placement.list) != placement.list)
                painter.clip(placement.list ? std::optional(placement.clip) : std::nullopt);
            element.draw(painter, placement);
        });
    }
    // The last list's clip would otherwise stay on the painter after this call.
    if (clippedBy) painter.clip(std::nullopt);
}

std::vector<Ref<Canvas>> Ui::backToFront() const {
    auto canvases = canvases_;
    // Empty references must go before the sort, which reads the order of each canvas. The sort is
    // stable, so canvases of equal order keep their sequence in the list.
    std::erase(canvases, Ref<Canvas>());
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return canvases;
}

void Ui::withdraw(const Object& element) {
    // Gestures are cancelled but not erased here, so the map keeps its entries during the loop.
    for (const auto& [finger, gesture] : gestures_)
        if (gesture->holds(element)) gesture->cancel();
}

void Ui::followFingers() {
    // A lifted gesture stays until the next update, so that isOver still claims the finger in the
    // frame of its release.
    std::erase_if(gestures_, [](const auto& entry) { return entry.second->lifted; });

    for (const Touch& touch : engine_.input().touches()) {
        if (touch.fromWheel) continue;
        if (touch.began()) {
            // A press that meets no element makes no gesture, so that finger stays ignored even if
            // it later slides onto one.
            if (const auto touched = elementAt(touch.position)) {
                auto& gesture = gestures_[touch.finger];
                // Stored in the map before the press, so that withdraw and isOver already see it
                // while press runs.
                gesture = std::make_unique<Gesture>(touched, Pointer{touch.finger, touch.position});
                gesture->press();
            }
        } else if (const auto found = gestures_.find(touch.finger); found != gestures_.end()) {
            Gesture& gesture = *found->second;
            gesture.lifted = touch.over();
            if (touch.phase == Touch::Phase::Cancelled) gesture.cancel();
            // The final position is passed on before the release, so the gesture has its whole
            // path when it ends.
            gesture.move(touch.position);
            if (touch.ended()) gesture.release(elementAt(touch.position));
        }
    }
}

void Ui::turnWheel() {
    const Input& input = engine_.input();
    const auto element = input.wheel() != 0 ? elementAt(input.pointer()) : nullptr;
    // The nearest list above the element turns; a wheel value of 1 becomes -90 points.
    if (const auto list = element ? element->above<ScrollList>() : nullptr; list && list->running())
        list->turn(-input.wheel() * pointsPerNotch);
}

void Ui::hover() {
    // The new set is in place before anything is notified, and exits go out before enters. When
    // the pointer goes from one button to another on the same panel, the first gets an exit and
    // the second an enter, while the panel, being in both sets, gets neither.
    const auto before = std::exchange(hovered_, pointedAt());
    for (const auto& object : before)
        if (object && !has(hovered_, object)) object->notify(Hooks::pointerExit);
    for (const auto& object : hovered_)
        if (object && !has(before, object)) object->notify(Hooks::pointerEnter);
}

std::vector<Ref<Object>> Ui::pointedAt() const {
    const Input& input = engine_.input();
    std::vector<Ref<Object>> objects;
    if (!input.pointing()) return objects;

    for (auto element = elementAt(input.pointer()); element; element = element->parent()) objects.push_back(element);
    // Colliders are looked up only when no element lies under the pointer, so the interface
    // shields the world behind it.
    if (const auto camera = engine_.graphics().mainCamera(); camera && objects.empty()) {
        if (const auto collider = engine_.physics().overlapPoint(camera->toWorld(input.pointer())))
            objects.emplace_back(&collider->object());
    }
    return objects;
}

}  // namespace kb
