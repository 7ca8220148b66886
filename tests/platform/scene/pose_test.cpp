/*
 * Checks how an object's place and angle follow from its parents, for plain placing, for simulated
 * motion and for drawing between steps. Expected values are small sums over parent and child,
 * compared with a little slack for rounding.
 */
#include "support/sandbox.h"

namespace kb {
namespace {

// Reports the actual place on failure. A NaN distance is not below the limit, so it fails as well.
testing::AssertionResult near(Vec3 a, Vec3 b) {
    if (distance(a, b) < 1e-3F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is " << a.x << ", " << a.y << ", " << a.z;
}

TEST(Pose, AMirroredParentMirrorsPlaceAndAngle) {
    Sandbox box;
    const Ref<Object> top =
        box.build("{position: [10, 0], scale: [-2, 2], children: {arm: {position: [1, 1], angle: 30}}}");
    const Ref<Object> arm = top->child("arm");
    // The parent's scale applies first: 10 - 2 · 1 = 8 and 2 · 1 = 2. Mirroring one axis turns the
    // angle's sign.
    EXPECT_TRUE(near(arm->position3(), {8, 2, 0}));
    EXPECT_NEAR(arm->angle(), -30, 1e-3);

    arm->setAngle(45);
    EXPECT_NEAR(arm->localAngle(), -45, 1e-3);
    const Vec2 tip = arm->toWorld({1, 0});
    // Taking the arm out of its mirrored parent must leave it where it was in the world.
    arm->setParent({});
    EXPECT_TRUE(near({arm->toWorld({1, 0}), 0}, {tip, 0}));
    EXPECT_TRUE(near({arm->toLocal(tip), 0}, {1, 0, 0}));
}

TEST(Pose, SimulatedMotionCarriesOnlyChildrenWithoutABodyButPlacingCarriesAll) {
    Sandbox box;
    const Ref<Object> top = box.build("children: {mount: {position: [1, 0], children: {wheel: {position: [1, 0]}}}}");
    const Ref<Object> mount = top->child("mount"), wheel = top->child("wheel");
    top->setSimulated(true);
    wheel->setSimulated(true);

    top->simulateTo({0, 5, 0}, rotationOf(0.F));
    top->simulateTo({0, 10, 0}, rotationOf(0.F));
    EXPECT_TRUE(near(wheel->position3(), {2, 0, 0}));

    top->setPosition({100, 10});
    EXPECT_TRUE(near(mount->position3(), {101, 10, 0}));
    // The wheel has a body of its own, so the simulated rise to 10 passed it by. Placing the top
    // moves it by the jump of 100 alone, from (2, 0) to (102, 0).
    EXPECT_TRUE(near(wheel->position3(), {102, 0, 0}));

    // Looked at after every move or only after some, a child keeps up.
    for (const int look : {1, 1, 0, 0, 1, 0, 1}) {
        top->simulateTo(top->position3() + Vec3(0, 1, 0), rotationOf(0.F));
        if (look) {
            EXPECT_TRUE(near(mount->position3(), top->position3() + Vec3(1, 0, 0)));
        }
    }
}

TEST(Pose, ABodyIsDrawnMovingEvenlyInSlowMotion) {
    Sandbox box;
    const Ref<Object> tip =
        box.build("{Body: {gravityScale: 0, velocity: [6, 0]}, children: {tip: {position: [0, 1]}}}")->child("tip");
    box.clock.scale = 0.1F;
    box.frames(20);
    for (int i = 0; i < 30; ++i) {
        const float before = tip->drawnPosition().x;
        box.frames(1);
        // A frame moves 6 · 0.1 / 60 = 0.01. Physics steps come only every 12 frames at this
        // speed, so without smoothing the tip would stand still and then jump by 0.12.
        EXPECT_NEAR(tip->drawnPosition().x - before, 0.01, 1e-4);
    }
}

TEST(Pose, FacesInDepthAndRefusesWhatIsNotFinite) {
    Sandbox box;
    const Ref<Object> object = box.scene().create("a");
    for (const Vec3& forward : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-1, -2, 3)}) {
        object->face(forward);
        object->face({0, 0, 0});
        object->setAngle(std::nanf(""));
        object->setPosition({infinity, 0});
        // The zero direction, the NaN angle and the infinite place must each leave the pose as it
        // was, still at the origin and facing forward.
        EXPECT_TRUE(near(object->pose().toWorld(Vec3(0, 0, 1)), unit(forward)));
    }
    EXPECT_TRUE(near(anglesOf(rotationOf(Vec3(20, -130, 70))), {20, -130, 70}));
}

}  // namespace
}  // namespace kb
