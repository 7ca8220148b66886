#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class HingeJoint;
class TextRenderer;

/// Walks a puppet on the spot by pinning the hinges of its limbs to swinging angles.
class bodytest : public Component {
public:
    Ref<HingeJoint> leftLeg, rightLeg, leftArm, rightArm;
    float walkingSpeed = 2;                        ///< Radians of the swing's cycle a second.
    float legSwingRange = 45, armSwingRange = 30;  ///< Degrees to either side.

    static void describe(Type<bodytest>& type);

private:
    void onFrame() override;
};

/// A catch that gives way: it switches a hinge's limits off once the hinge is forced past them.
class testrota : public Component {
public:
    Ref<HingeJoint> hinge;

    static void describe(Type<testrota>& type);

private:
    void onFrame() override;
};

/// Keeps the angles of a hinge and of a body up to date.
class testtimin : public Component {
public:
    Ref<HingeJoint> hinge;
    Ref<Body> body;
    float hingeAngle = 0, bodyAngle = 0;  ///< Degrees.
    Ref<TextRenderer> readout;            ///< Shows them, if set.

    static void describe(Type<testtimin>& type);

private:
    void onFrame() override;
};

/// Pushes a body with a steady force at a fixed point of the world.
class ggg : public Component {
public:
    Ref<Body> rb;
    Vec2 v{0};  ///< The force.
    Vec2 r{0};  ///< The point.

    static void describe(Type<ggg>& type);

private:
    void onFrame() override;
};

/// Sends its body off in a direction.
class INDEST : public Component {
public:
    float speed = 0;  ///< Units a second.

    static void describe(Type<INDEST>& type);

    void OnMove(Vec2 dir);
};

}  // namespace kb
