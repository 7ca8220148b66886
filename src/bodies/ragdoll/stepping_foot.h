#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Makes a foot step after a body that has moved away from it.
class ProceduralFoot2D final : public Component {
public:
    Ref<Object> body, foot;
    float stepDistance = 0.4F, deadZone = 0.05F;  ///< It steps once the body is further off than their sum.
    float stepHeight = 0.25F;
    float stepSpeed = 6;       ///< Steps a second.
    Vec2 footOffset{0.4F, 0};  ///< From the body to where it looks down for the ground.
    float rayDistance = 2;     ///< How far it looks.
    LayerMask groundLayer;

    static void describe(Type<ProceduralFoot2D>& type);

private:
    void onStart() override { lastFootPos = foot->position(); }
    void onDisable() override;
    void onFrame() override;
    Vec3 GetGroundPoint() const;
    Routine Step();

    bool isStepping = false;
    Vec2 lastFootPos{0};
};

}  // namespace kb
