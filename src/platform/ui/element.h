#pragma once

#include "platform/scene/component.h"

namespace kb {

class Painter;
struct Placement;

/// What the components of the interface share: they may draw and take touches in their object's rectangle, and they
/// let go of its fingers when the object goes.
class Element : public Component {
public:
    virtual bool takesTouches() const { return false; }
    virtual void draw(Painter&, const Placement&) const {}

private:
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace kb
