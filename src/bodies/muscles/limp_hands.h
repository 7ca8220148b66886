#pragma once

#include "platform/scene/component.h"

namespace kb {

class Aline;
class AlineParts;
class Body;
class HingeJoint;

/// Gives an alien's hand its weight back once the hand is torn off or the alien is dead.
class handbons : public Component {
public:
    Ref<Aline> aline;
    Ref<HingeJoint> hing;  ///< The wrist.
    Ref<Body> rb;          ///< The hand.

    static void describe(Type<handbons>& type);

private:
    void onFrame() override;
};

/// Lets an alien's hand go limp, and saps the alien's balance, when the hand is lost or the alien dies.
class HANDSCONTROLE : public Component {
public:
    Ref<AlineParts> aparts;  ///< A part whose loss also takes the hand, if any.

    static void describe(Type<HANDSCONTROLE>& type);

private:
    void onStart() override;
    void onFrame() override;
    void onJointBreak(Joint& joint) override;
    void goLimp(float balanceLeft);

    Ref<AlineParts> part_;
};

}  // namespace kb
