#pragma once

#include "platform/scene/component.h"

namespace kb {

class LineRenderer;

/// The look of a connector: a patterned shaft with a cap on each end. All three are lines in the world, so the scale
/// and the motion of the body that carries them do not matter.
class ConnectorLine final : public Component {
public:
    Ref<LineRenderer> shaft, startCap, endCap;
    float pitch = 1;  ///< Units to a repeat of the shaft's pattern, before it is stretched.

    static void describe(Type<ConnectorLine>& type);

    /// Shows it between two points, with as many repeats as fit.
    void lay(Vec2 from, Vec2 to);
    /// Moves its ends and keeps the number of repeats, as a spring keeps its coils.
    void stretch(Vec2 from, Vec2 to);
    void hide();
};

}  // namespace kb
