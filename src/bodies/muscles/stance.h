#pragma once

#include "bodies/shared/ground_probe.h"

namespace kb {

class Body;
class TargetJoint;

/// Tells whether there is ground under a creature.
class LaserDetection2D : public GroundSensor {
public:
    bool isTouchingGround = false;

    static void describe(Type<LaserDetection2D>& type);

private:
    void onFrame() override { isTouchingGround = findsGround(); }
};

/// Brakes the spin of some bodies from each landing until the next take-off.
class BoolChangeTrigger : public Component {
public:
    Ref<LaserDetection2D> isground;
    std::vector<Ref<Body>> bodies;
    float fors = 0;  ///< Their angular damping on the ground.

    static void describe(Type<BoolChangeTrigger>& type);

private:
    void onStart() override { grounded_ = isground->isTouchingGround; }
    void onFrame() override;

    bool grounded_ = false;
};

/// Lifts its body by its target joint while a sensor finds ground.
class targetups : public Component {
public:
    Ref<LaserDetection2D> chick;
    float upy = 0;  ///< How far above the joint's anchor it aims, in units.
    float fr = 0;   ///< The joint's frequency, in Hz.

    static void describe(Type<targetups>& type);

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    Ref<TargetJoint> joint_;
};

/// The root of a robot: while a foot has ground under it, the trunk is held above the middle of the feet.
class ROBOTSTAND : public Component {
public:
    Ref<TargetJoint> targ;      ///< Holds the trunk.
    Ref<Object> fot1, foT2;     ///< The feet.
    float ry = 0;               ///< How far they look down for ground, in units.
    LayerMask layer;            ///< What counts as ground.
    float up = 0;               ///< The height of the trunk above them, in units.
    float f = 0;                ///< Full frequency of the joint, in Hz.
    float desredduraction = 0;  ///< Seconds that it takes to get there.

    static void describe(Type<ROBOTSTAND>& type);

private:
    void onFrame() override;

    float elapsedtim = 0;  ///< Seconds since it landed.
    Surroundings underFeet_;
};

/// Pushes its body back with a steady torque once it leans too far from where it started.
class STANDBOD : public Component {
public:
    float balanceSpeed = 2;     ///< The torque.
    float balanceAngle = 0.3F;  ///< The lean it allows, as the sine of half the angle: 0.3 is about 35 degrees.

    static void describe(Type<STANDBOD>& type);

private:
    void onStart() override { initialRotation = lean(); }
    void onFrame() override;
    float lean() const;

    float initialRotation = 0;
};

/// Tells its animator how far its object leans, in the parameter "rota".
class animeManer : public Component {
    void onFrame() override;
};

}  // namespace kb
