/*
 * Checks where joints hold their bodies, and how they take to mirroring, copying, changes of their
 * bodies and overload. A joint without a connected body ties its own body to the world; the tests
 * with two bodies mostly use the post and arm from buildArm(). Most tests let gravity pull for a
 * while and then compare positions or travel with values that follow from the geometry. Body type,
 * scale and activity are changed in mid-run, since a joint has to outlast them.
 */
#include "lab.h"

namespace kb {
namespace {

/// A fixed post with an arm that is held out at 30 degrees.
Ref<Object> buildArm(Lab& lab, const std::string& joint) {
    // The joint's text becomes a field of the arm, and the closing braces end the arm, the
    // children and the whole. The caller gets the root, with both parts below it.
    return lab.build(R"({children: {post: {Body: {type: static}, BoxCollider: {}},
                                    arm: {position: [1, 0], angle: 30, Body: {}, BoxCollider: {}, Witness: {}, )" +
                     joint + "}}}");
}

TEST(Joint, EachKindHoldsInItsOwnWay) {
    // The bodies start at the origin, and the ends follow from the pull of gravity. A hinge at
    // (-1, 0) lets its body hang at (-1, -1). With limits it stops at -30 degrees, at (-1 + cos
    // 30, -sin 30), or (-0.13, -0.5), although the limits are given in reverse. The friction joint
    // holds because its 20 exceed the weight of 9.81.
    const struct {
        const char* joint;
        Vec2 end;
    } cases[] = {
        {"FixedJoint: {}", {0, 0}},
        {"HingeJoint: {anchor: [-1, 0]}", {-1, -1}},
        {"HingeJoint: {anchor: [-1, 0], limits: [10, -30]}", {-0.13F, -0.5F}},
        {"SliderJoint: {angle: 90, limits: [-2, 1]}", {0, -2}},
        {"SliderJoint: {limits: [-2, 1], useMotor: true, motorSpeed: 1}", {1, 0}},
        {"DistanceJoint: {connectedAnchor: [2, 0]}", {2, -2}},
        {"DistanceJoint: {connectedAnchor: [0, -1], distance: 3, maxDistanceOnly: true}", {0, -4}},
        {"SpringJoint: {connectedAnchor: [0, 1]}", {0, -0.25F}},
        {"FrictionJoint: {maxForce: 20}", {0, 0}},
        {"TargetJoint: {target: [3, 4]}", {3, 4}},
    };
    for (const auto& [joint, end] : cases) {
        Lab lab;
        const auto held = lab.build("{Body: {damping: 3}, BoxCollider: {}, " + std::string(joint) + "}");
        // Eight seconds, long enough for the damping to settle the swinging ones.
        lab.steps(400);
        EXPECT_TRUE(near(held->position(), end)) << joint;
    }
}

TEST(Joint, WheelsDriveACarEitherWayRound) {
    for (float facing : {1.F, -1.F}) {
        Lab lab;
        lab.tiles();
        const auto car = lab.build(R"(
position: [0, 1]
Body: {mass: 4}
BoxCollider: {size: [4, 0.5]}
WheelJoint: {connectedBody: front, anchor: [2, -0.5], useMotor: true, frequency: 6}
WheelJoint#2: {connectedBody: back, anchor: [-1, -0.5], frequency: 6}
children:
  front: {position: [2, -0.5], Body: {}, CircleCollider: {friction: 2}}
  back: {position: [-1, -0.5], Body: {}, CircleCollider: {}}
)");
        lab.steps(20);
        // The motor's sense is not mirrored along with the car, so the speed below changes its
        // sign too.
        car->setScaleX(facing);
        car->get<WheelJoint>()->setMotorSpeed(-360 * facing);
        lab.steps(200);
        // A full turn a second on a wheel of radius 0.5 gives 2 * pi * 0.5, which is pi.
        EXPECT_NEAR(car->get<Body>()->velocity().x, pi * facing, 0.1);
        // In the car's own mirrored space the front wheel must still be in front, so in the world
        // it has changed sides.
        EXPECT_TRUE(near(car->toLocal(car->child("front")->position()), {2, -0.5F}, 0.1F));
    }
}

// Mirrored, the arm reaches out to the left and falls towards positive angles. Limits left as they
// are stop it at 10; mirrored ones turn from [-40, 10] into [-10, 40] and stop it at 40.
TEST(Joint, HingeLimitsMirrorOnlyIfAsked) {
    for (const auto& [mirrors, travel] : {std::pair{"false", 10.F}, {"true", 40.F}}) {
        Lab lab;
        const auto root = buildArm(lab,
                                   "HingeJoint: {connectedBody: post, anchor: [-1, 0], limits: [-40, 10], "
                                   "mirrorLimits: " +
                                       std::string(mirrors) + "}");
        // One step before the mirroring, so that it meets a joint already at work.
        lab.steps(1);
        root->setScaleX(-1);
        lab.steps(200);
        EXPECT_NEAR(root->under<HingeJoint>()->travel(), travel, 2.5) << mirrors;
    }
}

TEST(Joint, MirroringKeepsItAndMirrorsItsRest) {
    for (const char* joint : {"FixedJoint: {connectedBody: post}", "HingeJoint: {connectedBody: post, limits: [0, 0]}",
                              "SliderJoint: {connectedBody: post, limits: [0, 0]}"}) {
        for (bool byRoot : {true, false}) {
            Lab lab;
            const auto root = buildArm(lab, joint), arm = root->child("arm");
            for (float facing : {-1.F, 1.F, -1.F}) {
                if (byRoot) root->setScaleX(facing);
                // Either the root mirrors the parts or each part is mirrored by itself. In the
                // second case the joint has to bring the arm to the other side.
                for (const auto& part : root->children()) part->setScaleX(byRoot ? 1 : facing);
                for (int i = 0; i < 20; ++i) {
                    lab.steps(1);
                    // Bounds the speed after each step. Below 1, the arm could cover less than 0.4
                    // units in 20 steps, so it cannot have been dragged across the 2 units between
                    // the sides.
                    ASSERT_LT(length(arm->get<Body>()->velocity()), 1) << joint;
                }
                EXPECT_TRUE(near(arm->position(), {facing, 0})) << joint;
                EXPECT_NEAR(arm->angle(), 30 * facing, 2.5) << joint;
            }
        }
    }
}

TEST(Joint, ACopyKeepsItsRestAngleButIsPinnedWhereItAppears) {
    Lab lab;
    const auto root = buildArm(lab, "HingeJoint: {connectedBody: post, anchor: [-0.5, 0]}");
    const auto pinned = lab.build("{position: [0, 9], Body: {}, HingeJoint: {}}");
    lab.steps(20);
    const float travel = root->under<HingeJoint>()->travel();
    ASSERT_LT(travel, -20);
    // Taken at once, without a step. If the copy chose its rest angle from the pose it is spawned
    // in, its travel would start again at 0.
    EXPECT_NEAR(lab.scene().spawn(root, Vec2(9, 0))->under<HingeJoint>()->travel(), travel, 0.01);
    const auto copy = lab.scene().spawn(pinned, Vec2(5, 9));
    lab.steps(20);
    // The original is pinned to the world at (0, 9), but its copy is held where it was spawned.
    EXPECT_TRUE(near(copy->position(), {5, 9}));
}

TEST(Joint, TakesItsAnchorsOnceSetUpAndSurvivesChangesOfItsBodies) {
    Lab lab;
    const auto post = lab.box({0, 0}, "type: static"), held = lab.box({9, 9});
    const auto weld = held->object().add<FixedJoint>();
    // A query takes in changes made so far, which puts one between adding the joint and setting it
    // up. The weld must still hold the body at (2, 0), where it is put afterwards, and not at (9,
    // 9).
    lab.physics().overlapPoint({0, 0});
    weld->setConnectedBody(post);
    held->object().setPosition({2, 0});
    for (BodyType type : {BodyType::Dynamic, BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
        held->setType(type);
        post->object().setActive(false);
        lab.steps(1);
        post->object().setActive(true);
        lab.steps(10);
        // Turned nearly halfway round, the body has to be brought back by the weld. The steps
        // after the loop leave time for the last of these turns.
        if (type == BodyType::Dynamic) held->object().setAngle(held->angle() + 170);
    }
    lab.steps(40);
    EXPECT_TRUE(near(held->position(), {2, 0}));

    post->object().destroy();
    lab.steps(1);
    const auto copy = lab.scene().spawn(Template(&held->object()), Vec2(5, 0));
    lab.steps(50);
    // Losing its body must not turn the weld into one that is pinned to the world, which is what a
    // joint made without a connected body is. The original and a copy made afterwards both fall.
    EXPECT_FALSE(weld->connectedBody());
    EXPECT_LT(held->position().y, -3);
    EXPECT_LT(copy->position().y, -3);
}

// Anchors 9000 units away and a mass of 0.001 ask for more than can be solved. At least one of the
// three joints has to go, while the ordinary hinge in the same tangle and a box elsewhere on the
// tiles stay as they are.
TEST(Joint, OneThatOverwhelmsTheSolverBreaksAndSparesTheRest) {
    Lab lab;
    lab.tiles();
    const auto bystander = lab.box({20, 0.5F});
    const auto tangle = lab.build(R"(
children:
  a: {position: [0, 0.5], Body: {}, BoxCollider: {}, HingeJoint: {connectedBody: b, anchor: [1, 0]}}
  b: {position: [2, 0.5], Body: {}, BoxCollider: {}, SliderJoint: {connectedBody: c, anchor: [-9000, 3], limits: [0, 0]}}
  c: {position: [4, 0.5], angle: 40, Body: {mass: 0.001}, BoxCollider: {}, FixedJoint: {connectedAnchor: [9000, 50]}}
)");
    lab.steps(100);
    EXPECT_LT(lab.physics().jointCount(), 3);
    EXPECT_TRUE(tangle->under<HingeJoint>());
    EXPECT_TRUE(near(bystander->position(), {20, 0.5F}));
}

TEST(Joint, BreaksOverItsForceAndAtZeroEvenAsleep) {
    for (float limit : {5.F, 0.F}) {
        Lab lab;
        const auto arm = buildArm(lab, "FixedJoint: {connectedBody: post, breakForce: 11}")->child("arm");
        lab.steps(60);
        ASSERT_FALSE(arm->get<Body>()->awake());
        // The arm weighs 9.81, so 11 held it and 5 does not. Zero means that it breaks under any
        // load, not that it cannot break. The change has to act although the arm is asleep.
        arm->get<Joint>()->setBreakForce(limit);
        lab.steps(1);
        EXPECT_FALSE(arm->get<Joint>());
        EXPECT_NEAR(arm->get<Witness>()->breakingForce, 9.81, 0.1);
        lab.steps(1);
        // The tilted arm reaches into the post, but the two do not collide while they are joined.
        // Their contact begins once the joint has gone.
        EXPECT_THAT(arm->get<Witness>()->heard, ElementsAre("break", "begin post"));
    }
}

}  // namespace
}  // namespace kb
