#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

/// Tells when its object has been tilted too far for a while, and when it has been upright again for a while.
class BalanceDetector final : public Component {
public:
    float maxBalanceAngle = 30;                            ///< Degrees.
    float timeToLoseBalance = 2, timeToRegainBalance = 1;  ///< Seconds.
    bool useLocalRotation = false;
    bool checkAllDirections = true;  ///< Upside down counts as upright.
    Event OnBalanceLost, OnBalanceRegained;

    static void describe(Type<BalanceDetector>& type);

    bool IsBalanced() const { return isBalanced; }
    float GetCurrentAngle() const { return currentAngle; }
    /// How near it is to losing its balance, from 0 to 1.
    float GetUnbalancedPercentage() const { return clamp01(unbalancedTime / timeToLoseBalance); }
    void ResetBalance();
    void SetMaxBalanceAngle(float newAngle) { maxBalanceAngle = std::clamp(newAngle, 0.F, 180.F); }
    void SetTimeToLoseBalance(float newTime) { timeToLoseBalance = std::max(newTime, 0.1F); }
    void ApplyTestForce(Vec2 force, Vec2 position);

private:
    void onStart() override;
    void onFrame() override;
    void CalculateCurrentAngle();
    void CheckBalanceStatus();
    void LoseBalance();
    void RegainBalance();

    bool isBalanced = true;
    float currentAngle = 0;
    float unbalancedTime = 0, balancedTime = 0;
};

/// Measures the tilt of an object.
class superRagdool final : public Component {
public:
    Ref<Object> balanc;
    float rot = 0;  ///< The sine of half the tilt.

    static void describe(Type<superRagdool>& type);

private:
    void onFrame() override { rot = std::abs(balanc->rotation().z); }
};

}  // namespace kb
