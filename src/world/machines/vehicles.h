#pragma once

#include "platform/scene/component.h"

namespace kb {

class AudioSource;
class Body;
class CircleCollider;
class HingeJoint;
class WheelJoint;

/// Starts and stops the wheels of a tank, which sets off the way it faces.
class tankmanger : public Component {
public:
    std::vector<Ref<HingeJoint>> _hing;  ///< The axles.
    Ref<CircleCollider> circl;           ///< The brake: solid only while the wheels are stopped. Optional.
    float lift = 0, right = 0;           ///< Wheel speeds when not mirrored and when mirrored, degrees a second.
    Ref<Object> exhaust;                 ///< Active while it drives. Optional.

    static void describe(Type<tankmanger>& type);

    /// Switches each wheel on or off.
    void One();
};

/// Starts and stops the wheels of a car, which sets off the way it faces.
class Carsmangercontroler : public Component {
public:
    std::vector<Ref<WheelJoint>> hinges;
    float lif = 0, right = 0;  ///< Wheel speeds when mirrored and when not, degrees a second.
    Ref<Object> t;             ///< Whose mirroring counts.
    Ref<AudioSource> _audio;   ///< The engine.

    static void describe(Type<Carsmangercontroler>& type);

    /// Switches the engine on or off.
    void activ();

private:
    bool one = false;  ///< Driving.
};

/// Pins loose wheels to a chassis, wherever they lie.
class carspart : public Component {
public:
    std::vector<Ref<Object>> h;  ///< The wheels.

    static void describe(Type<carspart>& type);

    void adddhhing(const Ref<Body>& chassis);
};

}  // namespace kb
