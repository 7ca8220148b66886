/*
 * Drives animators and clip players through simulated time and reads the state, the bones' angles
 * and the fields that the clips write. AnimatorTest builds a puppet with four states, whose
 * parameters and triggers steer the transitions. The ClipPlayer tests cover keyed tracks and timed
 * calls without a controller. The last test feeds in faulty content and checks the errors it
 * raises.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/graphics/renderer.h"
#include "support/sandbox.h"

namespace kb {
namespace {

struct AnimatorTest : testing::Test, Sandbox {
    // There is no bone called tail, so idle has a track that finds nothing to move. The leg is
    // moved only by walk and back, and otherwise rests at 20. The transition to wave names no
    // `from` and so can start from any state.
    Ref<Object> puppet = build(R"(
Animator:
  controller:
    fade: 0.2
    states:
      idle: {tracks: {arm: 170, tail: 5}}
      walk: {linear: true, tracks: {arm: -170, leg: [0, 100]}}
      back: {clip: walk, speed: -1}
      wave: {length: 0.5, loop: false, tracks: {arm: 90}}
    transitions:
      - {from: idle, to: walk, when: walking}
      - {from: walk, to: idle, when: [not walking, pace < 0.1]}
      - {to: wave, trigger: greet}
      - {from: wave, to: idle}
children: {arm: {}, leg: {angle: 20}}
)");
    Ref<Animator> animator = puppet->get<Animator>();

    float angle(const char* bone) const { return puppet->child(bone)->localAngle(); }
};

TEST_F(AnimatorTest, FollowsTransitions) {
    const auto stateAfter = [&](float seconds) {
        wait(seconds);
        return animator->state();
    };
    animator->play("no such state");
    animator->setBool("no such parameter", true);
    EXPECT_EQ(stateAfter(1.5), "idle");
    animator->setBool("walking", true);
    animator->setFloat("pace", 1);
    EXPECT_EQ(stateAfter(0.1), "walk");
    animator->setBool("walking", false);
    // Conditions in a list must all hold: walking is off, but a pace of 1 is not below 0.1 yet.
    EXPECT_EQ(stateAfter(0.1), "walk");
    animator->setFloat("pace", 0);
    EXPECT_EQ(stateAfter(0.1), "idle");
    animator->setTrigger("greet");
    // Wave lasts 0.5 s and does not loop. Its way out has no condition and is taken once the clip
    // is over, which falls between the two checks.
    EXPECT_EQ(stateAfter(0.4), "wave");
    EXPECT_EQ(stateAfter(0.2), "idle");
}

TEST_F(AnimatorTest, FadesTheShortWayAndIsNotDisturbedByPlayingAgain) {
    // With the pace left at 0, the transition from walk would lead straight back to idle, as
    // walking is off.
    animator->setFloat("pace", 1);
    frames(1);
    EXPECT_NEAR(angle("arm"), 170, 0.01);
    for (int i = 0; i < 15; ++i) {
        animator->play("walk");
        frames(1);
        EXPECT_GT(std::abs(angle("arm")), 170 - 0.01);
        // The fade of 0.2 s takes 12 frames, so the sixth is halfway from 170 to -170, at 180. The
        // long way round would pass through 0.
        if (i == 5) {
            EXPECT_NEAR(std::abs(angle("arm")), 180, 0.1);
        }
    }
    // Fifteen frames are a quarter of the one-second clip, hence 25 of 100. Had each call to play
    // restarted the state, the leg would have stayed near 0.
    EXPECT_NEAR(angle("leg"), 25, 0.01);
    animator->play("back");
    wait(1.25);
    // Running backwards for 1.25 s in a loop of one second ends at 0.75 of the clip.
    EXPECT_NEAR(angle("leg"), 75, 0.01);
}

TEST_F(AnimatorTest, ACopyMadeInMidStrideKeepsItsStateAndItsRestPose) {
    animator->setFloat("pace", 1);
    animator->play("walk");
    // The leg is now far from its rest angle, so a copy that took its current pose for the rest
    // pose would not return to 20.
    wait(0.75);
    const Ref<Object> copy = scene().spawnUnder(puppet, {});
    EXPECT_EQ(copy->get<Animator>()->state(), "walk");
    puppet->destroy();
    copy->get<Animator>()->play("idle");
    wait(0.5);
    EXPECT_NEAR(copy->child("leg")->localAngle(), 20, 0.01);
}

TEST_F(AnimatorTest, AnOverrideIsForOneAnimator) {
    const Ref<Object> other = scene().spawnUnder(puppet, {});
    // The copy was made first, so the two animators share the controller's clips up to this point.
    animator->overrideClip("idle", decode<ClipPtr>(parseYaml("tracks: {arm: 45}", "test"), {*this}));
    wait(0.5);
    EXPECT_NEAR(angle("arm"), 45, 0.01);
    EXPECT_NEAR(other->child("arm")->localAngle(), 170, 0.01);
}

TEST(ClipPlayer, ServesAsATimeline) {
    Sandbox box;
    const Ref<Object> spell = box.build(R"(
ClipPlayer:
  clip:
    loop: false
    tracks:
      glow: {x: {0: 0, 0.1: 4, 0.2: 4, 1: 5}, scale: [1, 3], color: ["#ffffff", "#ff000000"]}
      ring: {active: {0: false, 0.5: true}}
    calls: {0: first:toggle, 1: [last:toggle, absent:toggle, glow:SpriteRenderer.order(7)]}
children: {glow: {SpriteRenderer: {}}, ring: {}, first: {}, last: {}}
)");
    const Ref<Object> glow = spell->child("glow");
    // Halfway between two equal keys the value must be 4, although the curve was rising before
    // them.
    box.wait(0.15);
    EXPECT_NEAR(glow->position().x, 4, 1e-4) << "a smooth track does not overshoot";
    EXPECT_FALSE(spell->child("ring")->active());
    EXPECT_FALSE(spell->child("first")->active());
    EXPECT_TRUE(spell->child("last")->active());

    box.wait(1.5);
    EXPECT_FALSE(spell->get<ClipPlayer>()->playing());
    // The clip does not loop, so its last keys stay in force. The order of 7 also shows that the
    // call to a missing object did not stop those after it.
    EXPECT_EQ(glow->localScale(), Vec3(3));
    EXPECT_EQ(glow->get<SpriteRenderer>()->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(glow->get<SpriteRenderer>()->order, 7);
    EXPECT_TRUE(spell->child("ring")->active());
    EXPECT_FALSE(spell->child("last")->active());

    // Playing again without the glow must still run the call at 0, which turns `first` back on,
    // and reset the ring.
    glow->destroy();
    spell->get<ClipPlayer>()->play();
    box.wait(0.15);
    EXPECT_TRUE(spell->child("first")->active());
    EXPECT_FALSE(spell->child("ring")->active());
}

TEST(ClipPlayer, CallsOnceInEachLoopAndMayRestartItself) {
    for (const char* calls : {"{0: lamp:toggle}", "{0.5: lamp:toggle}", "{0.49: [lamp:toggle, .:ClipPlayer.play]}"}) {
        Sandbox box;
        const std::string clip = std::string("{length: 0.5, calls: ") + calls + "}";
        const Ref<Object> lamp = box.build("{ClipPlayer: {clip: " + clip + "}, children: {lamp: {}}}")->child("lamp");
        // Starting midway keeps the loops' ends away from the edges of the count. The 120 frames
        // make two seconds, or four loops.
        box.wait(0.25);
        int toggles = 0;
        for (int i = 0; i < 120; ++i) {
            const bool before = lamp->active();
            box.frames(1);
            // Two toggles within one frame would cancel out and lower the total, so a doubled call
            // shows as well.
            toggles += lamp->active() != before;
        }
        EXPECT_EQ(toggles, 4) << calls;
    }
}

TEST(AnimationContent, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"ClipPlayer: {clip: {length: 0}}", "length above 0"},
        {"ClipPlayer: {clip: {tracks: {arm: {spin: 1}}}}", "spin"},
        {"ClipPlayer: {clip: {tracks: {arm: []}}}", "at least one key"},
        {"ClipPlayer: {clip: {tracks: {arm: {0: 1, 2: 1}}}}", "within the clip"},
        {"ClipPlayer: {clip: {tracks: {arm: {0.5: 1, 0.2: 1}}}}", "later than"},
        {"ClipPlayer: {clip: {calls: {0: a:ClipPlayer.explode}}}", "method or field"},
        {"ClipPlayer: {clip: no/such/clip}", "no/such/clip"},
        {"Animator: {controller: {states: {}}}", "at least one state"},
        {"Animator: {controller: {states: {a: {}}, transitions: [{to: b}]}}", "controller's states"},
        {"Animator: {controller: {states: {a: {}}, transitions: [{to: a, when: x = 1}]}}", "a condition"},
    };
    for (const auto& [yaml, problem] : cases) {
        Sandbox box;
        const std::string text = std::string("\n") + yaml;
        EXPECT_THAT([&] { box.build(text); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                  testing::HasSubstr(":2"), testing::HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace kb
