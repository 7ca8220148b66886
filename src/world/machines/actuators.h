#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class HingeJoint;
class HingeJoint3D;
class LineRenderer;
class SliderJoint;

/// Runs a slider, a hinge or both at one speed when on and at another when off.
class MechaManger : public Component {
public:
    float onm = 0, ofm = 0;  ///< Motor speeds when on and when off, units or degrees a second.
    Ref<SliderJoint> _sp;
    Ref<HingeJoint> _j;

    static void describe(Type<MechaManger>& type);

    void one() { runAt(onm); }
    void ofe() { runAt(ofm); }

private:
    void runAt(float speed);
};

/// One switch for several `MechaManger`s.
class oneMAchePress : public Component {
public:
    bool ONE = false;  ///< They are on.
    std::vector<Ref<MechaManger>> mechs;

    static void describe(Type<oneMAchePress>& type);

    void OnA() { switchTo(!ONE); }
    void startpres() { switchTo(true); }
    void stoppres() { switchTo(false); }

private:
    void switchTo(bool on);
};

/// A piston that reverses at each call, and its cable.
class LINMIS31D : public Component {
public:
    Ref<SliderJoint> slider;
    float upm = 0, down = 0;  ///< Speeds of the return and of the first stroke, units a second.
    Ref<LineRenderer> _lin;   ///< The cable, from `pA` to `pB`.
    Ref<Object> pA, pB;

    static void describe(Type<LINMIS31D>& type);

    void up();

private:
    void onFrame() override;

    bool _rel = false;  ///< The next stroke is the return.
};

/// Draws the line of its object between two others.
class linmecha : public Component {
public:
    Ref<Object> pointA, pointB;

    static void describe(Type<linmecha>& type);

    /// The direction from `a` to `b`, in degrees from -360 to 0.
    float angel(Vec2 a, Vec2 b) const { return angleOf(a - b) - 180; }

private:
    void onFrame() override;
};

/// Swings the slider of its object between two heights, while it is enabled. The slider's axis must point down.
class SliderJoint2DController : public Component {
public:
    float motorSpeed = 2;                     ///< Units a second.
    float maxPosition = 5, minPosition = -5;  ///< The local heights at which it turns.

    static void describe(Type<SliderJoint2DController>& type);

private:
    void onStart() override;
    void onDisable() override;
    void onFrame() override;

    Ref<SliderJoint> slider_;
    float speed_ = 0;
};

/// Spins a body with a steady torque.
class limetscontroler : public Component {
public:
    Ref<Body> rb;
    float forc = 0;  ///< The torque.

    static void describe(Type<limetscontroler>& type);

private:
    void onStep() override;
};

/// Makes the spring of a 3D hinge follow one local angle of another object.
class HingeJointTarget : public Component {
public:
    Ref<HingeJoint3D> hj;
    Ref<Object> target;
    bool x = false, y = false, z = false;  ///< The axis to follow; the first that is set counts.
    bool invert = false;

    static void describe(Type<HingeJointTarget>& type);

private:
    void onFrame() override;
};

}  // namespace kb
