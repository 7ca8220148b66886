#pragma once

#include <array>

#include "platform/scene/component.h"

namespace kb {

class playerV;

/// The blast that kills humans and shatters walls, a frame after its start.
class FORCTTTT final : public Component {
public:
    float force = 50;  ///< The impulse on a human, and on each wounded part.
    float radius = 5;  ///< Units.
    LayerMask layerMask;
    float wall = 0;               ///< How hard the pieces of a wall fly.
    std::array<float, 4> dmge{};  ///< The rings of a wound,
    int ers = 0;                  ///< and its radius in texels.

    static void describe(Type<FORCTTTT>& type);

    /// Moves to the point, and blasts there in the next frame.
    void doExplosion(Vec2 point);

private:
    void onStart() override { doExplosion(position()); }
    Routine blast();
    void maim(playerV& human);
    void push(const Component& part) const;
};

}  // namespace kb
