#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Draws the line on its object as a travelling wave between two points.
class laserwap final : public Component {
public:
    Ref<Object> startPoint, endPoint;
    int numPoints = 50;
    float waveFrequency = 2;       ///< Waves along the whole beam.
    float waveAmplitude = 0.5F;    ///< In units.
    float waveSpeed = 2;           ///< Radians a second.
    float textureScrollSpeed = 1;  ///< Repeats a second.

    static void describe(Type<laserwap>& type);

private:
    void onLateFrame() override;  // Late, so that whatever moves the ends has had its turn.
    std::vector<Vec2> wave(Vec2 start, Vec2 end) const;
};

}  // namespace kb
