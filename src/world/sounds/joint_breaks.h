#pragma once

#include "platform/audio/audio.h"

namespace kb {

class HingeJoint;

/// Activates an object when a joint of its own object breaks.
class breckjointsound final : public Component {
public:
    Ref<Object> smfo;

    static void describe(Type<breckjointsound>& type);

private:
    void onJointBreak(Joint&) override { smfo->setActive(true); }
};

/// Marks the break of the hinge on its object with an effect, a sound and a crack in the sprite.
class JointBreakEffect final : public Component {
public:
    Template breakEffectPrefab;  ///< Stays where the hinge was.
    Template k;                  ///< Stays on the cracked part.
    SoundPtr breakSound;
    float soundVolume = 0.8F;

    static void describe(Type<JointBreakEffect>& type);

private:
    void onStart() override;
    void onJointBreak(Joint& joint) override;

    Ref<HingeJoint> H;
};

}  // namespace kb
