/*
 * Lets a hand take, hold, turn and release items. Taking spawns a copy of the item, welds it to
 * the arm and records it as the owner's `wapp`; `fix` is that weld and tells whether the hand is
 * full. Most items become children of the arm and follow it, but a knife gets another parent, so
 * it needs its own collision rules and its own turning. `take` and `release` wrap these steps for
 * `grab`.
 */
#include "bodies/shared/hand.h"

#include "bodies/shared/object_marker.h"
#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float heldGravity = 1, droppedGravity = 3;

bool mirrored(const Object& object) {
    return object.pose().scale.x < 0;
}

void setGravity(const Object& item, float scale) {
    if (const Ref<Body> body = item.get<Body>()) body->setGravityScale(scale);
}

void letFingerTurn(const Object& item, bool turns) {
    if (const Ref<OBJECTS> marker = item.get<OBJECTS>()) marker->rotion = turns;
}

}  // namespace

void Hand::describe(Type<Hand>& type) {
    type.field("size", &Hand::size);
}

bool Hand::isKnife(const Object& item) {
    // A knife is known by the component it carries, so this works on templates as well as on
    // spawned items.
    return static_cast<bool>(item.get("nifManger"));
}

Ref<Object> Hand::freeItemInReach() const {
    Ref<Object> found;
    for (const Ref<Collider>& collider : physics().overlapCircleAll(position(), size)) {
        Object& item = collider->object();
        // A joint marks an item as held, since the weld sits on the item. Doomed ones are passed
        // over because a taken original is destroyed after its copy is made. With several in
        // reach, the last one listed wins, not the nearest.
        if ((item.tag == "w" || item.tag == "s") && !item.get<Joint>() && !item.doomed()) found = &item;
    }
    return found;
}

Ref<Object> Hand::hold(const Template& source, Creature& owner, const Ref<Object>& knifeParent) {
    const Ref<Object> arm = object().parent();
    const bool knife = isKnife(*source);
    Ref<Object> item = spawn(source, position(), object().angle(), knife ? knifeParent : arm);
    // Whichever way it lay, it faces the way the hand does, or it would fire back into its holder.
    if (mirrored(*item) != mirrored(object())) item->setScaleX(-item->localScale().x);

    owner.wapp = item;
    // `IGNO` covers what lies under the owner, and a knife does not, so its colliders are paired
    // with the owner one by one.
    if (knife) {
        for (const Ref<Collider>& collider : item->all<Collider>()) physics().ignoreAll(*collider, owner.object());
    } else {
        owner.IGNO();
    }
    fix = item->add<FixedJoint>();
    fix->setConnectedBody(arm->get<Body>());
    wasMirrored_ = mirrored(object());
    return item;
}

void Hand::onFrame() {
    if (!fix || mirrored(object()) == wasMirrored_) return;
    wasMirrored_ = !wasMirrored_;
    Object& item = fix->object();
    // Other items are children of the arm and have turned with it; turning them here would undo
    // that.
    if (!isKnife(item)) return;
    item.setScaleX(-item.localScale().x);
    item.setPosition(position());
    item.setAngle(object().angle());
}

// A knife outlasts its owner, and with a weld on it no other hand would take it.
void Hand::onDestroy() {
    if (fix) fix->remove();
}

void grab::describe(Type<grab>& type) {
    type.base<Hand>().field("_aline", &grab::_aline).field("_rg", &grab::_rg);
    type.method("hand", &grab::hand).method("drop", &grab::drop).method("addwap", &grab::addwap);
}

void grab::hand() {
    if (fix) {
        const Ref<Object> item = release();
        setGravity(*item, droppedGravity);
        if (_rg) letFingerTurn(*item, true);
    } else if (const Ref<Object> found = freeItemInReach()) {
        // The copy is made from the found item, so the original must last until after this. Its
        // parent is passed on for a knife to keep.
        const Ref<Object> item = take(found, found->parent());
        if (!isKnife(*item)) setGravity(*item, heldGravity);
        found->destroy();
    }
}

void grab::drop(const Template& item) {
    if (!item) return;
    if (fix) release();
    take(item, owner().object().parent());
}

void grab::addwap(const Template& item) {
    if (fix) {
        // A full hand just lets go: the offered item is not taken, unlike in `drop`, which swaps.
        setGravity(*release(), droppedGravity);
    } else if (item) {
        const Ref<Object> copy = take(item, owner().object().parent());
        if (!isKnife(*copy)) setGravity(*copy, heldGravity);
    }
}

void grab::onFrame() {
    // Without this call a held knife would no longer turn with the hand.
    Hand::onFrame();
    if (input().key("Space").down) hand();
}

Ref<Object> grab::take(const Template& source, const Ref<Object>& knifeParent) {
    Ref<Object> item = hold(source, owner(), knifeParent);
    letFingerTurn(*item, false);
    return item;
}

Ref<Object> grab::release() {
    Ref<Object> item = &fix->object();
    std::exchange(fix, nullptr)->remove();
    owner().wapp = nullptr;

    // Left under the arm, it would be flipped and deleted with its last owner. A giant's item gets its own size back.
    const Vec3 ownSize = glm::abs(item->localScale());
    item->setParent(owner().object().parent());
    // The size dates from before the move and the signs from after it: 0.5 before and -2 after
    // give -0.5, so the item keeps its facing.
    item->setLocalScale(ownSize * glm::sign(item->localScale()));
    return item;
}

}  // namespace kb
