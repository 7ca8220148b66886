/*
 * Gives the dragging controllers their common steps: pick finds a body, grip ties it to the
 * finger, letGo unties it, and assist covers what a joint cannot move. The caller keeps the joint
 * between frames and passes it back to letGo.
 */
#include "controls/drag/drag_controller.h"

#include "bodies/shared/creature.h"
#include "bodies/shared/object_marker.h"
#include "bodies/shared/world_holders.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void DragController::describe(Type<DragController>& type) {
    type.field("m_DragLayers", &DragController::m_DragLayers).field("m_Damping", &DragController::m_Damping);
    type.field("m_Frequency", &DragController::m_Frequency).field("maxForce", &DragController::maxForce);
}

Ref<Body> DragController::pick(Vec2 point, float radius) const {
    const auto hit =
        radius > 0 ? physics().overlapCircle(point, radius, m_DragLayers) : physics().overlapPoint(point, m_DragLayers);
    return hit ? hit->body() : nullptr;
}

Ref<TargetJoint> DragController::grip(const Ref<Body>& body, Vec2 point) const {
    // Lets callers pass the result of pick straight in and test the joint afterwards.
    if (!body) return {};
    auto joint = body->object().add<TargetJoint>();
    joint->setDampingRatio(m_Damping);
    joint->setFrequency(m_Frequency);
    joint->setMaxForce(maxForce);
    // Anchor and target are the same spot, one in the body's space and one in the world, so the
    // grip starts without a pull.
    joint->setAnchor(body->object().toLocal(point));
    joint->setTarget(point);
    return joint;
}

void DragController::letGo(Ref<TargetJoint>& joint) {
    if (joint) joint->remove();
    joint = {};
}

void DragController::aim(const Body& body, Vec2 point) {
    if (const auto relay = body.get<ikicontoler>()) relay->OnUp(point);
}

bool DragController::immovable(const Body& body) const {
    return clock().scale == 0 || body.type() == BodyType::Static;
}

void DragController::assist(Body& body, Vec2 point, const Ref<Object>& handle, const Ref<ADMOBMANAGER>& adState) const {
    if (const auto marker = body.get<OBJECTS>(); marker && marker->rotion) body.moveRotation(handle->angle());
    // A set ads flag suspends the carrying, though not the turning above.
    if (immovable(body) && !adState->ads) body.object().setPosition3({point, 0});
}

}  // namespace kb
