#pragma once

#include "platform/scene/component.h"

namespace kb {

/// A welded panel of a car that a hard knock replaces with a dented one.
class carmanger : public Component {
public:
    Template ins;  ///< The dented panel; it carries a fixed joint.

    static void describe(Type<carmanger>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

/// Sticks to each character that bumps into it, until it is torn off.
class Vbons : public Component {
    void onContactBegin(const Contact& contact) override;
};

}  // namespace kb
