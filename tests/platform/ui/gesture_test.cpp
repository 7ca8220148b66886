/*
 * Follows fingers, mouse and wheel from the press to the control, list or collider that gets them.
 * A press may turn into a click, a drag or a scroll, and the notes heard, in their order, show
 * which one it became. Several tests also check whether the interface claims the pointer, since
 * the world must ignore what belongs to it.
 */
#include "platform/ui/screen.h"

namespace kb {
namespace {

// The image on the child takes the touch and the listener sits on the parent, so events have to
// rise one level.
const std::string pad = "pad: {Rect: {anchor: 0, size: 100}, Listener: {}, children: {face: {Image: {}}}}";
const std::string entry = "Image: {}, Listener: {}";

TEST(Gesture, APressRisesToItsHandlerAndClicksOnlyWhenLiftedOverIt) {
    Screen screen(pad);
    screen.press({50, 50});
    // Five units of movement are still no drag, so the click survives.
    screen.slide({54, 53});
    screen.lift();
    EXPECT_EQ(screen.heard(), "down up click");

    screen.press({50, 50});
    screen.slide({600, 400});
    EXPECT_TRUE(screen.ui().isOver(0));
    screen.lift();
    EXPECT_EQ(screen.heard(), "down drag up drop");
    EXPECT_TRUE(screen.ui().isOver(0) && screen.ui().isPointerOver()) << "world tools must not see the release";

    screen.press({600, 400});
    EXPECT_FALSE(screen.ui().isOver(0) || screen.ui().isPointerOver());
    screen.slide({50, 50});
    // A finger that went down in the world is now over the pad, yet the pad hears nothing, neither
    // here nor at the lift.
    EXPECT_TRUE(screen.ui().isOver(0));
    screen.lift();
    EXPECT_EQ(screen.heard(), "");
}

TEST(Gesture, AnInterruptedDragIsReleasedOnce) {
    const std::pair<const char*, void (*)(Screen&)> interruptions[] = {
        {"focus lost", [](Screen& screen) { screen.input().sendFocusLost(); }},
        {"deactivated", [](Screen& screen) { screen.canvas->setActive(false); }},
        {"destroyed", [](Screen& screen) { screen["pad"].destroy(); }},
        {"scene replaced", [](Screen& screen) { screen.scene().replaceWith({}); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Screen screen(pad);
        screen.press({50, 50});
        screen.slide({300, 300});
        interrupt(screen);
        // Destroying takes effect with a frame, so the release is only complete after it.
        screen.frames(1);
        EXPECT_EQ(screen.heard(), "down drag cancel abandon") << name;
        screen.slide({400, 300});
        screen.lift();
        // The old drag is over: neither the rest of its movement nor a new press beside the pad
        // may add a note.
        screen.press({400, 300});
        EXPECT_EQ(screen.heard(), "") << name;
        EXPECT_FALSE(screen.ui().isOver(0)) << name;
    }
}

TEST(Gesture, DraggingAlongAListScrollsItAndDraggingOutGoesToTheEntry) {
    const struct {
        const char* name;
        std::vector<Vec2> path;
        const char* heard;
        float scroll;
    } cases[] = {
        {"along", {{110, 250}}, "down cancel", 200},
        {"along, just beside it", {{100, 200}, {208, 250}}, "down cancel", 200},
        {"past its start", {{100, 5}}, "down cancel", 0},
        {"straight out", {{500, 60}}, "down drag up drop", 0},
        {"out at a steep slant", {{400, 700}}, "down cancel drag drop", 0},
        {"along, then out", {{100, 250}, {500, 250}}, "down cancel drag drop", 0},
    };
    for (const auto& [name, path, heard, scroll] : cases) {
        Screen screen(listOf(entry));
        screen.press({100, 50});
        for (const Vec2& point : path) screen.slide(point);
        // Holding still before the lift lets the speed die down, so the list is not flung. The
        // wait after it lets the list settle.
        screen.wait(0.5F);
        screen.lift();
        screen.wait(1);
        EXPECT_EQ(screen.heard(), heard) << name;
        EXPECT_NEAR(screen["list"].get<ScrollList>()->scroll(), scroll, 0.01) << name;
        EXPECT_NEAR(screen.ui().screenBounds(screen["e0"])->max.y, 300 + scroll, 0.01) << name;
    }
}

TEST(Gesture, AListIsFlungAndWheeledWhileTimeStandsStill) {
    Screen screen(listOf(entry));
    const auto list = screen["list"].get<ScrollList>();
    screen.clock.scale = 0;
    screen.press({100, 20});
    screen.slide({100, 620});
    screen.lift();
    screen.wait(2);
    // The finger scrolls 600 and the fling does the rest. Entries 1000 high in a window of 300
    // leave 700 to scroll. Game time is stopped, so the list has to run on real time.
    EXPECT_EQ(list->scroll(), 700) << "it coasts to its end and no further";

    screen.input().sendMouse(Input::Stroke::Move, {100, 100});
    screen.input().sendWheel(2);
    screen.frames(1);
    EXPECT_TRUE(screen.input().touches().empty()) << "the world is not zoomed";
    screen.wait(1);
    // Two notches of the wheel take back 180.
    EXPECT_EQ(list->scroll(), 520);

    screen.input().sendMouse(Input::Stroke::Move, {210, 100});
    screen.input().sendWheel(1);
    screen.frames(2);
    // Away from a list the wheel is turned into a pinch of two touches.
    ASSERT_EQ(screen.input().touches().size(), 2U);
    EXPECT_FALSE(screen.ui().isOver(1)) << "beside the list the pinch belongs to the world";
}

TEST(Gesture, OneFingerHoldsAButtonWhileAnotherDragsOneOutOfAList) {
    Screen screen(listOf("Listener: {}, Button: {}") + R"yaml(, notes: {Listener: {}},
        fire: {Rect: {size: 100}, Button: {pressed: "notes:Listener.note(fire)", released: "notes:Listener.note(cease)"}},
        spawn: {Rect: {anchor: 1, size: 100}, Button: {dropped: "notes:Listener.note(spawn)"}})yaml");
    screen.press({640, 360});
    screen.press({100, 50}, 1);
    screen.slide({500, 100}, 1);
    screen.lift(1);
    screen.press({1250, 700}, 1);
    screen.slide({900, 500}, 1);
    screen.lift(1);
    screen.lift();
    // The first finger holds its button through both drags of the second, so its release comes
    // last.
    EXPECT_EQ(screen.heard(), "fire down drag up drop spawn cease");
}

TEST(Gesture, ThePointerEntersAndLeavesCollidersUnlessTheInterfaceCoversThem) {
    Screen screen("cover: {Rect: {size: 100}, Image: {}, active: false}");
    screen.build("{Camera: {}}");
    screen.build("{BoxCollider: {size: 2}, HoverListener: {}}");
    screen.input().sendMouse(Input::Stroke::Move, {640, 360});
    screen.frames(3);
    EXPECT_EQ(screen.heard(), "enter");
    screen["cover"].setActive(true);
    screen.frames(1);
    EXPECT_EQ(screen.heard(), "exit");

    screen["cover"].setActive(false);
    screen.tap({640, 360});
    screen.frames(1);
    // The last note is an exit, although the mouse was last seen at this same point.
    EXPECT_EQ(screen.heard(), "enterexit") << "a lifted finger does not hover";
}

}  // namespace
}  // namespace kb
