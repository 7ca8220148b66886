/*
 * Drives toggles, buttons, sliders and joysticks with fingers on a screen of 1280 by 720 units, so
 * (640, 360) is its centre. Controls report through events to a listener, whose notes are read and
 * cleared by heard().
 */
#include "platform/ui/screen.h"

namespace kb {
namespace {

TEST(Controls, AToggleReportsChangesButNotBeingLoadedOrCopied) {
    Screen screen(
        R"yaml(notes: {Listener: {}}, toggle: {Rect: {size: 100}, children: {tick: {active: false}, cross: {}},
        Toggle: {isOn: true, shownOn: tick, shownOff: cross, changed: "notes:Listener.note(changed)"}})yaml");
    EXPECT_TRUE(screen["tick"].active() && !screen["cross"].active());
    const auto copy = screen.scene().spawnUnder(Ref(&screen["toggle"]), {});
    EXPECT_TRUE(copy->get<Toggle>()->isOn());
    EXPECT_EQ(screen.heard(), "");

    screen.tap({640, 360});
    screen["toggle"].get<Toggle>()->setOn(false);
    // Loading and copying left no note. The tap switches the toggle off, and setting it off again
    // changes nothing, so there is one report.
    EXPECT_EQ(screen.heard(), "changed");
    EXPECT_TRUE(!screen["tick"].active() && screen["cross"].active());
}

TEST(Controls, AButtonThatHidesItselfWhenPressedIsReleasedAfterward) {
    Screen screen(R"yaml(notes: {Listener: {}}, button: {Rect: {size: 100}, Button: {
        pressed: [".:setActive(false)", "notes:Listener.note(pressed)"],
        released: "notes:Listener.note(released)", clicked: "notes:Listener.note(clicked)"}})yaml");
    screen.tap({640, 360});
    // The button is inactive by the time the finger lifts. It still gets its release, so nothing
    // stays held, but no click.
    EXPECT_EQ(screen.heard(), "pressed released");
}

TEST(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Screen screen(R"yaml(mirror: {Slider: {max: 100}}, slider: {Rect: {anchor: 0, size: [200, 50]},
        Slider: {value: 15, min: 10, max: 20, wholeNumbers: true, handle: knob, changed: "mirror:Slider.value"},
        children: {knob: {Rect: {size: 20}}}})yaml");
    // The mirror refuses fingers but still takes the value that the other slider's event passes
    // on.
    screen["mirror"].get<Slider>()->interactive = false;
    const auto knob = screen["knob"].get<Rect>();
    EXPECT_EQ(knob->screenBounds().center().x, 100);

    screen.press({44, 20});
    // 44 of 200 units along a range from 10 to 20 is 12.2, rounded to 12.
    EXPECT_EQ(screen["mirror"].get<Slider>()->value(), 12);
    screen.slide({900, 400});
    EXPECT_EQ(screen["mirror"].get<Slider>()->value(), 20);
    EXPECT_EQ(knob->screenBounds().center().x, 200);
}

TEST(Controls, ScrollingOverASliderLeavesItsValue) {
    Screen screen(listOf("Slider: {value: 0.1}"));
    screen.press({150, 50});
    screen.slide({150, 250});
    screen.lift();
    // The finger lands at three quarters of the slider's width, so taking the press as a new value
    // would show.
    EXPECT_FLOAT_EQ(screen["e2"].get<Slider>()->value(), 0.1F);
}

TEST(Controls, AFloatingJoystickAppearsUnderOneFingerAndCentresWhenLetGo) {
    Screen screen(R"yaml(stick: {Rect: {fill: 0}, Joystick: {floating: true, base: base, knob: knob},
        children: {base: {Rect: {size: 200}, children: {knob: {Rect: {size: 50}}}}}})yaml");
    const auto stick = screen["stick"].get<Joystick>();
    EXPECT_FALSE(screen["base"].active());

    screen.press({300, 200});
    screen.slide({350, 200});
    // The base is 200 wide, so 50 units from its centre are half of the full deflection.
    EXPECT_EQ(stick->direction, Vec2(0.5F, 0));
    screen.press({900, 600}, 1);
    screen.lift(1);
    screen.slide({300, 700});
    EXPECT_TRUE(stick->drg);
    // The second finger changes nothing, and the knob stops at the rim, 100 units from where the
    // first finger landed, although that finger is 500 away.
    EXPECT_EQ(screen["knob"].get<Rect>()->screenBounds().center(), Vec2(300, 300));

    screen.lift();
    EXPECT_EQ(stick->direction, Vec2(0));
    EXPECT_FALSE(stick->drg || screen["base"].active());
}

}  // namespace
}  // namespace kb
