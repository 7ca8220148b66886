#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Places the camera so that a stretch of the world just fits its object's rectangle, whatever the screen's shape.
class Viewfinder final : public Component {
public:
    Vec2 size{1};  ///< Of that stretch, in units; its middle is the origin.

    static void describe(Type<Viewfinder>& type);

private:
    void onLateFrame() override;
};

}  // namespace kb
