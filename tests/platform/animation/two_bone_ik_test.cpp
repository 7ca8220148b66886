/*
 * Solves a chain of two bones for a goal and checks where the tip ends up. The fixture puts the
 * bones under a tilted skeleton, so the solver has to work through the parents' rotation and
 * scale. aim() moves the goal and runs one frame, after which positions are read in the world and
 * angles relative to the parent.
 */
#include "platform/animation/animator.h"
#include "support/sandbox.h"

namespace kb {
namespace {

struct TwoBoneIkTest : testing::Test, Sandbox {
    Ref<Object> top = build(R"(
TwoBoneIk: {upper: upper, lower: lower, tip: tip, target: goal}
children:
  goal: {}
  skeleton:
    angle: 25
    children:
      upper: {angle: 10, children: {lower: {position: [0, -0.4], angle: -30, children: {tip: {position: [0.1, -0.3]}}}}}
)");
    Ref<TwoBoneIk> ik = top->get<TwoBoneIk>();

    Vec2 at(const char* name) const { return top->child(name)->position(); }
    void aim(Vec2 goal) {
        top->child("goal")->setPosition(goal);
        frames(1);
    }
};

TEST_F(TwoBoneIkTest, ReachesOrPointsUnderMirroredAndScaledParents) {
    for (const Vec2& scale : {Vec2(5, 5), Vec2(-5, 5), Vec2(5, -5), Vec2(-5, -5), Vec2(-7, 4)}) {
        for (const bool clockwise : {false, true}) {
            SCOPED_TRACE(testing::Message() << scale.x << ", " << scale.y << ", " << clockwise);
            top->child("skeleton")->setLocalScale({scale, 1});
            ik->bendClockwise = clockwise;
            // At a scale of 5 the bones measure 2 and about 1.58, so this goal, 1.8 away, is
            // within reach. The next one, 50 away, is not, and the chain can only point at it.
            aim({-1.5, 1});
            EXPECT_LT(distance(at("tip"), at("goal")), 1e-3);
            // The upper bone starts at the origin, so the position of `lower` is also the bone's
            // direction. Mirroring one axis reverses the sense of the bend, mirroring both
            // restores it.
            EXPECT_EQ(cross(at("lower"), at("tip") - at("lower")) < 0, clockwise != (scale.x * scale.y < 0));
            aim({30, -40});
            EXPECT_LT(distance(unit(at("lower")), unit(at("goal"))), 1e-3);
            EXPECT_LT(distance(unit(at("tip")), unit(at("goal"))), 1e-3);
            // Bones of 2 and 1.58 cannot bring the tip nearer than about 0.42, hence the limit
            // below.
            for (const Vec2& tooNear : {Vec2(0), Vec2(0.01, 0)}) aim(tooNear);
            EXPECT_LT(length(at("tip")), 0.5);
        }
    }
}

TEST_F(TwoBoneIkTest, WeightBlendsFromTheBonesOwnPoseAndGivesItBack) {
    const Ref<Object> upper = top->child("upper");
    aim({0.3, -0.4});
    const float solved = upper->localAngle();
    ik->weight = 0.5;
    // Many frames show whether the blend starts from the bone's own 10 degrees. If it started from
    // its last result, it would halve the rest each time and arrive at the solved angle.
    frames(10);
    EXPECT_NEAR(upper->localAngle(), (10 + solved) / 2, 0.1);
    top->child("goal")->destroy();
    frames(2);
    EXPECT_NEAR(upper->localAngle(), 10, 0.01);
    EXPECT_NEAR(top->child("lower")->localAngle(), -30, 0.01);
}

TEST_F(TwoBoneIkTest, AChainThatHasReachedItsTargetStaysStill) {
    // Far from the origin a solved chain leaves a rounding error, which must not be turned in again frame after frame.
    const Ref<Object> upper = top->child("upper"), lower = top->child("lower");
    top->child("skeleton")->setLocalScale({5, 5, 1});
    for (const Vec2& place : {Vec2(0), Vec2(-198, 304), Vec2(1500, -700)}) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        top->setPosition(place);
        // The goal moves along with the chain, so the pose to solve is the same in each place and
        // only the rounding differs.
        aim(place + Vec2(-1.5F, 1));
        frames(2);
        const Quat upperTurn = upper->localPose().rotation, lowerTurn = lower->localPose().rotation;
        frames(120);
        // Exact equality is intended, as even a tiny turn per frame would add up.
        EXPECT_EQ(upper->localPose().rotation, upperTurn);
        EXPECT_EQ(lower->localPose().rotation, lowerTurn);
        EXPECT_LT(distance(at("tip"), at("goal")), 1e-3);
    }
}

}  // namespace
}  // namespace kb
