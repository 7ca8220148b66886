#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class BoxCollider;
class FrictionJoint;
class SliderJoint;

/// Keeps a point in the body that it has pierced, free only to slide along its own axis. A blade adds one to itself for
/// each victim. Meanwhile it passes through the victim's other parts, which overlap this one and would wrestle with it.
class Lodging : public Component {
public:
    /// Whether the blade is stuck in that part, or in another of the same creature.
    static bool holds(const Object& blade, const Object& part);

protected:
    /// Adds the slider. `entry` is local to the body.
    Ref<SliderJoint> lodge(const Ref<Body>& rb, Vec2 entry, float angle);
    /// Drives the slider to that translation, and from then on brakes it with the force `grip`.
    Routine plunge(Ref<SliderJoint> joint, float goal, float grip);

private:
    void onDestroy() override { passThroughVictim(false); }
    void passThroughVictim(bool passes) const;

    Ref<Object> victim_;
};

/// The lodging of a knife or needle: it slides between two stops, and is free once drawn out far enough.
class slidermanger final : public Lodging {
public:
    Ref<SliderJoint> joinslider;
    float size = 0;      ///< The translation past which it is out; its sign is the way out.
    float trantion = 0;  ///< The translation in the last frame.

    static void describe(Type<slidermanger>& type);

    /// `point` is local to the body; `dwn` and `up` are the stops.
    void slider(Vec2 point, float dis, const Ref<Body>& rb, float up, float dwn);
    /// Makes it take a force to slide; if `deep`, it sinks to its inner stop first.
    void seat(float grip, bool deep);

private:
    void onFrame() override;
};

/// The lodging of a long point: it slides against friction with no stops, and is free once clear of the body.
class enterSowrd final : public Lodging {
public:
    Ref<SliderJoint> slidere;
    Ref<FrictionJoint> FJ;
    Ref<BoxCollider> cbox;  ///< What must keep touching the body.

    static void describe(Type<enterSowrd>& type);

    /// Sinks the blade until its local point `anchor` is where `b` is now. `sldspd` is the braking force;
    /// `limits` and `a` have no effect.
    void add(Vec2 anchor, const Ref<Body>& rb, Vec2 limits, const Ref<Object>& a, const Ref<Object>& b, float sldspd,
             float angle, const Ref<BoxCollider>& box);

private:
    void onFrame() override;
};

}  // namespace kb
