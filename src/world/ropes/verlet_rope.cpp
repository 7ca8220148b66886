/*
 * Moves a drawn rope by Verlet steps. `coast` carries the points on by their last displacement,
 * then `tighten` or `dangle` restores the spacing in repeated passes over the links. `lay` has to
 * come first, because it sizes both point lists alike and sets the spacing.
 */
#include "world/ropes/verlet_rope.h"

namespace kb {

void VerletRope::lay(Vec2 start, Vec2 heading, int count, float spacing) {
    spacing_ = spacing;
    points_.resize(std::max(count, 2));
    for (std::size_t i = 0; i < points_.size(); ++i)
        points_[i] = start + unit(heading) * spacing * static_cast<float>(i);
    before_ = points_;
}

void VerletRope::coast(float damping, float lift) {
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 motion = (points_[i] - before_[i]) * damping;
        // Stored before the move, so the next motion also includes whatever `tighten` or `dangle`
        // corrects in between.
        before_[i] = points_[i];
        points_[i] += motion + Vec2(0, lift);
    }
}

void VerletRope::tighten(Vec2 start, Vec2 end, int passes) {
    pin(start, end);
    for (int pass = 0; pass < passes; ++pass) {
        relax(0.5F);
        pin(start, end);
    }
}

void VerletRope::dangle(Vec2 start, const std::optional<Vec2>& end, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Pinning comes before relaxing here, so the last pass may still draw the far point away
        // from `end`.
        pin(start, end);
        relax(1);
    }
}

void VerletRope::pin(Vec2 start, const std::optional<Vec2>& end) {
    if (points_.empty()) return;
    points_.front() = start;
    if (end) points_.back() = *end;
}

void VerletRope::relax(float firstShare) {
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 link = points_[i + 1] - points_[i];
        // With a spacing of 1, a link 3 long has an error of 2; two inner points each move 1 and
        // end up 1 apart.
        const Vec2 error = link - unit(link) * spacing_;
        if (i > 0) points_[i] += error * 0.5F;
        points_[i + 1] -= error * (i > 0 ? 0.5F : firstShare);
    }
}

}  // namespace kb
