/*
 * Checks what contacts and triggers report, to whom, and how often. The Witness components in the
 * scene write down the calls they get, and the tests compare these notes after a number of steps.
 * Begin and end are noted by name, while stays are merely counted, so a contact that breaks and
 * forms again shows as extra entries. Some tests act from within a handler or change shapes and
 * filters while things touch.
 */
#include "lab.h"

namespace kb {
namespace {

TEST(Contact, ReportsTheImpulseAndSpeedOfTheFirstTouch) {
    for (float speed : {2.F, 20.F, 90.F}) {
        Lab lab;
        lab.tiles();
        const auto ball =
            lab.build("{position: [1, 3], Body: {mass: 2, gravityScale: 0}, CircleCollider: {}, Witness: {}}");
        ball->get<Body>()->setVelocity({0, -speed});
        lab.steps(70);
        const auto witness = ball->get<Witness>();
        EXPECT_THAT(witness->heard, ElementsAre("begin tiles"));
        EXPECT_NEAR(witness->impulse, 2 * speed, 0.01 * speed);
        EXPECT_NEAR(witness->speed, speed, 0.01);
        EXPECT_TRUE(near(witness->normal, {0, 1}));
    }
}

// The hull has the collider and the cart has the body, and both are told, even the cart's witness,
// which is disabled. Digging nearby and mirroring the cart rebuild shapes, yet neither may end the
// contact.
TEST(Contact, ReachesColliderAndBodyAndOutlastsChangesOfShape) {
    Lab lab;
    const auto map = lab.tiles();
    const auto cart = lab.build(R"({position: [0, 0.6], Body: {}, Witness: {enabled: false},
                                    children: {hull: {BoxCollider: {size: [3, 1]}, Witness: {}}}})");
    lab.steps(15);
    map->setTile({8, -1}, 0);
    cart->setScaleX(-1);
    lab.steps(80);
    const int stays = cart->get<Witness>()->stays;
    EXPECT_GT(stays, 10);
    lab.steps(5);
    // A sleeping body gets no stays, so the count stands still.
    EXPECT_EQ(cart->get<Witness>()->stays, stays) << "asleep";
    cart->setPosition({0, 9});
    lab.steps(1);
    for (const auto& witness : cart->allUnder<Witness>())
        EXPECT_THAT(witness->heard, ElementsAre("begin tiles", "end tiles"));
}

// Both witnesses missed the beginning but count a stay in each step from then on. Removing one
// must not cut off the other: 6 and 6 make 12.
TEST(Contact, ComponentsAddedMeanwhileHearOfLaterContacts) {
    Lab lab;
    lab.floor();
    const auto cart = lab.build("{position: [0, 0.5], Body: {}, children: {hull: {BoxCollider: {}}}}");
    lab.steps(4);
    const Ref<Object> hull = cart->child("hull");
    const auto own = hull->add<Witness>(), carrier = cart->add<Witness>();
    lab.steps(6);
    for (const auto& witness : {own, carrier}) EXPECT_EQ(witness->stays, 6);
    own->remove();
    lab.steps(6);
    EXPECT_EQ(carrier->stays, 12) << "before it falls asleep";
}

TEST(Contact, HandlersMayCreateJoinQueryAndDestroy) {
    Lab lab;
    const auto floor = lab.floor();
    std::vector<Ref<Body>> made;
    for (float x : {0.F, 3.F}) {
        // The position is captured by value because the handler runs after this loop has ended.
        lab.box({x, 1})->get<Witness>()->react = [&, x](const Contact& contact) {
            made.push_back(lab.box({x, 5}));
            // Without a connected body the joint pins the new box to the world, so it is still at
            // height 5 when the test ends.
            made.back()->object().add<FixedJoint>();
            // A query made inside the handler must already find the body that was made a line
            // earlier.
            EXPECT_EQ(lab.physics().overlapPoint({x, 5})->body(), made.back());
            contact.own.object().setActive(false);
            contact.own.object().destroy();
        };
    }
    lab.steps(60);
    ASSERT_EQ(made.size(), 2U);
    // The two boxes that fell are gone and the two new ones remain. The floor has no Body and is
    // not counted.
    EXPECT_EQ(lab.physics().bodyCount(), 2);
    EXPECT_TRUE(near(made[1]->position(), {3, 5}));
}

TEST(Contact, IgnoredPairsAndLayersKeptApartPassThrough) {
    Lab lab;
    const auto floor = lab.floor()->get<Collider>();
    const auto ignored = lab.box({0, 0.5F}), restored = lab.box({2, 0.5F}), apart = lab.box({4, 0.5F});
    lab.physics().ignore(*floor, *restored->get<Collider>());
    lab.physics().ignore(*restored->get<Collider>(), *floor, false);
    lab.steps(60);
    // The boxes have come to rest by now, so the filters must also undo contacts that exist.
    // Scaling the ignored box afterwards must not bring its contact back.
    lab.physics().ignoreAll(*floor, ignored->object());
    ignored->object().setScaleX(-2);
    apart->object().setLayer(lab.content().layer(Value("connectors")));
    lab.steps(40);
    EXPECT_LT(ignored->position().y, -1);
    EXPECT_LT(apart->position().y, -1);
    EXPECT_GT(restored->position().y, 0.4F);
}

// The area arrives after 60 quiet steps and stays for four: the first brings the enter and the
// other three the stays. Switching it off brings the exit. A trigger does not push, so the body is
// exactly where it was.
TEST(Trigger, SensesEveryKindOfBodyAwakeOrNot) {
    for (const char* fields : {"type: static", "type: kinematic", "gravityScale: 0"}) {
        Lab lab;
        const auto body = lab.box({0, 0}, fields);
        const auto area = lab.build("{name: area, position: [5, 0], CircleCollider: {trigger: true}, Witness: {}}");
        lab.steps(60);
        area->setPosition({0.5F, 0});
        lab.steps(4);
        area->setActive(false);
        lab.steps(1);
        EXPECT_THAT(body->get<Witness>()->heard, ElementsAre("enter area", "exit area")) << fields;
        EXPECT_EQ(area->get<Witness>()->stays, 3);
        EXPECT_EQ(body->position(), Vec2(0));
    }
}

// The first step takes the bullet 1.9 units, from 1.7 to below the surface, past both plates at
// once. They are built in the opposite order to that in which it meets them, so the order of the
// calls must come from the path. It ends inside the tiles and does not leave them.
TEST(Trigger, AFastOneMeetsThinThingsInOrder) {
    Lab lab;
    lab.tiles();
    lab.build("{name: far, position: [0, 0.8], Body: {gravityScale: 0}, BoxCollider: {size: [1, 0.1]}}");
    lab.build("{name: close, position: [0, 1.4], Body: {gravityScale: 0}, BoxCollider: {size: [1, 0.1]}}");
    const auto bullet = lab.build(
        "{position: [0, 1.7], Body: {velocity: [0, -95]}, CircleCollider: {radius: 0.05, trigger: true}, Witness: {}}");
    lab.steps(3);
    EXPECT_THAT(bullet->get<Witness>()->heard,
                ElementsAre("enter close", "enter far", "enter tiles", "exit close", "exit far"));
}

}  // namespace
}  // namespace kb
