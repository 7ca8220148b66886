#pragma once

#include "bodies/shared/ground_probe.h"

namespace kb {

class Animator;
class Body;

/// Tells whether there is ground under a foot.
class fotdetection final : public GroundSensor {
public:
    bool istoutching = false;

    static void describe(Type<fotdetection>& type);

private:
    void onFrame() override { istoutching = findsGround(); }
};

/// Hit points that switch off the `KINETOR` beside them when they run out.
class LifeModeSystem final : public Component {
public:
    enum class Mode { Alive, Dead };

    int maxHealth = 100, currentHealth = 0;
    Mode currentMode = Mode::Alive;

    static void describe(Type<LifeModeSystem>& type);

    void TakeDamage(int damage);
    void Heal(int amount);
    void Revive();

private:
    void onCreate() override { Revive(); }
};

constexpr auto enumNames(LifeModeSystem::Mode) {
    return "Alive Dead";
}

/// Keeps a ragdoll on its feet like a puppeteer: it steers an unseen walker body, welded to the torso, to a point
/// above the feet, and plays the pose of its mode.
class KINETOR final : public Component {
public:
    enum class Mode { Stand, Walk, Sleep, Jump, Dead, Tatter, Fall };  // Tatter is sitting.

    Mode currentMode = Mode::Stand;
    Ref<Body> rb;  ///< The walker.
    Ref<Animator> anim;
    Ref<Object> targetA, targetB;  ///< The feet.
    Vec2 offset{0};                ///< Of the walker's goal from between them.
    Ref<fotdetection> laserA, laserB;
    Ref<Object> balance;         ///< When this tilts, the ragdoll stumbles.
    float MaxBalance = 0;        ///< The sine of half the tilt that it bears.
    float stopDistance = 0.05F;  ///< Units from its goal at which the walker rests.
    float acceleration = 20, maxSpeed = 8;

    static void describe(Type<KINETOR>& type);

    void SetMode(Mode m) { currentMode = m; }
    /// One of its feet has ground under it.
    bool grounded() const;
    /// Its life has not run out.
    bool working() const { return _rgdoll->currentMode == LifeModeSystem::Mode::Alive; }

private:
    void onCreate() override;
    void onStep() override;
    void MoveToTargets(std::string_view state);
    void ChangeAnim(std::string_view newAnim);

    Ref<LifeModeSystem> _rgdoll;
    float currentSpeed = 0;
    bool xExecuted = false;  ///< The present approach has been logged.
    std::string lastAnim;
};

constexpr auto enumNames(KINETOR::Mode) {
    return "Stand Walk Sleep Jump Dead Tatter Fall";
}

}  // namespace kb
