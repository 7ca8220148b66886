/*
 * Runs the hand that grips bodies with a joint and also pans and zooms. onFrame releases when no
 * finger is down or the first is over the interface, and otherwise passes on to m_toush, which
 * follows finger 0 and looks for a pinch. A press either grips a body, marks the start of a pan or
 * does neither. While the joint lasts, hold keeps the body's helpers informed, and release takes
 * back what press and hold switched on.
 */
#include "controls/drag/touch_controller.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_muscle.h"
#include "bodies/alien/alien_part.h"
#include "bodies/ragdoll/ragdoll.h"
#include "bodies/shared/object_marker.h"
#include "bodies/shared/world_holders.h"
#include "controls/camera/camera_rig.h"
#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"

namespace kb {

void Selicttargit::describe(Type<Selicttargit>& type) {
    using T = Selicttargit;
    type.base<DragController>().field("_SizeofselectO", &T::_SizeofselectO).field("m_CAMLayers", &T::m_CAMLayers);
    type.field("zoomoutmin", &T::zoomoutmin).field("zoomoutmax", &T::zoomoutmax).field("camp", &T::camp);
    type.field("_angel", &T::_angel).field("_ad", &T::_ad).field("_fix", &T::_fix).field("sp", &T::sp);
    type.field("rg", &T::rg).field("m_TargetJoint", &T::m_TargetJoint);
    type.field("drag", &T::drag).method("drg", &T::drg).method("up", &T::up);
    type.method("m_toush", &T::m_toush).method("zom", &T::zom).method("lookat", &T::lookat);
}

void Selicttargit::onEnable() {
    engine().shared<SandboxState>().jont = false;
    // Without a recorded start, a finger already down cannot pan until it is pressed anew.
    starttouch.reset();
}

void Selicttargit::onFrame() {
    const auto touches = input().touches();
    if (touches.empty() || engine().ui().isOver(touches.front().finger)) {
        release();
    } else {
        m_toush();
    }
}

void Selicttargit::m_toush() {
    const auto touches = input().touches();
    if (!touches.empty() && touches.front().finger == 0) followFinger(touches.front(), touches.size() == 1);
    // Two fingers zoom only while nothing is held.
    if (const auto pinch = pinchOf(touches); pinch && !m_TargetJoint) zom(*pinch);
}

void Selicttargit::zom(float increment) {
    zoomWithin(camera(), increment, zoomoutmin, zoomoutmax);
}

void Selicttargit::followFinger(const Touch& touch, bool alone) {
    const Vec2 point = camera().toWorld(touch.position);
    // A press also releases first, so that nothing from an earlier touch outlives its replacement.
    // After a lift both the joint and the start are empty, so neither branch below runs.
    if (touch.began() || touch.over()) {
        release();
        starttouch.reset();
    }
    if (touch.began()) press(point);

    if (m_TargetJoint) {
        hold(point);
    } else if (touch.moved() && alone && starttouch) {
        panRig(camera(), *starttouch - camera().pointer(), boundsOf(camp));
    }
}

void Selicttargit::press(Vec2 point) {
    constexpr float blockingRadius = 0.1F;
    const auto hit = physics().overlapCircle(point, _SizeofselectO, m_DragLayers);
    if (!hit) {
        // A touch near a blocking layer leaves the start unset and so pans nothing.
        if (!physics().overlapCircle(point, blockingRadius, m_CAMLayers)) starttouch = point;
        return;
    }

    const auto body = hit->above<Body>();
    if (!body) return;
    m_TargetJoint = grip(body, point);
    _bns = body->get<BONANIM>();
    if (const auto part = body->get<AlineParts>()) heldAlien_ = part->_alin;

    const bool touchedDirectly = body == hit->get<Body>();
    // A collider below its body's object still gets the joint, but ragdoll and handle are skipped.
    if (!touchedDirectly) return;
    rg = body->above<RagdollManag>();
    if (rg) rg->punshpower = true;
    // Aligned now, so that assist, which can turn the body to the handle, does not start with a
    // jump.
    if (const auto marker = body->get<OBJECTS>(); marker && marker->Rot)
        _angel->setLocalRotation(body->object().localPose().rotation);
}

void Selicttargit::hold(Vec2 point) {
    Body& body = *m_TargetJoint->get<Body>();
    aim(body, point);
    m_TargetJoint->setTarget(point);
    if (heldAlien_) heldAlien_->catsh = true;
    if (_bns) _bns->on();
    assist(body, point, _angel, _ad);
}

void Selicttargit::release() {
    letGo(m_TargetJoint);
    // Each reference is emptied as it is used, so the calls that onFrame makes with nothing held
    // change nothing.
    if (const auto alien = std::exchange(heldAlien_, {})) alien->catsh = false;
    if (const auto ragdoll = std::exchange(rg, {})) ragdoll->punshpower = false;
    if (const auto muscle = std::exchange(_bns, {})) muscle->of();
}

}  // namespace kb
