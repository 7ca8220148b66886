/*
 * Watches how far objects lean. Each frame `BalanceDetector` works out the angle first and then
 * adds the frame's time to a tilted or an upright total, and the events fire when a total reaches
 * its limit while the state is still the opposite one. A short wobble thus changes nothing.
 */
#include "bodies/ragdoll/tilt_watchers.h"

#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

void BalanceDetector::describe(Type<BalanceDetector>& type) {
    using T = BalanceDetector;
    type.field("maxBalanceAngle", &T::maxBalanceAngle).field("timeToLoseBalance", &T::timeToLoseBalance);
    type.field("timeToRegainBalance", &T::timeToRegainBalance).field("useLocalRotation", &T::useLocalRotation);
    type.field("checkAllDirections", &T::checkAllDirections);
    type.field("OnBalanceLost", &T::OnBalanceLost).field("OnBalanceRegained", &T::OnBalanceRegained);
    type.method("IsBalanced", &T::IsBalanced).method("GetCurrentAngle", &T::GetCurrentAngle);
    type.method("GetUnbalancedPercentage", &T::GetUnbalancedPercentage).method("ResetBalance", &T::ResetBalance);
    type.method("SetMaxBalanceAngle", &T::SetMaxBalanceAngle).method("SetTimeToLoseBalance", &T::SetTimeToLoseBalance);
    type.method("ApplyTestForce", &T::ApplyTestForce);
}

void BalanceDetector::ResetBalance() {
    isBalanced = true;
    unbalancedTime = 0;
    balancedTime = timeToRegainBalance;
}

void BalanceDetector::ApplyTestForce(Vec2 force, Vec2 position) {
    if (const auto body = get<Body>()) body->addForceAt(force, position);
}

void BalanceDetector::onStart() {
    if (!get<Body>()) log().warning("لا يوجد جسم صلب مرفق، يُنصح بإضافته لكشف التوازن بدقة");
}

void BalanceDetector::onFrame() {
    CalculateCurrentAngle();
    CheckBalanceStatus();
}

void BalanceDetector::CalculateCurrentAngle() {
    currentAngle = std::abs(useLocalRotation ? object().localAngle() : object().angle());
    // Folds the far half back: 170 degrees counts as 10, while 90 stays 90. No tilt then exceeds
    // 90, so a `maxBalanceAngle` of 90 or more is never passed.
    if (checkAllDirections) currentAngle = std::min(currentAngle, 180 - currentAngle);
}

void BalanceDetector::CheckBalanceStatus() {
    if (currentAngle > maxBalanceAngle) {
        balancedTime = 0;
        unbalancedTime += clock().delta;
        if (isBalanced && unbalancedTime >= timeToLoseBalance) LoseBalance();
    } else {
        balancedTime += clock().delta;
        // While it is balanced, one frame within the limit wipes the tilted time, so the tilt must
        // last without a break. After a loss the time is kept, and `GetUnbalancedPercentage` stays
        // full during recovery.
        if (isBalanced) unbalancedTime = 0;
        if (!isBalanced && balancedTime >= timeToRegainBalance) RegainBalance();
    }
}

void BalanceDetector::LoseBalance() {
    unbalancedTime = timeToLoseBalance;
    // The state changes before the event, so a listener that asks `IsBalanced` gets the new
    // answer.
    isBalanced = false;
    log().info("الكائن فقد توازنه! الزاوية: {} درجة", currentAngle);
    OnBalanceLost.raise();
}

void BalanceDetector::RegainBalance() {
    isBalanced = true;
    balancedTime = timeToRegainBalance;
    log().info("الكائن استعاد توازنه!");
    OnBalanceRegained.raise();
}

void superRagdool::describe(Type<superRagdool>& type) {
    type.field("balanc", &superRagdool::balanc).field("rot", &superRagdool::rot);
}

}  // namespace kb
