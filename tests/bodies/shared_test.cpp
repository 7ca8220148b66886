/*
 * Tries the helpers that the bodies share, each in a small world built for it: turning a body
 * toward an angle, finding the ground below a place, letting the parts of one character pass
 * through each other, and clearing away debris. Results are read from positions, angles and from
 * which objects are left.
 */
#include "app/game.h"
#include "bodies/shared/easing.h"
#include "bodies/shared/ground_probe.h"
#include "bodies/shared/self_collision.h"
#include "bodies/shared/world_holders.h"
#include "platform/physics/collider.h"
#include "support/sandbox.h"

namespace kb {
namespace {

TEST(Easing, AMuscleClosesItsShareOfTheGapTheShortWayRound) {
    Sandbox game;
    const Ref<Body> body = game.build("{Body: {gravityScale: 0}, BoxCollider: }")->get<Body>();
    easeToward(*body, 270, 10, game.clock.step);
    game.steps(1);
    // The short way to 270 degrees is a turn of -90, and one step closes a fifth of it: -18.
    EXPECT_NEAR(body->angle(), -18, 0.01);
}

TEST(GroundProbe, TheFarthestHitIsTheGroundUnlessItIsTheCharactersOwn) {
    Sandbox game(gameComponents());
    // The boxes' upper faces lie at -2.5 and -4.5. The gun, at -1 - 6 = -7, has its own at -6.5,
    // so which hit is the farthest depends on the reach.
    game.build("{position: [0, -3], BoxCollider: {size: 1}}");
    game.build("{position: [0, -5], BoxCollider: {size: 1}}");
    const Ref<Object> root = game.build(R"(
OBJECTS:
children:
  arm: {position: [0, -1], BoxCollider: {size: 0.2}, children: {gun: {position: [0, -6], BoxCollider: {size: 1}}}})");
    const auto groundWithin = [&](float reach) {
        const auto ground = probeGround(*root->components().front(), {0, 0}, reach, LayerMask::usual());
        // Zero stands for no ground, as no surface here lies at that height.
        return ground ? ground->point.y : 0;
    };
    EXPECT_EQ(groundWithin(2), 0);
    EXPECT_NEAR(groundWithin(6), -4.5, 0.02);
    EXPECT_EQ(groundWithin(8), 0) << "nobody stands on their own gun";

    Surroundings around;
    const auto [beside, under] =
        probeGround(*root->components().front(), around, std::array{Vec2(3, 0), Vec2(0, 0)}, 6, LayerMask::usual());
    EXPECT_FALSE(beside) << "two places, each with its own ground";
    ASSERT_TRUE(under);
    EXPECT_NEAR(under->point.y, -4.5, 0.02);
}

TEST(SelfCollision, PartsPassThroughEachOtherButLaterOnesOnlyOnceTold) {
    Sandbox game(gameComponents());
    const Ref<Object> root = game.build(R"(
IGNORCOLEDER:
children:
  shelf: {BoxCollider: {size: [9, 1]}}
  part: {position: [-2, 1], Body: , CircleCollider: {radius: 0.5}})");
    const Ref<Object> part = root->child("part");
    // The copy under the root comes after the root was built and is not announced, so it should
    // land on the shelf. The rocket is outside the root but is announced through ignone.
    const Ref<Object> late = game.scene().spawn(part, {0, 1}, 0, root), rocket = game.scene().spawn(part, {2, 1});
    root->get<IGNORCOLEDER>()->ignone(rocket->get<Collider>());
    game.wait(1);
    EXPECT_LT(part->position().y, -1);
    EXPECT_LT(rocket->position().y, -1);
    EXPECT_GT(late->position().y, 0.9);
}

TEST(WorldHolders, SweepingTakesDebrisAndClearingTakesTheWorldsContentToo) {
    Sandbox game(gameComponents());
    const Ref<Object> world = game.build("{destroytrach: , children: {crate: , corpse: {tag: trash}}}");
    const Ref<Object> scenery = game.build("{name: scenery}");
    world->get<destroytrach>()->deltyrach();
    // Destroyed objects are looked for only after a frame has run.
    game.frames(1);
    EXPECT_TRUE(world->child("crate") && !world->child("corpse"));

    // This debris lies outside the world object, so only its tag marks it for removal; the
    // untagged scenery beside it has to stay.
    const Ref<Object> debris = game.build("{tag: trash}");
    world->get<destroytrach>()->delt();
    game.frames(1);
    EXPECT_TRUE(world->children().empty() && !debris && scenery);
}

}  // namespace
}  // namespace kb
