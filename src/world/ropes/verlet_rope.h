#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace kb {

/// The points of a rope that is only drawn. Their motion is the difference from where they were before.
class VerletRope {
public:
    /// Lays it straight and at rest, with at least two points.
    void lay(Vec2 start, Vec2 heading, int count, float spacing);
    /// Moves each point on by `damping` times its last motion, and `lift` upward.
    void coast(float damping, float lift);
    /// Pulls it into shape between two ends, which it meets exactly.
    void tighten(Vec2 start, Vec2 end, int passes);
    /// Pulls it into shape from its start. It leans toward an end, if it has one, without being held there.
    void dangle(Vec2 start, const std::optional<Vec2>& end, int passes);

    const std::vector<Vec2>& points() const { return points_; }

private:
    void pin(Vec2 start, const std::optional<Vec2>& end);
    /// Each pair of neighbours halves the error in their distance, but the first point stays, and the second takes
    /// `firstShare` of theirs.
    void relax(float firstShare);

    std::vector<Vec2> points_, before_;
    float spacing_ = 0;
};

}  // namespace kb
