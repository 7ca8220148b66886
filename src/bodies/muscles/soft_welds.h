#pragma once

#include "platform/scene/component.h"

namespace kb {

class FixedJoint;
class kajomanger;

/// Lays a springy weld over its object's hinge, as stiff as the creature's root says, until told to let go.
class kajopart : public Component {
public:
    Ref<kajomanger> _kajo;
    bool isfix = true;  ///< Without it the hinge is left to swing.

    static void describe(Type<kajopart>& type);

    void destroyfix();

private:
    void onStart() override;

    Ref<FixedJoint> weld_;
};

/// Lays a springy weld over its object's hinge, for good.
class adforcc : public Component {
public:
    float fr = 0;  ///< The weld's frequency, in Hz.

    static void describe(Type<adforcc>& type);

private:
    void onStart() override;
};

}  // namespace kb
