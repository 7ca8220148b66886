/*
 * Turns strokes and taps into connectors, rods and removals. The stroke tools share one cycle:
 * `strokeBegins` records the start, `strokeEnds` reports the lift, and the late frame draws the
 * preview or drops the stroke. Between these, a tool keeps the body found at the start, and looks
 * for the second one only at the lift. Removal needs no stroke and acts on the press itself.
 */
#include "controls/joints/joint_tools.h"

#include "bodies/shared/world_holders.h"
#include "controls/joints/connector_line.h"
#include "controls/joints/connectors.h"
#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

// A radius of zero tests the exact point instead of a circle.
Ref<Collider> colliderAt(Physics& physics, Vec2 point, float radius, LayerMask mask) {
    return radius > 0 ? physics.overlapCircle(point, radius, mask) : physics.overlapPoint(point, mask);
}

Ref<Body> bodyAt(Physics& physics, Vec2 point, float radius, LayerMask mask) {
    const auto hit = colliderAt(physics, point, radius, mask);
    // The collider may sit on a child of the object that has the body, hence the search upwards.
    return hit ? hit->above<Body>() : nullptr;
}

}  // namespace

void StrokeTool::describe(Type<StrokeTool>& type) {
    type.field("preview", &StrokeTool::preview);
}

bool StrokeTool::strokeBegins() {
    if (!input().primary().down || engine().ui().isPointerOver()) return false;
    // A set `start_` is what marks a stroke as under way, so a press on the interface can never
    // lead to an end.
    start_ = camera().pointer();
    return true;
}

bool StrokeTool::strokeEnds() const {
    const auto touches = input().touches();
    return start_ && !touches.empty() && touches.front().finger == 0 && touches.front().ended();
}

void StrokeTool::onEnable() {
    engine().shared<SandboxState>().jont = true;
}

void StrokeTool::onLateFrame() {
    // Waits for the late frame, so that `strokeEnds` still finds `start_` in the frame in which
    // the finger lifts.
    if (!input().primary().held) dropStroke();
    if (start_ && preview) preview->lay(*start_, camera().pointer());
}

void StrokeTool::dropStroke() {
    // The exchange clears the start and tells whether there was one, so the preview is hidden once
    // and not in every idle frame.
    if (std::exchange(start_, {}) && preview) preview->hide();
}

void beldingmanaged::describe(Type<beldingmanaged>& type) {
    using T = beldingmanaged;
    type.base<StrokeTool>().field("fix", &T::fix).field("spring", &T::spring).field("hing", &T::hing);
    type.field("layer", &T::layer).field("fixbool", &T::fixbool).field("sprbool", &T::sprbool);
    type.field("pA", &T::pA).field("pB", &T::pB).field("rbA", &T::rbA).field("rbB", &T::rbB);
    type.method("springjoint", &T::springjoint).method("fixjoint", &T::fixjoint).method("hingjoint", &T::hingjoint);
}

void beldingmanaged::onFrame() {
    // Needs an object called "world" with a `destroytrach`. While that reports a drag, the gesture
    // neither begins nor ends. Hinges have no flag here; they are made through `hingjoint`.
    if (find("world")->get<destroytrach>()->drag) return;
    if (sprbool) springjoint();
    if (fixbool) fixjoint();
}

void beldingmanaged::gesture(const Template& connector, float radius, LayerMask mask) {
    const Vec2 point = camera().pointer();
    if (strokeBegins()) {
        pA = point;
        rbA = bodyAt(physics(), point, radius, mask);
    }
    if (!strokeEnds()) return;

    pB = point;
    rbB = bodyAt(physics(), pB, radius, mask);
    // Emptied before any return, so that no body is carried over into the next stroke.
    const auto first = std::exchange(rbA, {}), second = std::exchange(rbB, {});
    if (first == second) return;  // The same body at both ends, or none.
    // The connector goes under the first body, or under the only one there is.
    const auto made = spawnUnder(connector, &(first ? first : second)->object())->get<Connector>();
    if (first) {
        made->conict(first, second, pA, pB);
    } else {
        // The points are swapped, so that the one on the body comes first, as it does above.
        made->onconict(second, pB, pA);
    }
}

void joinsmang::describe(Type<joinsmang>& type) {
    type.base<StrokeTool>().field("hin", &joinsmang::hin).field("m_DragLayers", &joinsmang::m_DragLayers);
    type.field("p1", &joinsmang::p1).field("p2", &joinsmang::p2).field("dis", &joinsmang::dis);
    type.field("rb1", &joinsmang::rb1).field("rb2", &joinsmang::rb2);
}

void joinsmang::onFrame() {
    constexpr float shortestRod = 0.5F;
    const Vec2 point = camera().pointer();
    if (strokeBegins()) {
        p1 = point;
        rb1 = bodyAt(physics(), point, 0, m_DragLayers);
    }
    if (input().primary().held) p2 = point;
    if (!strokeEnds()) return;

    dis = distance(p1, p2);
    p2 = point;
    rb2 = bodyAt(physics(), p2, 0, m_DragLayers);
    const auto first = std::exchange(rb1, {}), second = std::exchange(rb2, {});
    // Unlike a connector, a rod may have no body at either end. Both ends on one body make none,
    // nor does a stroke of 0.5 units or less, such as a plain tap.
    if (dis <= shortestRod || (first && first == second)) return;
    spawn(hin, p1)->get<hingjoint>()->joint(p1, first, second, p2);
}

void FixMANGER::describe(Type<FixMANGER>& type) {
    type.field("layer", &FixMANGER::layer).field("reach", &FixMANGER::reach).field("effect", &FixMANGER::effect);
}

void FixMANGER::onFrame() {
    if (!input().primary().down || engine().ui().isPointerOver()) return;
    const Vec2 point = camera().pointer();
    // The reach grows with the view: at 0.05, a camera size of 10 gives 0.5 units and a size of 20
    // gives 1.
    const auto hit = colliderAt(physics(), point, reach * camera().size, layer);
    const auto link = hit ? hit->get<Link>() : nullptr;
    if (!link) return;
    log().info("joint");
    // Placed first, while the link that is about to go still has its collider to measure against.
    spawn(effect, hit->closestPoint(point));
    link->destjoint();
}

}  // namespace kb
