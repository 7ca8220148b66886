/*
 * Answers the break of a joint with an activated object, or with effects at the place of the
 * break. `JointBreakEffect` finds its hinge once at the start and compares each broken joint with
 * it.
 */
#include "world/sounds/joint_breaks.h"

#include "platform/cutting/damage.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void breckjointsound::describe(Type<breckjointsound>& type) {
    type.field("smfo", &breckjointsound::smfo);
}

void JointBreakEffect::describe(Type<JointBreakEffect>& type) {
    using Self = JointBreakEffect;
    type.field("breakEffectPrefab", &Self::breakEffectPrefab).field("k", &Self::k);
    type.field("breakSound", &Self::breakSound).field("soundVolume", &Self::soundVolume);
}

void JointBreakEffect::onStart() {
    H = get<HingeJoint>();
    if (H) log().info("{}", object().name);
}

void JointBreakEffect::onJointBreak(Joint& joint) {
    log().info("hhhhhhhhhhh");
    // Other joints on the object get no effect. Without a hinge, `H` is null and matches no joint.
    if (H.get() != &joint) return;
    Vec2 point = joint.worldAnchor();
    // Takes the middle of the two anchors, which may have been pulled apart: 2 and 4 give 3. A
    // joint without a second body keeps its own anchor.
    if (joint.connectedBody()) point = (point + joint.connectedWorldAnchor()) / 2.F;

    spawn(breakEffectPrefab, point);
    audio().playAt(breakSound, point, soundVolume);
    if (const Ref<ImpactCrack> crack = get<ImpactCrack>()) {
        crack->dmg(point);
        spawn(k, point, 0, &object());
    }
}

}  // namespace kb
