/*
 * Checks how a Body moves, sleeps, wakes, gets out of the ground and withstands bad values. Each
 * test builds its scene in a Lab of its own, advances it by steps and compares the outcome with a
 * small tolerance. Fifty steps make one second, from which the expected distances follow. Changes
 * made between steps act on the next one, so a test that expects a body to wake first makes sure
 * that it slept.
 */
#include "lab.h"

namespace kb {
namespace {

// An impulse of 8 on a mass of 4 gives a speed of 2, hence 2 units in 50 steps. The copy is
// spawned from the live object before any step has run, so it must take over the speed that the
// impulse has just given.
TEST(Body, TakesAnImpulseRightAfterItsSpawnAndPassesItsMotionToACopy) {
    Lab lab;
    const auto body = lab.box({0, 0}, "mass: 4, gravityScale: 0");
    body->addImpulse({8, 0});
    const auto copy = lab.scene().spawn(Template(&body->object()), Vec2(0, 5));
    lab.steps(50);
    EXPECT_TRUE(near(body->position(), {2, 0}));
    EXPECT_TRUE(near(copy->position(), {2, 5}));
}

TEST(Body, MovesThroughVelocityAndKeepsNone) {
    Lab lab;
    const auto body = lab.box({0, 0}, "gravityScale: 3");
    body->moveRotation(330);
    body->movePosition({1, 0});
    // The moves are only noted here; the next step carries them out.
    EXPECT_EQ(body->angle(), 0);
    lab.steps(1);
    // The turn to 330 degrees goes the short way round, to -30.
    EXPECT_NEAR(body->angle(), -30, 0.01);
    // Gravity must not add to the move: at three times its strength, one step of it would shift
    // the body by about 0.012, well over this tolerance.
    EXPECT_TRUE(near(body->position(), {1, 0}, 0.001F));
    EXPECT_EQ(body->angularVelocity(), 0);
    EXPECT_EQ(body->velocity(), Vec2(0));

    // The top of the floor is now at -1, so the unit box rests at -0.5. The move to -1.9 would end
    // inside the floor and must be stopped by it.
    lab.floor()->setPosition({0, -2});
    body->movePosition({1, -1.9F});
    lab.steps(1);
    EXPECT_GT(body->position().y, -0.6F);
}

// While the part has a body of its own, it stays at (0, 3) as its parent moves on by 1. Without
// that body, its collider joins the parent's body and travels along from where it is, not from its
// first place beside the parent.
TEST(Body, HandsItsCollidersToTheBodyAboveWhenRemoved) {
    Lab lab;
    const auto parent = lab.build(R"({Body: {gravityScale: 0, velocity: [1, 0]}, children: {
                                        part: {position: [0, 3], Body: {gravityScale: 0}, BoxCollider: {}}}})");
    const auto part = parent->child("part");
    lab.steps(50);
    EXPECT_TRUE(near(part->position(), {0, 3}));
    part->get<Body>()->remove();
    // At speed 1 these steps add up to 1.02, which is within the tolerance of near().
    lab.steps(51);
    EXPECT_EQ(part->get<Collider>()->body(), parent->get<Body>());
    EXPECT_TRUE(near(part->get<Collider>()->bounds().center(), {1, 3}));
    EXPECT_TRUE(near(part->position(), {1, 3}));
}

TEST(Body, WakesWhenItsSupportIsMovedSwitchedOffOrDugAway) {
    const std::function<void(Object&)> removals[] = {
        [](Object& ground) {
            ground.setPosition({0, -50});
        },
        [](Object& ground) { ground.setActive(false); },
        [](Object& ground) { ground.get<Collider>()->setTrigger(true); },
        [](Object& ground) {
            const auto map = ground.get<TileMap>();
            // Digs a pit four cells wide and eight deep, x from -2 to 1 and y from -1 down to -8.
            // The plain floor has no map, so the loop is skipped and the floor is destroyed
            // instead.
            for (int i = 0; map && i < 32; ++i) map->setTile({i % 4 - 2, -1 - i / 4}, 0);
            if (!map) ground.destroy();
        },
    };
    for (const auto& remove : removals) {
        for (bool tiles : {false, true}) {
            Lab lab;
            Object& ground = tiles ? lab.tiles()->object() : *lab.floor();
            const auto body = lab.box({0, 0.5F});
            lab.steps(60);
            // Without sleep beforehand, the fall would not show that the removal woke the body.
            ASSERT_FALSE(body->awake());
            remove(ground);
            lab.steps(40);
            // The reference points into the array, so the difference is the index of the removal
            // that failed.
            EXPECT_LT(body->position().y, -1) << &remove - removals << (tiles ? " tiles" : "");
        }
    }
}

/// Digging in a chunk rebuilds its edges. Those that stay as they were keep their contacts, so a stack on them moves
/// no more than waking it does (about a centimetre at the top), rather than starting its contacts again in every step.
TEST(Body, RestsStillWhileTheGroundUnderItIsDug) {
    Lab lab;
    const auto map = lab.tiles();
    std::vector<Ref<Body>> stack;
    for (int i = 0; i < 6; ++i) stack.push_back(lab.box({4.5F, 0.5F + static_cast<float>(i)}));
    lab.steps(200);
    const Vec2 top = stack.back()->position();
    float fastest = 0;
    for (int i = 0; i < 60; ++i) {
        // The cell starts out filled. Even rounds empty it and odd ones fill it again, so the
        // chunk changes in every step.
        map->setTile({12, -8}, i % 2);  // Deep in the chunk under the stack.
        lab.steps(1);
        for (const Ref<Body>& box : stack) fastest = std::max(fastest, length(box->velocity()));
    }
    EXPECT_LT(distance(stack.back()->position(), top), 0.02F);
    EXPECT_LT(fastest, 0.02F);
}

// At speed 20 the wheel and the sled cross 60 units of tiles in 150 steps. An edge that caught
// them at a seam would lift the wheel or slow the sled, which has no friction to blame.
TEST(Body, RollsOverTileSeamsAndRisesOutOfTheGround) {
    Lab lab;
    lab.tiles();
    const auto wheel = lab.build("{position: [-40, 0.51], Body: {velocity: [20, 0]}, CircleCollider: {}}")->get<Body>();
    const auto sled = lab.box({-30, 0.515F}, "velocity: [20, 0], surface: {friction: 0}");
    const auto buried = lab.box({-45, -3});
    for (int i = 0; i < 150; ++i) {
        lab.steps(1);
        ASSERT_NEAR(wheel->position().y, 0.51, 0.02);
        ASSERT_NEAR(sled->velocity().x, 20, 0.01);
    }
    // A single begin and no end shows that the contact lasted across all the seams.
    EXPECT_THAT(sled->get<Witness>()->heard, ElementsAre("begin tiles"));
    EXPECT_TRUE(near(buried->position(), {-45, 0.51F}));
}

/// A body that drifts in the open is not asked about the ground again while it stays there, so each way that the
/// ground may come to it must reach it. It ends deep inside, where no edge touches it.
TEST(Body, RisesOutOfCellsThatAreFilledMovedOrMadeAroundIt) {
    // Three ways for the ground to arrive: 25 cells are filled around the body, the whole map is
    // raised until its top is at 7, or a second map is made on the spot.
    const std::function<void(Lab&, TileMap&, Int2)> arrivals[] = {
        [](Lab&, TileMap& map, Int2 cell) {
            for (int i = 0; i < 25; ++i) map.setTile(cell + Int2(i % 5 - 2, i / 5 - 2), 1);
        },
        [](Lab&, TileMap& map, Int2) {
            map.object().setPosition({0, 7});
        },
        [](Lab& lab, TileMap&, Int2 cell) {
            // A patch is given by its lowest cell and its size. For the cell (0, 5) the text is
            // "-2, 3, 5, 5", which reaches two cells to each side.
            const std::string rect = std::to_string(cell.x - 2) + ", " + std::to_string(cell.y - 2) + ", 5, 5";
            lab.build("{TileMapCollider: {}, TileMap: {kinds: [{symbol: x}], patches: [{tile: x, rect: [" + rect +
                      "]}]}}");
        },
    };
    for (const auto& arrive : arrivals) {
        Lab lab;
        const auto map = lab.tiles();
        const auto body = lab.box({0.5F, 5.5F}, "gravityScale: 0, velocity: [0.05, 0]");
        lab.steps(30);
        ASSERT_TRUE(body->awake());
        // Counts the maps that have a filled cell at the centre of the body. All maps are asked
        // because the last arrival adds a second one.
        const auto burials = [&] {
            return std::ranges::count_if(lab.scene().all<TileMap>(),
                                         [&](const auto& each) { return each->tile(each->cellAt(body->position())); });
        };
        arrive(lab, *map, map->cellAt(body->position()));
        ASSERT_EQ(burials(), 1);
        lab.steps(40);
        EXPECT_EQ(burials(), 0) << &arrive - arrivals;
    }
}

// The trees hold shapes without area, negative sizes and masses, limits the wrong way round and
// joints without a body. They share one scene, so whatever one of them spoils can show in the
// others.
TEST(Body, SurvivesBadInput) {
    const char* const trees[] = {
        "{Body: {}, PolygonCollider: {paths: [[], [[0, 0], [1, 1]], [[0, 0], [1, 1], [2, 2]]]}}",
        "{Body: {}, PolygonCollider: {paths: [[[0, 0], [0, 0], [0, 0]]]}}",
        "{Body: {}, PolygonCollider: {points: [[0, 0], [1, 1], [1, 0], [0, 1]]}}",
        "{Body: {}, PolygonCollider: {points: [[900, 0], [900.02, 0], [900, 0.02]]}}",
        "{Body: {}, scale: 0, BoxCollider: {}, CircleCollider: {}, HingeJoint: {}}",
        "{Body: {}, scale: 1e30, position: [1e30, 0], BoxCollider: {}, SpringJoint: {anchor: [9, 9]}}",
        "{Body: {mass: 0}, BoxCollider: {size: [-1, 0], friction: -1}, EdgeCollider: {points: [[0, 0], [0, 0]]}}",
        "{Body: {mass: -1}, CircleCollider: {radius: -1}, FixedJoint: {connectedBody: .}}",
        "{Body: {}, SliderJoint: {limits: [2, -2]}, FrictionJoint: {maxForce: -1, maxTorque: .inf}}",
        "{Body: {type: kinematic}, TargetJoint: {frequency: .inf, maxForce: .inf}, WheelJoint: {frequency: 0}}",
        "{HingeJoint: {}, TileMapCollider: {}}",
    };
    Lab lab;
    lab.tiles();
    for (const char* tree : trees) lab.build(tree);
    // The last value is finite but close to the largest float, so it overflows as soon as it is
    // multiplied, for instance by the lever arm of 5.
    for (float bad : {std::nanf(""), infinity, 3e38F}) {
        for (const auto& body : lab.scene().all<Body>()) {
            body->addForceAt({bad, bad}, {5, 5});
            body->addImpulseAt({bad, 0}, {0, 5});
            body->addTorque(bad);
            body->setMass(bad);
            body->movePosition({bad, 0});
            body->moveRotation(bad);
        }
        lab.physics().rayCast({0, 0}, {bad, 1}, bad);
        lab.physics().overlapCircleAll({0, 0}, bad);
        lab.physics().overlapArea({{-bad, 0}, {bad, bad}});
        lab.physics().circleCast({0, 0}, bad, {1, 1});
        lab.steps(20);
        for (const auto& body : lab.scene().all<Body>()) EXPECT_TRUE(isFinite(body->velocity()));
    }
}

}  // namespace
}  // namespace kb
