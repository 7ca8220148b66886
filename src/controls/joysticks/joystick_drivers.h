#pragma once

#include "platform/scene/component.h"

namespace kb {

class Aline;
class Body;
class Joystick;
class Selicttargit;
class TargetJoint;

/// Pans the camera by the touch controller's joystick, within that controller's bounds.
class CMmangers final : public Component {
public:
    Ref<Selicttargit> _targit;

    static void describe(Type<CMmangers>& type);

    void movcam();

private:
    void onStep() override { movcam(); }
};

/// Leads a body after a point that a floating joystick moves.
class ointtargutcontrol final : public Component {
public:
    Ref<Joystick> _fl;
    Ref<TargetJoint> _targit;  ///< On the body that is led.
    Ref<Object> _p;            ///< The point; it rests on its parent.
    float sp = 0;              ///< Units a frame at full tilt.

    static void describe(Type<ointtargutcontrol>& type);

private:
    void onFrame() override;
};

/// Flies an alien with one joystick and points its arm with another.
class PIDERCHQBQKQ final : public Component {
public:
    Ref<Joystick> fx, _ang;  ///< Move and aim.
    std::vector<Ref<Body>> rb;
    float forc = 0;  ///< Units a second at full tilt.
    Ref<Object> arm;
    Ref<Aline> aline;  ///< Faces the way it moves.

    static void describe(Type<PIDERCHQBQKQ>& type);

private:
    void onFrame() override;
    void move();
};

}  // namespace kb
