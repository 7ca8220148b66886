/*
 * Checks 3D physics against numbers worked out by hand, in scenes built from short text. Rays must
 * see a collider's new place, scale and enabled state with no step in between, while bodies and
 * hinges are judged after simulated time has passed.
 */
#include "platform/physics3d/physics3d.h"

#include "support/sandbox.h"

namespace kb {
namespace {

struct Physics3DTest : testing::Test, Sandbox {
    std::optional<float> heightAt(float x, float range = 20) {
        // The direction is three long, yet range is a plain distance: from y = 10 a range of 8
        // ends at y = 2 and misses a top at y = 1.
        const std::optional<Vec3> hit = physics3d().rayCast({x, 10, 0}, {0, -3, 0}, range);
        return hit ? std::optional(std::round(hit->y * 10) / 10) : std::nullopt;
    }
};

TEST_F(Physics3DTest, RaysSeeCollidersAsTheyAreNow) {
    EXPECT_FALSE(heightAt(0));
    const Ref<Object> block = build("MeshCollider3D: {size: [2, 2, 2]}");
    EXPECT_EQ(heightAt(0), 1);
    EXPECT_FALSE(heightAt(0, 8));
    EXPECT_FALSE(physics3d().rayCast({0, 10, 0}, {0, 0, 0}, 20));
    block->setPosition({5, 1});
    block->setLocalScale({-1, 3, 1});
    EXPECT_FALSE(heightAt(0));
    // Tripled in height, the box reaches 3 above its centre at y = 1.
    EXPECT_EQ(heightAt(5), 4);
    block->get<MeshCollider3D>()->setEnabled(false);
    EXPECT_FALSE(heightAt(5));
    block->get<MeshCollider3D>()->setEnabled(true);
    EXPECT_EQ(heightAt(5), 4);
    block->destroy();
    frames(1);
    EXPECT_FALSE(heightAt(5));
}

TEST_F(Physics3DTest, AShardHangsUntilReleasedThenLandsAndShrinksAway) {
    build("{position: [0, -1], MeshCollider3D: {size: [20, 2, 20]}}");
    const Ref<Object> shard = build(R"(
position: [0, 3, 1]
Body3D: {kinematic: true}
MeshCollider3D: {points: [[-1, -0.5, -1], [1, -0.5, -1], [0, -0.5, 1], [0, 1, 0]]}
)");
    wait(0.5);
    EXPECT_EQ(shard->position().y, 3);
    shard->get<Body3D>()->setKinematic(false);
    steps(25);
    // 25 steps of 0.02 s make half a second, and a fall from rest covers g t² / 2 = 9.81 / 8.
    EXPECT_NEAR(shard->position().y, 3 - 9.81 / 8, 0.1);
    wait(2);
    EXPECT_NEAR(shard->position().y, 0.42, 0.16);  // On one face or another.
    // The last round sets the scale to 0 itself, so the body has to outlive its shape.
    for (int i = 30; i >= 0; --i) {
        shard->setLocalScale(Vec3(i / 30.F));
        steps(1);
    }
    EXPECT_LT(shard->position().y, 0.2);
}

TEST_F(Physics3DTest, AHingeSpringsToItsTargetWithinItsLimitsAndLetsGoOfALostBody) {
    const Ref<Object> machine = build(R"(
children:
  post: {Body3D: {kinematic: true}}
  arm:
    position: [1, 0]
    Body3D: {}
    MeshCollider3D: {size: [2, 0.2, 0.2]}
    HingeJoint3D: {connectedBody: post, anchor: [-1, 0, 0], limits: [60, -45], spring: 2000, damper: 50}
)");
    const Ref<Object> arm = machine->child("arm");
    // The hinge sits at the post, one unit from the arm's centre, so that centre must lie on the
    // unit circle. The limits are given high to low and still hold: 120 stops at 60, -90 at -45.
    for (const auto& [target, reached] : {std::pair(30.F, 30.F), {-20, -20}, {120, 60}, {-90, -45}}) {
        arm->get<HingeJoint3D>()->targetAngle = target;
        wait(1.5);
        EXPECT_NEAR(arm->angle(), reached, 2);
        EXPECT_LT(distance(arm->position(), direction(reached)), 0.06);
    }
    machine->child("post")->destroy();
    wait(1);
    EXPECT_LT(arm->position().y, -4);
}

TEST_F(Physics3DTest, AWeakSpringSagsUnderItsLoad) {
    const Ref<Object> arm = build("{Body3D: {}, HingeJoint3D: {anchor: [-1, 0, 0], spring: 50, damper: 10}}");
    wait(3);
    EXPECT_NEAR(arm->angle(), -11, 0.5);  // 50 a = 9.81 cos a
}

TEST_F(Physics3DTest, NonsenseDoesNoHarm) {
    const Ref<Object> odd = build(R"(
Body3D: {mass: 0, damping: -1}
MeshCollider3D: {points: [[0, 0, 0]]}
HingeJoint3D: {connectedBody: .}
HingeJoint3D#2: {axis: [0, 0, 0], spring: .inf}
children:
  flat: {scale: 0, Body3D: {}, MeshCollider3D: {}}
  fixed: {Body3D: {kinematic: true}, HingeJoint3D: {}}
)");
    wait(0.5);
    // Falling freely for half a second covers about 1.2, so odd must be held in place while flat
    // drops. A position that became NaN would fail both comparisons.
    EXPECT_LT(length(odd->position3()), 0.5);
    EXPECT_LT(odd->child("flat")->position().y, -0.5);
}

}  // namespace
}  // namespace kb
