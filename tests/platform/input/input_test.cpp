/*
 * Feeds raw touch, mouse, wheel, key and focus events to a sandbox's Input and checks what it
 * reports frame by frame. The send calls hand over events, and what they did is read after a frame
 * has run. The helpers next() and spread() run that frame themselves before they read the touches,
 * so calling one moves time on and the order of the statements is part of each test. Several
 * events sent between two frames may take more than one frame to show.
 */
#include "platform/input/input.h"

#include "support/sandbox.h"

namespace kb {
namespace {

using enum Input::Stroke;

struct InputTest : testing::Test {
    Sandbox box;
    Input& input = box.input();

    /// Runs a frame and spells out its touches, such as "0 still, 1 began".
    std::string next() {
        // Indexed by the number of the touch's phase, so the words must stand in the order of that
        // enumeration.
        constexpr const char* phases[] = {"began", "moved", "still", "ended", "cancelled"};
        box.frames(1);
        std::string text;
        for (const Touch& touch : input.touches())
            text += (text.empty() ? "" : ", ") + std::to_string(touch.finger) + ' ' + phases[int(touch.phase)];
        return text;
    }

    /// Runs a frame and returns the pixels by which two fingers spread in it.
    float spread() {
        box.frames(1);
        // A frame without exactly two touches counts as no spread, which lets spreadOver() run on
        // past the end of a pinch.
        if (input.touches().size() != 2) return 0;
        const Touch a = input.touches()[0], b = input.touches()[1];
        // Taking its delta from a finger gives its place a frame earlier. Fingers now 80 apart
        // that moved 4 outwards each were 72 apart, which gives 8; a negative result means that
        // they closed in.
        return distance(a.position, b.position) - distance(a.position - a.delta, b.position - b.delta);
    }

    float spreadOver(int frames) {
        float total = 0;
        while (frames-- > 0) total += spread();
        return total;
    }
};

// The ids 70 and 31 come from the device and are replaced by 0 and 1 in the order of arrival. A
// finger keeps its number when a lower one is freed, and the next to come down, 99, takes the
// freed 0.
TEST_F(InputTest, FingersGetTheLowestFreeId) {
    input.sendTouch(70, Down, {100, 100});
    input.sendTouch(31, Down, {200, 300});
    EXPECT_EQ(next(), "0 began, 1 began");
    EXPECT_EQ(input.pointer(), Vec2(100, 100));

    input.sendTouch(70, Up, {100, 100});
    input.sendTouch(31, Move, {205, 290});
    EXPECT_EQ(next(), "0 ended, 1 moved");
    EXPECT_EQ(input.touches()[1].delta, Vec2(5, -10));
    EXPECT_EQ(next(), "1 still");
    // Finger 1 is still down, but the primary button follows finger 0, which has gone.
    EXPECT_FALSE(input.primary().held);

    input.sendTouch(99, Down, {400, 400});
    EXPECT_EQ(next(), "0 began, 1 still");
    EXPECT_TRUE(input.primary().down);
}

// Four events arrive before one frame and are played out over four. The first finger has left by
// the time the second comes down, so both get the number 0.
TEST_F(InputTest, TapsWithinOneFrameAreSeenOneStepAtATime) {
    for (const int finger : {5, 6}) {
        input.sendTouch(finger, Down, {100, 100});
        input.sendTouch(finger, Up, {130, 100});
    }
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_EQ(next(), "0 began");
        // The release at 130 has already been sent, yet the pointer stays where the press was
        // until the frame that shows the release.
        EXPECT_EQ(input.pointer(), Vec2(100, 100));
        EXPECT_EQ(next(), "0 ended");
        EXPECT_EQ(input.pointer(), Vec2(130, 100));
    }
    EXPECT_EQ(next(), "");
}

TEST_F(InputTest, TheLeftButtonIsFingerZeroAndThePointerStaysForItsRelease) {
    input.sendMouse(Move, {10, 20});
    EXPECT_EQ(next(), "");
    EXPECT_EQ(input.pointer(), Vec2(10, 20));

    // The third argument picks the secondary button, which makes no touch.
    input.sendMouse(Down, {10, 20}, true);
    EXPECT_EQ(next(), "");
    EXPECT_TRUE(input.secondary().down);

    input.sendMouse(Down, {10, 20});
    EXPECT_EQ(next(), "0 began");
    input.sendMouse(Up, {50, 60});
    // This move is held back for a frame, so that whoever handles the release finds the pointer at
    // (50, 60), where the button was let go.
    input.sendMouse(Move, {500, 600});
    EXPECT_EQ(next(), "0 ended");
    EXPECT_TRUE(input.primary().up);
    EXPECT_EQ(input.pointer(), Vec2(50, 60));
    next();
    EXPECT_EQ(input.pointer(), Vec2(500, 600));
}

TEST_F(InputTest, AKeyStruckWithinOneFrameIsSeenOnTwo) {
    EXPECT_FALSE(input.sendKey("No such key", true));
    input.sendKey("Space", true);
    input.sendKey("Space", false);
    next();
    EXPECT_TRUE(input.key("Space").down && input.key("Space").held);
    EXPECT_FALSE(input.key("R").down);
    next();
    EXPECT_TRUE(input.key("Space").up && !input.key("Space").held);
    next();
    EXPECT_FALSE(input.key("Space").up);
}

// Finger 1 has been seen and is cancelled at once. Finger 2 came down in the same frame as the
// loss of focus, so it must begin first and is cancelled a frame later. The late move of finger 1
// starts no new touch.
TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    input.sendTouch(1, Down, {100, 100});
    input.sendKey("R", true);
    next();
    input.sendTouch(2, Down, {200, 100});
    input.sendFocusLost();
    EXPECT_EQ(next(), "0 cancelled, 1 began");
    EXPECT_TRUE(input.primary().up && input.key("R").up);

    input.sendTouch(1, Move, {120, 100});
    EXPECT_EQ(next(), "1 cancelled");
    EXPECT_EQ(next(), "");
}

TEST_F(InputTest, TheWheelIsAnAxisAndAShortPinch) {
    input.sendWheel(1);
    EXPECT_EQ(next(), "1 began, 2 began");
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.1F);
    // The pinch uses the numbers 1 and 2 and leaves 0 alone, so turning the wheel does not press
    // the primary button.
    EXPECT_FALSE(input.primary().held);

    input.sendMouse(Move, {300, 300});  // An unsteady hand does not cut it short.
    const float notch = spreadOver(10);
    EXPECT_NEAR(notch, 80, 0.1);
    EXPECT_EQ(next(), "");
    EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0);

    // Turning on and on the other way, the fingers must never pass each other.
    float total = 0;
    for (int i = 0; i < 30; ++i) {
        input.sendWheel(-1);
        total += spread();
    }
    // One notch a frame went in, and 30 more frames let the rest play out. No notch may get lost:
    // 30 of about 80 pixels make -2400, give or take one.
    EXPECT_NEAR(total + spreadOver(30), -30 * notch, 1);
}

TEST_F(InputTest, ARealFingerEndsThePinchAndIsNotDisturbedByTheWheel) {
    input.sendWheel(3);
    next();
    input.sendMouse(Down, {100, 100});
    // The press waits while the two fingers of the pinch end, and begins a frame later. The notch
    // sent in between adds no fingers.
    EXPECT_EQ(next(), "1 ended, 2 ended");
    input.sendWheel(1);
    EXPECT_EQ(next(), "0 began");
    EXPECT_EQ(next(), "0 still");
}

TEST(Input, EventsForAnEarlierEngineAreDropped) {
    Sandbox earlier;
    // No frame runs in this sandbox, so the touch is still undelivered when the second one is
    // made, and it must not turn up there.
    earlier.input().sendTouch(0, Down, {100, 100});
    Sandbox box;
    box.frames(1);
    EXPECT_TRUE(box.input().touches().empty());
}

}  // namespace
}  // namespace kb
