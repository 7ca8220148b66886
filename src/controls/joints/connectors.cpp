/*
 * Ties two places together with a drawn line, through joints added to the bodies or through a rod
 * with its own hinges. A connector's `conict` first has `join` add the joints, then hands both
 * ends to `show`, which lays the line. From then on each late frame asks `holds`: while it is true
 * the line and the band follow the ends, otherwise the link deletes itself, and a connector's
 * `onDestroy` takes its joints off the bodies.
 */
#include "controls/joints/connectors.h"

#include "controls/joints/connector_line.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// Makes the collider a thin band between two world points.
void layBand(PolygonCollider& collider, Vec2 from, Vec2 to) {
    constexpr float halfWidth = 0.065F;
    const Vec2 side = direction(angleOf(to - from) + 90) * halfWidth;
    std::vector<Vec2> corners{from + side, to + side, to - side, from - side};
    // The collider's paths are in its object's own space, so the world corners are converted each
    // time the band is laid.
    for (Vec2& corner : corners) corner = collider.object().toLocal(corner);
    collider.setPaths({std::move(corners)});
}

}  // namespace

Vec2 Link::End::now() const {
    return carrier ? carrier->toWorld(point) : point;
}

Vec2 Link::End::drawn() const {
    // The line uses the pose in which the carrier is drawn, so that it meets the body on screen;
    // the collider band uses `now` instead.
    return carrier ? Vec2(carrier->drawnPose().toWorld(Vec3(point, 0))) : point;
}

void Link::describe(Type<Link>& type) {
    type.field("madeEffect", &Link::madeEffect).property("points", &Link::points).method("destjoint", &Link::destjoint);
}

void Link::show(const End& first, const End& second) {
    first_ = first;
    second_ = second;
    get<ConnectorLine>()->lay(first.now(), second.now());
    if (const auto band = get<PolygonCollider>()) layBand(*band, first.now(), second.now());
    for (const End& end : {first, second}) spawn(madeEffect, end.now());
}

void Link::onLateFrame() {
    if (!holds()) {
        get<ConnectorLine>()->hide();
        return destjoint();
    }
    get<ConnectorLine>()->stretch(first_.drawn(), second_.drawn());
    if (const auto band = get<PolygonCollider>()) layBand(*band, first_.now(), second_.now());
}

void Connector::describe(Type<Connector>& type) {
    type.base<Link>().field("isdobl", &Connector::isdobl);
    type.field("_fixedJoint1", &Connector::_fixedJoint1).field("_fixedJoint2", &Connector::_fixedJoint2);
    type.method("conict", &Connector::conict).method("onconict", &Connector::onconict);
}

void Connector::conict(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) {
    const auto endOn = [](const Ref<Body>& body, Vec2 point) {
        return body ? End{&body->object(), body->object().toLocal(point)} : End{{}, point};
    };
    isdobl = static_cast<bool>(second);
    // The joints must exist before `mirroring` is called, since it reads the first one's connected
    // body.
    join(first, second, a, b);
    mirroring_ = mirroring();
    show(endOn(first, a), endOn(second, b));
}

template <class Kind>
Ref<Kind> Connector::addJoint(const Ref<Body>& body, Vec2 point, const Ref<Body>& other) {
    auto joint = body->object().add<Kind>();
    joint->setAnchor(body->object().toLocal(point));
    if (other) joint->setConnectedBody(other);
    // This is read before the joint is stored: the first call finds no joint and fills the first
    // slot, the second call fills the other. A third would overwrite the second, so `join` may add
    // two at most.
    twoJoints_ = static_cast<bool>(_fixedJoint1);
    (twoJoints_ ? _fixedJoint2 : _fixedJoint1) = joint;
    return joint;
}

bool Connector::holds() const {
    // A joint to the world has no connected body even when intact, so that is tested only with two
    // bodies.
    const auto intact = [this](const Ref<Joint>& joint) { return joint && (!isdobl || joint->connectedBody()); };
    // An empty second slot means a lost joint only if there was one to begin with, which
    // `twoJoints_` remembers.
    return intact(_fixedJoint1) && (!twoJoints_ || intact(_fixedJoint2));
}

std::pair<bool, bool> Connector::mirroring() const {
    const auto mirrored = [](const Ref<Body>& body) { return body && body->object().pose().scale.x < 0; };
    return {mirrored(above<Body>()), mirrored(_fixedJoint1->connectedBody())};
}

// Flipping a body mirrors the far anchors that lie in its space, which would hurl the other body round it. So the
// joints are connected afresh, and rest in the pose that they find.
void Connector::onStep() {
    // `holds` is asked first because `mirroring` needs the first joint. The exchange stores the
    // new state and returns the old: a flip from (false, false) to (true, false) reconnects in
    // this step, and the next step finds the two equal.
    if (!isdobl || !holds() || std::exchange(mirroring_, mirroring()) == mirroring()) return;
    for (const auto& joint : {_fixedJoint1, _fixedJoint2}) {
        if (!joint) continue;
        const auto other = joint->connectedBody();
        joint->setConnectedBody({});
        joint->setConnectedBody(other);
    }
}

void Connector::onDestroy() {
    // The joints sit on the bodies, not on the connector's object, so they would outlive it if not
    // removed here.
    for (const auto& joint : {_fixedJoint1, _fixedJoint2}) {
        if (joint) joint->remove();
    }
}

void zyar::join(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) {
    addJoint<FixedJoint>(first, a, second);
    if (second) addJoint<FixedJoint>(second, b, first);
}

void jbad::describe(Type<jbad>& type) {
    type.base<Connector>().field("frequency", &jbad::frequency);
}

void jbad::join(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) {
    const auto spring = addJoint<SpringJoint>(first, a, second);
    spring->setConnectedAnchor(second ? second->object().toLocal(b) : b);
    // The rest length is the distance at the moment of joining, so the spring starts out neither
    // stretched nor squeezed.
    spring->setDistance(distance(a, b));
    spring->setFrequency(frequency);
    spring->setCollide(true);
}

void iliwi::describe(Type<iliwi>& type) {
    type.base<Connector>().field("empty", &iliwi::empty).field("po", &iliwi::po);
}

void iliwi::join(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) {
    if (second) po = spawn(empty, b, 0, &second->object());
    // Only `a` shapes the joint; `b` serves the marker and the drawn end.
    addJoint<HingeJoint>(first, a, second);
}

void iliwi::onDestroy() {
    Connector::onDestroy();
    // The marker is under the second body, so it does not go with the connector's object.
    if (po) po->destroy();
}

void hingjoint::describe(Type<hingjoint>& type) {
    type.base<Link>().field("_Fix1", &hingjoint::_Fix1).field("_Fix2", &hingjoint::_Fix2);
    type.field("multy", &hingjoint::multy).method("joint", &hingjoint::joint);
}

void hingjoint::joint(Vec2 a, const Ref<Body>& first, const Ref<Body>& second, Vec2 b) {
    if (!first && !second) return;
    multy = first && second;
    const End start = hinge(*_Fix1, first, a), end = hinge(*_Fix2, second, b);
    show(start, end);
}

Link::End hingjoint::hinge(HingeJoint& joint, const Ref<Body>& body, Vec2 point) {
    joint.setAnchor(object().toLocal(point));
    if (body) joint.setConnectedBody(body);
    // Enabled last, so that the hinge takes hold with its anchor and body already set.
    joint.setEnabled(true);
    // The end is carried by the rod itself, so the line follows the rod and not the bodies.
    return {&object(), joint.anchor()};
}

bool hingjoint::holds() const {
    if (!_Fix1 || !_Fix2 || !_Fix1->enabled() || !_Fix2->enabled()) return false;
    const auto first = _Fix1->connectedBody(), second = _Fix2->connectedBody();
    // With one end on the world, one connected body is enough; with two bodies, losing either ends
    // the rod.
    return multy ? first && second : first || second;
}

}  // namespace kb
