#include "controls/selection/selectors.h"

#include "bodies/shared/object_marker.h"
#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

constexpr float tapRadius = 0.1F;
constexpr float tapSlack = 40;  // Pixels.

/// The object itself if it is marked as selectable, else the last marked one below it, else the outermost above it.
Ref<Object> selectableAt(Object& touched) {
    if (touched.get<OBJECTS>()) return &touched;
    auto markers = touched.allUnder<OBJECTS>();
    if (markers.empty()) markers = touched.allAbove<OBJECTS>();
    return markers.empty() ? nullptr : &markers.back()->object();
}

/// The nearest collider, looking through trigger areas without a body of their own, such as pools.
Ref<Collider> thingNear(Physics& physics, Vec2 point, float radius) {
    for (const Ref<Collider>& collider : physics.overlapCircleAll(point, radius)) {
        if (!collider->trigger() || collider->get<Body>()) return collider;
    }
    return {};
}

}  // namespace

void selictbutosn::describe(Type<selictbutosn>& type) {
    type.field("maxTimeBetweenTaps", &selictbutosn::maxTimeBetweenTaps).field("pupu", &selictbutosn::pupu);
    type.field("basisobject", &selictbutosn::basisobject).field("selectobect", &selictbutosn::selectobect);
    type.field("lastTapTime", &selictbutosn::lastTapTime).method("pup", &selictbutosn::pup);
}

void selictbutosn::pup() {
    if (selectobect) pupu->get<pupboutons>()->game = selectobect;
    pupu->object().setActive(true);
    pupu->offset = basisobject->toLocal(input().pointer());
}

void selictbutosn::onFrame() {
    const auto touches = input().touches();
    if (touches.size() != 1) return;
    const Touch& touch = touches.front();

    selectobect = {};
    if (engine().ui().isOver(touch.finger)) return;
    const auto hit = thingNear(physics(), camera().toWorld(touch.position), tapRadius);
    if (hit && hit->get<Body>()) selectobect = selectableAt(hit->object());

    if (touch.began()) pressPoint_ = touch.position;
    // Game time may be slow or stopped, so the gap alone would take the end of a drag for a tap.
    if (!touch.ended() || distance(touch.position, pressPoint_) > tapSlack) return;
    const float gap = clock().time - std::exchange(lastTapTime, clock().time);
    if (gap < maxTimeBetweenTaps && selectobect) pup();
}

void SelectGameobjict::describe(Type<SelectGameobjict>& type) {
    type.field("layer", &SelectGameobjict::layer).field("_pup", &SelectGameobjict::_pup);
}

void SelectGameobjict::onFrame() {
    // A press on a button must not hand that button whatever lies behind it.
    if (!input().primary().down || engine().ui().isPointerOver()) return;
    const auto hit = thingNear(physics(), camera().pointer(), layer);
    const auto pressed = hit ? selectableAt(hit->object()) : nullptr;
    if (!pressed) return;
    engine().shared<SandboxState>()._selectGameobject = pressed;
    _pup->game = pressed;
}

}  // namespace kb
