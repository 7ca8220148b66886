#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace kb {

class Animator;
class Body;
class playerV;
class TargetJoint;

/// Keeps a human on its feet: pins them to the ground, holds the torso above them, and tells the animator.
class playercontroler : public Component {
public:
    Ref<TargetJoint> _adar1, _adar2;  ///< Pin the feet.
    Ref<TargetJoint> _sder;           ///< Holds the torso up.
    Ref<Object> hed;                  ///< The head.
    float rey = 0, _hedrey = 0;       ///< How far the feet and the head look down for ground, in units.
    LayerMask layer;                  ///< What counts as ground.
    float uphlig = 0;                 ///< Height of the torso above the feet, in units.
    float frenction = 0;              ///< Full frequency of the torso's joint, in Hz.
    float desredduraction = 1;        ///< Seconds that it takes to get there.
    float elapsedtim = 0;             ///< Seconds of those that have passed.
    Ref<Body> rb;                     ///< The body whose tilt the animator is told.
    Ref<Animator> _animator;

    static void describe(Type<playercontroler>& type);

private:
    void onCreate() override;
    void onFrame() override;

    void newup();
    void collapse();
    void animate();

    Ref<playerV> human_;
    Surroundings underFeet_;
};

}  // namespace kb
