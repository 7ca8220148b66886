/*
 * Checks where elements end up on the screen, what is drawn and which element takes a touch.
 * Layouts are written for 1280 by 720 units and scaled to the real screen, with y growing upward.
 * Expected corners follow from anchor, pivot, offset and size, and a change must show at the next
 * question, without a frame between.
 */
#include "platform/graphics/painter.h"
#include "platform/ui/screen.h"

namespace kb {
namespace {

// An element that lies nowhere fails with its own message instead of being read.
testing::AssertionResult liesAt(const std::optional<Bounds>& bounds, Vec2 min, Vec2 max) {
    if (!bounds) return testing::AssertionFailure() << "it lies nowhere";
    if (distance(bounds->min, min) < 0.01F && distance(bounds->max, max) < 0.01F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it lies from " << bounds->min.x << ", " << bounds->min.y << " to "
                                       << bounds->max.x << ", " << bounds->max.y;
}

TEST(Layout, RectanglesFollowTheirAnchorsAndScaleWithTheScreen) {
    const struct {
        const char* element;
        Vec2 min, max;
    } cases[] = {
        {"Rect: {size: [100, 50]}", {1400, 670}, {1600, 770}},
        {"Rect: {anchor: 1, offset: [-10, -20], size: 100}", {2780, 1200}, {2980, 1400}},
        {"Rect: {fill: 10}", {20, 20}, {2980, 1420}},
        {"Rect: {anchorMin: 0, anchorMax: [1, 0], pivot: [0.5, 0], size: [0, 60]}", {0, 0}, {3000, 120}},
        {"Rect: {anchor: 0, offset: 200, size: [100, 50]}, scale: [-1, 1]", {200, 400}, {400, 500}},
        {"Rect: {anchor: 0, offset: 200, size: [100, 50]}, angle: 90", {300, 400}, {400, 600}},
    };
    for (const auto& [element, min, max] : cases) {
        Screen screen("a: {" + std::string(element) + ", children: {plain: {}}}", {3000, 1440});
        EXPECT_TRUE(liesAt(screen["a"].get<Rect>()->screenBounds(), min, max)) << element;
        // A child without a rectangle takes the whole area of its parent.
        EXPECT_TRUE(liesAt(screen.ui().screenBounds(screen["plain"]), min, max)) << element;
    }
}

TEST(Layout, AnElementFindsTheNearestPlaceOnTheScreenClearOfOtherControls) {
    // A bar along the top and a column down the left take touches; the text in the middle does not.
    const std::string controls =
        "bar: {Rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 80]}, Image: {}}, "
        "column: {Rect: {anchor: [0, 0.5], size: [100, 720]}, Image: {}, children: {knob: {Image: {}}}}, "
        "note: {Rect: {size: 300}, Text: {text: here}}, ";
    const struct {
        const char* card;
        Vec2 min, max;
    } cases[] = {
        {"Rect: {size: [200, 100]}", {540, 310}, {740, 410}},
        {"Rect: {anchor: [0.5, 1], size: [200, 100]}", {540, 530}, {740, 630}},
        {"Rect: {anchor: 1, offset: [50, 0], size: [200, 100]}", {1080, 530}, {1280, 630}},
        {"Rect: {anchor: 0, offset: [50, -40], size: [200, 100]}", {110, 0}, {310, 100}},
        {"Rect: {size: [1280, 700]}", {0, 0}, {1280, 700}},  // No room: it covers as little as it can.
    };
    for (const auto& [card, min, max] : cases) {
        Screen screen(controls + "card: {" + card + ", Image: {}, children: {button: {Image: {}}}}");
        const Bounds was = *screen.ui().screenBounds(screen["card"]);
        const Vec2 move = screen.ui().wayClear(screen["card"], 10);
        EXPECT_TRUE(liesAt(Bounds{was.min + move, was.max + move}, min, max)) << card;
    }
}

TEST(Layout, AScreenPointIsFoundInAMirroredRectangle) {
    Screen screen("a: {Rect: {size: 100}, scale: [-1, 1]}", {2560, 1440});
    // At double scale the point is (10, 20) from the centre, and the mirror turns the sign of x.
    EXPECT_EQ(screen["a"].get<Rect>()->toLocal({1300, 760}), Vec2(-10, 20));
}

TEST(Layout, AGridClosesUpAtOnceAndGrowsDownward) {
    Screen screen(R"yaml(grid: {Rect: {anchor: [0, 1], size: [250, 0]},
        GridLayout: {cellSize: 100, spacing: 10, padding: 5, center: true, fit: true},
        children: {a: {}, b: {}, c: {}}})yaml");
    // Two columns with their gap take 210 of the 250, so centring starts them at 20. The third
    // cell falls into a second row, and two rows with gap and padding make 220 of height.
    EXPECT_TRUE(liesAt(screen.ui().screenBounds(screen["c"]), {20, 505}, {120, 605}));
    EXPECT_TRUE(liesAt(screen.ui().screenBounds(screen["grid"]), {0, 500}, {250, 720}));

    screen["a"].setActive(false);
    // With a gone, c moves up into the second cell, and the grid shrinks to a single row of 110
    // below the same top edge.
    EXPECT_TRUE(liesAt(screen.ui().screenBounds(screen["c"]), {130, 615}, {230, 715}));
    EXPECT_TRUE(liesAt(screen.ui().screenBounds(screen["grid"]), {0, 610}, {250, 720}));
}

TEST(Layout, WhatAListClipsIsNeitherDrawnNorTouched) {
    // Counts images by whether a clip area is set while they are drawn. An empty area ends the
    // clipping.
    struct Counter final : Painter {
        int clipped = 0, free = 0;
        bool clipping = false;

        void image(const Sprite&, const Quad&, Color, float) override { ++(clipping ? clipped : free); }
        void text(std::string_view, const Bounds&, const TextStyle&) override {}
        void clip(const std::optional<Bounds>& area) override { clipping = area.has_value(); }
    } painter;

    Screen screen(listOf("Image: {}") + ", after: {Rect: {size: 10}, Image: {}}");
    Ui& ui = screen.ui();
    screen["list"].get<ScrollList>()->setScroll(150);
    ui.draw(painter);
    // Scrolled by 150, the window of 300 shows e2 and e3 whole and e1 and e4 by half. The element
    // after the list must be drawn without a clip.
    EXPECT_EQ(painter.clipped, 4);
    EXPECT_EQ(painter.free, 1);
    // e1 reaches up to 350, but what the list cuts off takes no touch.
    EXPECT_FALSE(ui.covers({100, 320}));
    EXPECT_TRUE(liesAt(ui.visibleBounds(screen["e1"]), {0, 250}, {200, 300}));
    EXPECT_FALSE(ui.touchPoint(screen["e8"]));

    ui.scrollTo(screen["e8"]);
    // Scrolling goes only as far as needed: e8 comes in at the lower edge, and on the way back e2
    // stops at the upper one.
    EXPECT_EQ(ui.touchPoint(screen["e8"]), Vec2(100, 50));
    ui.scrollTo(screen["e2"]);
    EXPECT_EQ(ui.touchPoint(screen["e2"]), Vec2(100, 250));
}

TEST(Layout, TheFrontCanvasTakesTheTouchButItsTextDoesNot) {
    Screen screen(R"yaml(front: {Canvas: {order: 1}, children: {
                         cover: {Rect: {size: 100}, Image: {}}, label: {Text: {text: Hello}}}},
                     back: {Rect: {size: [400, 50]}, Image: {}},
                     hidden: {Rect: {size: 50}, Image: {}})yaml");
    EXPECT_EQ(screen.ui().elementAt({640, 360}), &screen["cover"]);
    EXPECT_EQ(screen.ui().elementAt({500, 360}), &screen["back"]);
    // Its whole area lies under the cover, so no point is left to touch it.
    EXPECT_FALSE(screen.ui().touchPoint(screen["hidden"]));
}

}  // namespace
}  // namespace kb
