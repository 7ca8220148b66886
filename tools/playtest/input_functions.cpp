// The functions by which a script touches, clicks and types.

#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/ui/ui.h"
#include "script.h"

namespace kb {
namespace {

// Script functions reach the game in two ways. Raw events such as touch and wheel go straight to
// the engine's input and run no frame here, whereas taps, drags and keys go through Player, which
// runs frames and tracks one finger. Script's constructor takes the table from inputFunctions and
// makes its entries global. The words in strokeAt must stand in the order of Input::Stroke, since
// their index is cast to it.
Input::Stroke strokeAt(const Call& call, int index) {
    const char* const strokes[] = {"down", "move", "up", nullptr};
    return static_cast<Input::Stroke>(luaL_checkoption(call.lua, index, nullptr, strokes));
}

/// The pixel of what the first arguments name: an object, a control, or a world point.
Vec2 target(const Call& call) {
    return call.isNumber(1) ? call.player.camera().toScreen(call.point(1)) : call.player.aimAt(call.object(1));
}

void slideTo(Player& player, Vec2 world, float duration) {
    player.slide([&] { return player.camera().toScreen(world); }, duration);
}

void doubleTap(Call& call) {
    // Found once, so the second tap lands on the same pixel even if the first moves or hides the
    // object.
    const Vec2 pixel = target(call);
    call.player.tap(pixel);
    call.player.tap(pixel);
}

void drag(Call& call) {
    // A world point takes two arguments and an object one: drag(x, y, 5, 6, 1) has its goal at 3
    // and its duration at 5, drag(object, 5, 6, 1) at 2 and 4.
    const int rest = call.isNumber(1) ? 3 : 2;
    const Vec2 goal = call.point(rest);
    const float duration = call.number(rest + 2, 0.5F);
    // The arguments are all read before the finger goes down, so a wrong one leaves it up.
    call.player.press(target(call));
    slideTo(call.player, goal, duration);
    call.player.release();
}

void mouse(Call& call) {
    const char* const buttons[] = {"left", "right", nullptr};
    call.engine.input().sendMouse(strokeAt(call, 1), call.point(2),
                                  luaL_checkoption(call.lua, 4, "left", buttons) == 1);
}

void key(Call& call) {
    const std::string name = call.text(1);
    const float duration = call.number(2, 0);
    call.player.key(name, true);
    call.player.wait(duration);
    call.player.key(name, false);
}

}  // namespace

std::span<const Function> inputFunctions() {
    // Static, since the closures that Function::push makes keep pointers to the elements.
    static const Function functions[] = {
        {"touch", [](Call& call) { call.engine.input().sendTouch(call.integer(1), strokeAt(call, 2), call.point(3)); }},
        {"mouse", mouse},
        {"wheel", [](Call& call) { call.engine.input().sendWheel(call.number(1)); }},
        {"lose_focus", [](Call& call) { call.engine.input().sendFocusLost(); }},
        {"minimize", [](Call& call) { call.engine.input().sendMinimized(); }},
        {"resize",
         [](Call& call) {
             call.engine.input().sendResized({call.integer(1), call.integer(2)});
         }},
        {"key", key},
        {"tap", [](Call& call) { call.player.tap(target(call)); }},
        {"double_tap", doubleTap},
        {"drag", drag},
        {"press", [](Call& call) { call.player.press(target(call)); }},
        {"move_to", [](Call& call) { slideTo(call.player, call.point(1), call.number(3, 0.5F)); }},
        {"release", [](Call& call) { call.player.release(); }},
        {"scroll_to", [](Call& call) { call.engine.ui().scrollTo(call.object(1)); }},
    };
    return functions;
}

}  // namespace kb
