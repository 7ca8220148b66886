// What the monkey does with its hands. Every gesture ends with all fingers lifted.
#include "monkey.h"
#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "shared/object_path.h"

namespace kb {
namespace {

// The first size is listed twice to give it more weight. The last is upright, so layouts are tried
// in both directions.
constexpr Int2 screenSizes[] = {{1280, 720}, {1280, 720}, {1600, 720}, {1024, 768}, {480, 270}, {500, 900}};
// "R" is missing on purpose: useKey sends it when the monkey wants to leave.
constexpr const char* keys[] = {"Space", "K", "Escape", "Left", "Right", "Up", "Down", "A", "D", "W", "S"};

}  // namespace

void Monkey::touch(int finger, Stroke stroke, Vec2 pixel) {
    engine_.input().sendTouch(finger, stroke, pixel);
}

// The frames after the lift give the game time to act on the tap before the next gesture. With
// `heldFrames` at 0, the finger lands and lifts within one frame.
void Monkey::tap(int finger, Vec2 pixel, int heldFrames) {
    touch(finger, Stroke::Down, pixel);
    frames(heldFrames);
    touch(finger, Stroke::Up, pixel);
    frames(2);
}

// Starts at step 1, since the finger is already at `from`. With a count of 4 it moves to 1/4, 1/2,
// 3/4 and exactly `to`, one frame apart.
void Monkey::slide(Vec2 from, Vec2 to, int count) {
    for (int i = 1; i <= count; ++i) {
        touch(0, Stroke::Move, lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
        frames(1);
    }
}

// Needs at least one point. A single point makes a press without movement.
void Monkey::drag(const std::vector<Vec2>& points) {
    touch(0, Stroke::Down, points.front());
    frames(2);
    for (std::size_t i = 1; i < points.size(); ++i) {
        slide(points[i - 1], points[i], random_.whole(1, 16));
        // Happens while finger 0 is still down, which is why disturb presses with finger 1.
        if (chance(0.12F)) disturb();
    }
    touch(0, Stroke::Up, points.back());
    frames(1);
}

void Monkey::disturb() {
    Input& input = engine_.input();
    const char* what = "press";
    // Out of twenty lots, ten press a control, four fire, three lose focus, two minimise and one
    // resizes.
    if (const int lot = random_.whole(0, 20); lot < 10) {
        press(choose(controls()), 1);
    } else if (lot < 14) {
        what = "fire";
        press("action_button", 1, random_.whole(1, 40));
    } else if (lot < 17) {
        what = "lose focus";
        input.sendFocusLost();
    } else if (lot < 19) {
        what = "minimise";
        input.sendMinimized();
    } else {
        what = "resize";
        input.sendResized(random_.pick(screenSizes));
    }
    ++record_.gestures[std::string("in mid-drag: ") + what];
    frames(random_.whole(0, 4));
}

// Returns whether the control could be reached and tapped, not whether the tap had an effect.
bool Monkey::press(const Ref<Object>& control, int finger, int heldFrames) {
    const std::optional<Vec2> pixel = reach(control);
    if (!pixel) return false;
    const bool slowed = engine_.clock.scale < 1;
    tap(finger, *pixel, heldFrames);
    // If the clock ran slow or stood still before the tap and runs at full speed after it, the
    // control just pressed is remembered as a starter. startTime looks for these later.
    if (slowed && engine_.clock.scale >= 1) record_.starters.insert(lastPressed_);
    // Cleared so that a later change is not credited to this press. When the game is quitting the
    // name stays, and can still be read afterwards.
    if (!engine_.quitting()) lastPressed_.clear();
    return true;
}

bool Monkey::press(std::string_view name, int finger, int heldFrames) {
    return press(engine_.scene().find(name), finger, heldFrames);
}

void Monkey::pressWithin(std::string_view group, int heldFrames) {
    const Ref<Object> top = engine_.scene().find(group);
    Objects members = controls();
    // Narrows all controls to those inside the group, so the choice is made among them alone.
    std::erase_if(members, [&](const Ref<Object>& control) { return !control->isWithin(top); });
    press(choose(members), 0, heldFrames);
}

void Monkey::spawn() {
    dropEntry(chance(0.3F) ? someBody() : anywhere());
    for (int i = random_.whole(0, 4); i > 0; --i) pullOut(chance(0.3F) ? someBody() : anywhere());
}

// Brings two things to the same place, one from the chosen tab and one from a random tab, so that
// they can meet. The tap there comes before the action button, as in fire().
void Monkey::arm() {
    press(chance(0.7F) ? "creatures_tab" : "powers_tab");
    const Vec2 place = anywhere();
    pullOut(place);
    dropEntry(place);
    tap(0, place);
    press("action_button", 0, random_.whole(1, 40));
}

void Monkey::dropEntry(Vec2 pixel) {
    press("open_drawer_button");
    pressWithin("tabs");
    pullOut(pixel);
}

void Monkey::pullOut(Vec2 pixel) {
    const Ref<Object> entry = choose(controls(true));
    if (const std::optional<Vec2> from = reach(entry)) {
        // Read before the drag, whose frames may destroy the entry.
        ++record_.entries[entry->name];
        // Goes straight up or down first and then sideways: from (100, 650) to (600, 300) by way
        // of (100, 300).
        drag({*from, {from->x, pixel.y}, pixel});
    }
}

void Monkey::throwBody() {
    const Vec2 screen = engine_.graphics().screenSize();
    std::vector<Vec2> points{someBody()};
    // Stretches the points beyond the screen by a quarter on each side. On a width of 1280, the
    // range from 0 to 1280 becomes -320 to 1600.
    for (int i = random_.whole(1, 5); i > 0; --i) points.push_back(anywhere() * 1.5F - screen / 4.F);
    drag(points);
}

void Monkey::joinBodies() {
    if (chance(0.6F)) pressWithin("tool_bar");
    for (int i = random_.whole(1, 4); i > 0; --i) drag({someBody(), someBody()});
    // Looks the bar up again after the drags, since it may be gone by then, and tests for children
    // before taking the first.
    if (const Ref<Object> bar = engine_.scene().find("tool_bar"); bar && !bar->children().empty() && chance(0.8F))
        press(bar->children().front().get());
}

void Monkey::usePopup() {
    const Vec2 pixel = someBody();
    // Both taps use the one stored pixel, because a second someBody() could name another place.
    // Each is held for a single frame to keep them close together.
    tap(0, pixel, 1);
    tap(0, pixel, 1);
    for (int i = random_.whole(1, 4); i > 0; --i) pressWithin("popup", random_.whole(1, 10));
    if (chance(0.8F)) press("close_button");
}

void Monkey::fire() {
    tap(0, someBody());
    // A hold of 0 to 29 frames covers both a short tap and a long press.
    for (int i = random_.whole(1, 4); i > 0; --i) press("action_button", 0, random_.whole(0, 30));
}

void Monkey::useControl() {
    const Ref<Object> control = choose(controls());
    for (int i = chance(0.2F) ? random_.whole(2, 6) : 1; i > 0; --i)
        press(control, 0, chance(0.2F) ? random_.whole(0, 40) : 2);
}

void Monkey::dragControl() {
    Objects draggable = controls(chance(0.2F));
    // Mostly leaves out the buttons, so that the drag falls on other kinds of controls.
    if (chance(0.7F)) std::erase_if(draggable, [](const Ref<Object>& control) { return !!control->get<Button>(); });
    // Both later points are measured from the start, at most 150 and 300 pixels away, so they may
    // lie off the control or off the screen.
    if (const std::optional<Vec2> from = reach(choose(draggable)))
        drag({*from, *from + 150.F * random_.insideUnitCircle(), *from + 300.F * random_.insideUnitCircle()});
}

void Monkey::nextExhibit() {
    // The grid is used only if the button that precedes it was reached.
    if (chance(0.3F) && press("halls_button")) pressWithin("hall_grid");
    for (int i = random_.whole(1, 4); i > 0; --i) press("next_button");
    for (int i = random_.whole(0, 5); i > 0; --i) pressWithin("controls", random_.whole(1, 30));
}

void Monkey::pan() {
    const Vec2 screen = engine_.graphics().screenSize();
    const Vec2 left = screen * Vec2(0.15F, 0.8F), right = screen * Vec2(0.85F, 0.8F);
    // The direction is chosen once for all strokes, so that they add up instead of cancelling out.
    // On 1280 by 720 they run between (192, 576) and (1088, 576).
    const std::vector<Vec2> stroke = chance(0.5F) ? std::vector{left, right} : std::vector{right, left};
    for (int i = random_.whole(1, 5); i > 0; --i) drag(stroke);
}

void Monkey::pinch() {
    // In one of five pinches both fingers end at the same point, so the distance between them
    // shrinks to zero.
    const Vec2 still = anywhere(), from = anywhere(), to = chance(0.2F) ? still : anywhere();
    // Finger 1 lands before and lifts after the drag, which moves finger 0.
    touch(1, Stroke::Down, still);
    drag({from, to});
    touch(1, Stroke::Up, still);
}

// Several fingers at once, in no sensible order: some land twice, and some are lifted that never landed.
void Monkey::drum() {
    constexpr int fingers = 5;
    for (int i = random_.whole(5, 40); i > 0; --i) {
        // A control that cannot be reached gives the origin as the place to touch.
        const Vec2 pixel = chance(0.3F) ? reach(choose(controls(chance(0.3F)))).value_or(Vec2(0)) : someBody();
        const int finger = random_.whole(0, fingers);
        touch(finger, static_cast<Stroke>(random_.whole(0, 3)), pixel);
        // These touches bypass press(), so the last name is dropped lest a later press be credited
        // with it.
        lastPressed_.clear();
        frames(random_.whole(0, 3));
    }
    // Lifts all five whether they are down or not, so that the next gesture starts with free
    // hands.
    for (int finger = 0; finger < fingers; ++finger) touch(finger, Stroke::Up, anywhere());
    frames(40);  // A finger that lands where another has just left waits a frame for its turn.
}

void Monkey::useMouse() {
    Input& input = engine_.input();
    // Chosen once, so that the button released is the one that was pressed.
    const bool right = chance(0.3F);
    input.sendMouse(Stroke::Down, someBody(), right);
    for (int i = random_.whole(0, 6); i > 0; --i) {
        frames(random_.whole(0, 5));
        input.sendMouse(Stroke::Move, anywhere());
    }
    input.sendMouse(Stroke::Up, anywhere(), right);
    frames(random_.whole(0, 3));
    input.sendWheel(random_.real(-3, 3));
    frames(30);
}

void Monkey::useKey() {
    const char* key = wantsToLeave() && chance(0.5F) ? "R" : random_.pick(keys);
    // What the key brings about must not be credited to a control pressed earlier.
    lastPressed_.clear();
    engine_.input().sendKey(key, true);
    frames(random_.whole(0, 20));
    engine_.input().sendKey(key, false);
}

void Monkey::watch() {
    frames(random_.whole(30, 150));
}

void Monkey::clearWorld() {
    constexpr float longestEffect = 8;  // Seconds.
    if (chance(0.2F)) press("clear_debris_button");
    // Without a button to clear the world, the turn goes to some other control.
    if (!press("clear_world_button")) return useControl();
    if (engine_.scene().find("halls")) {
        press("replay_button");
    } else if (engine_.clock.scale == 1 && chance(0.5F)) {
        // Taken right after the clearing and compared after the wait, so that effects which end by
        // themselves are not counted as left over.
        const Objects leftovers = inspector_.newcomers();
        // With frames of 1/60 second this is 480 frames.
        frames(static_cast<int>(longestEffect / frameTime_));
        // Checked again, because time may have slowed during the wait, and effects would not have
        // had their full eight seconds.
        if (engine_.clock.scale == 1) inspector_.afterClear(leftovers);
        ++record_.gestures["clear, and count what is left"];
    }
}

void Monkey::startTime() {
    // Tries the controls that press() has seen start time before, until the clock runs at full
    // speed. Each press runs frames that may destroy other controls in the list, hence the test
    // for null.
    for (const Ref<Object>& control : controls())
        if (control && record_.starters.contains(pathOf(*control)) && press(control) && engine_.clock.scale >= 1)
            return;
    // Reached when no known starter worked; pressing something else may reveal a new one.
    useControl();
}

void Monkey::leave() {
    Objects exits = controls();
    std::erase_if(exits, [&](const Ref<Object>& control) { return !record_.exits.contains(pathOf(*control)); });
    // Half the time it does not even try the known exits. An ordinary control is used then, and
    // also when no exit can be reached.
    if (chance(0.5F) || !press(choose(exits))) useControl();
}

}  // namespace kb
