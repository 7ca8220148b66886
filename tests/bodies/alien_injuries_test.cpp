/*
 * Injures spawned aliens and reads the result from their health, their textures and the objects in
 * the scene. FallingAlien is the usual starting point: it fixes the impulse window and hands the
 * head made-up contacts through the scene's hooks, so a case picks its exact impulse instead of
 * depending on a simulated crash. Steps are then run before most outcomes are read. The crowd test
 * works without that fixture, since it needs several aliens side by side.
 */
#include "app/game.h"
#include "bodies/alien/alien.h"
#include "bodies/alien/alien_muscle.h"
#include "bodies/alien/alien_part.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/scene/hooks.h"
#include "support/sandbox.h"

namespace kb {
namespace {

/// A real alien with an impulse window of 2 to 10, falling through an empty world.
struct FallingAlien {
    Sandbox game{gameComponents()};
    // Stands well away from the alien and serves only as the other collider of the contacts made
    // in strikeHead.
    Ref<Object> wall = game.build("{name: world, position: [50, 0], BoxCollider: }");
    Ref<Aline> alien = game.scene().spawn(game.content().get("alien"), {0, 0})->get<Aline>();

    FallingAlien() {
        alien->colpower = {2, 10};
        game.steps(1);
    }

    Ref<AlineParts> part(std::string_view name) const { return alien->object().child(name)->get<AlineParts>(); }

    // Both contact hooks can be played through here. The contact points at a local variable, so it
    // is good only for the duration of the notify call.
    void strikeHead(float impulse, const Hook<const Contact&>& hook = Hooks::contactBegin) const {
        Object& head = part("head")->object();
        const ContactPoint point{head.position(), {0, 1}, impulse};
        head.notify(hook, {*head.get<Collider>(), *wall->get<Collider>(), {&point, 1}, {}});
    }

    auto count(std::string_view name) const {
        return std::ranges::count_if(game.scene().objects(), [&](const auto& object) { return object->name == name; });
    }
};

TEST(AlienInjuries, TheImpulseDecidesBetweenNothingABruiseAndABurst) {
    struct Case {
        float impulse;
        bool immortal;
        float health;
        bool bursts;
    };
    // Both ends of the window lie outside the bruising range: 2 and 10 leave the health at 5,
    // while 5 costs one point. Only 10.5 goes over the top and bursts the head, and that costs no
    // health. Immortality cancels both effects.
    for (const auto& [impulse, immortal, health, bursts] :
         {Case{2, false, 5, false}, Case{5, false, 4, false}, Case{10, false, 5, false}, Case{10.5F, false, 5, true},
          Case{5, true, 5, false}, Case{10.5F, true, 5, false}}) {
        SCOPED_TRACE(testing::Message() << impulse << (immortal ? ", immortal" : ""));
        FallingAlien victim;
        victim.alien->super = immortal;
        victim.strikeHead(impulse);
        victim.game.steps(1);
        EXPECT_EQ(victim.alien->up_targ, health);
        EXPECT_EQ(victim.alien->live, !bursts);
        // The bool compares as a number: one head is left if it did not burst, none if it did.
        EXPECT_EQ(victim.count("head"), !bursts);
        EXPECT_EQ(victim.count("flesh_pieces"), bursts);
    }
}

TEST(AlienInjuries, APartBurstsOnceHoweverManyThingsStrikeItAndIsSkippedAfterwards) {
    FallingAlien victim;
    // All three strikes fall before the next step, so the later ones meet a head that has already
    // been told to burst.
    victim.strikeHead(20);
    victim.strikeHead(20);
    victim.strikeHead(20, Hooks::contactStay);
    victim.game.steps(1);
    EXPECT_EQ(victim.count("flesh_pieces"), 1);

    victim.alien->alininjector({victim.alien->_blod, victim.alien->_bons});
    const Ref<AlineParts> foot = victim.part("far_foot");
    // The foot has a texture of its own, which is compared whole with the foot's region in the
    // full sheet.
    const auto shows = [&](const TexturePtr& sheet) {
        return foot->m_mainTex->read(foot->m_mainTex->region()) == sheet->read(foot->region());
    };
    // The sheets follow each other about a second apart: the first still shows at 0.9 s and the
    // second at 1.1 s.
    victim.game.wait(0.9F);
    EXPECT_TRUE(shows(victim.alien->_blod));
    victim.game.wait(0.2F);
    EXPECT_TRUE(shows(victim.alien->_bons));
    victim.alien->ignetfire();
    // Changing skins and catching fire both go through the alien's parts, and neither may follow
    // the reference to the head that burst.
    EXPECT_EQ(victim.game.scene().missingReferences(), 0);
}

TEST(AlienInjuries, AnImmortalThatStaysCrushedShedsOnlyAFewPieces) {
    FallingAlien victim;
    victim.alien->super = true;
    for (int step = 0; step < 40; ++step) {
        // One strike in each of 40 steps still has to leave exactly two pieces, so shedding must
        // not go by the number of contacts.
        victim.strikeHead(20, Hooks::contactStay);
        victim.game.steps(1);
    }
    EXPECT_EQ(victim.count("flesh_pieces"), 2);
}

// The muscles' step and the balance read ahead of themselves, where references may have come to nothing.
TEST(AlienCrowd, StepsOnWhenBonesBodiesHingesAndTargetJointsOfOneAreGone) {
    Sandbox game{gameComponents()};
    std::vector<Ref<Object>> aliens;
    // Enough that the damaged one's components are asked to fetch a few calls ahead of their turn.
    constexpr int count = 6, damaged = 4;
    for (int i = 0; i < count; ++i) aliens.push_back(game.scene().spawn(game.content().get("alien"), {i * 4.F, 0}));
    game.steps(1);
    const auto muscles = [&](int alien) { return aliens[alien]->allUnder<BONANIM>(); };
    // The cuts below rely on this count: of 13 muscles, numbers 0, 3, 6, 9 and 12 lose the bone
    // they follow, four lose their body and four their hinge.
    ASSERT_EQ(muscles(damaged).size(), 13);
    int cut = 0;
    for (const Ref<BONANIM>& muscle : muscles(damaged)) {
        switch (cut++ % 3) {
            case 0: muscle->targit->destroy(); break;
            case 1: muscle->get<Body>()->remove(); break;
            default: muscle->get<HingeJoint>()->remove();
        }
    }
    for (const Ref<TargetJoint>& joint : aliens[damaged]->allUnder<TargetJoint>()) joint->remove();
    game.steps(20);

    for (int alien = 0; alien < count; ++alien) {
        if (alien == damaged) continue;
        for (const Ref<BONANIM>& muscle : muscles(alien)) {
            // Wrapping makes 350 and -5 degrees differ by 5 rather than 355. The intact neighbours
            // must still follow their bones, which shows that the damage stayed with one alien.
            const float gap = wrapAngle(muscle->object().angle() - muscle->targit->angle());
            EXPECT_LT(std::abs(gap), 20) << muscle->object().name;
        }
    }
}

TEST(AlienInjuries, ATornHingeWoundsBothSidesAndKills) {
    FallingAlien victim;
    const auto texels = [&](std::string_view name) {
        const Texture& texture = *victim.part(name)->m_mainTex;
        return texture.read(texture.region());
    };
    const auto shin = texels("shin"), thigh = texels("thigh");
    // With a break force of zero, whatever load the falling body puts on the hinge tears it.
    victim.part("shin")->hingj->setBreakForce(0);
    victim.game.steps(2);
    EXPECT_FALSE(victim.alien->live || victim.alien->stylbody);
    EXPECT_TRUE(texels("shin") != shin && texels("thigh") != thigh);
}

TEST(AlienInjuries, APartTakesTwoDecalsWhichHealingRemovesForGood) {
    FallingAlien victim;
    AlineParts& head = *victim.part("head");
    // Three units to the side is off the head, so the hit is expected to leave no decal.
    head.hit(head.position() + Vec2(3, 0), 8, 1);
    EXPECT_EQ(victim.count("blood_splat"), 0) << "none beside the part";
    // The third blow goes beyond the limit of two decals.
    for (int i = 0; i < 3; ++i) head.sowrdhit(head.position(), 8);
    EXPECT_EQ(victim.count("blood_splat"), 2);
    head.heling();
    // Hitting again straight after healing checks that no decal comes back.
    head.hitcostem(head.position(), 8);
    victim.game.steps(1);
    EXPECT_EQ(victim.count("blood_splat"), 0);
}

}  // namespace
}  // namespace kb
