#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace kb {

class Body;
class DistanceJoint;
class HingeJoint;

/// Tints its sprite under the pointer while a joint tool is on.
class CONICTMANGER final : public Component {
public:
    Color c, b;  ///< Under the pointer, and once it has left.

    static void describe(Type<CONICTMANGER>& type);

private:
    void onPointerEnter() override;
    void onPointerExit() override;
};

/// Keeps the body at the other end of its fixed joint within an angle of its own object.
class fixlimits final : public Component {
public:
    float minAngle = -30, maxAngle = 30;

    static void describe(Type<fixlimits>& type);

private:
    void onCreate() override;
    void onStep() override;

    Ref<Body> connected_;
};

/// Keeps two markers at the ends of a distance joint that hangs from the world.
class autolaiser final : public Component {
public:
    Ref<Object> start, end;
    Ref<DistanceJoint> _joint;

    static void describe(Type<autolaiser>& type);

private:
    void onFrame() override;
};

/// Sets its object free on request.
class colederempact final : public Component {
public:
    static void describe(Type<colederempact>& type);

    /// Removes the object's joints, and lets it move if it was static.
    void clear();
};

/// A development tool: one tap nails a body to the world, and the next hinges it to another body instead.
class chattest final : public Component {
public:
    static void describe(Type<chattest>& type);

private:
    void onFrame() override;

    Ref<HingeJoint> hingeJoint;    ///< On the body that was tapped first.
    bool isCreatingJoint = false;  ///< The next tap is the second.
};

}  // namespace kb
