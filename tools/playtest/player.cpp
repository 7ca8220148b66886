/*
 * Turns gestures and keys into input events and advances the game in steps of 1/60 s. A target
 * first becomes a pixel through screenPoint or aimAt; press, slide and release then send touches
 * there and run frames after each, so the game can react before the script goes on. The finger's
 * state lasts between calls: press needs it up, slide and release need it down.
 */
#include "player.h"

#include <stdexcept>

#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

constexpr int gestureFinger = 1000;  ///< The system's name for it, clear of those that scripts give their own.
constexpr int framesToNotice = 2;

}  // namespace

Camera& Player::camera() const {
    const Ref<Camera> camera = engine_.graphics().mainCamera();
    if (!camera) throw std::runtime_error("the scene has no camera");
    return *camera;
}

int Player::framesIn(float duration) {
    // Negated, so that NaN fails too. The limit allows 60 million frames at most, which an int
    // holds.
    if (!(duration >= 0 && duration <= 1e6F)) throw std::runtime_error("expected a time in seconds");
    return static_cast<int>(std::lround(duration / frameTime));
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) engine_.frame(frameTime);
}

void Player::wait(float duration) {
    // A wait too short to round to a frame still runs one: 0.005 s is 0.3 of a frame, rounds to 0
    // and is raised to 1. A wait of 0 runs none.
    frames(std::max(framesIn(duration), duration > 0 ? 1 : 0));
}

Vec2 Player::screenPoint(const Object& object) const {
    const std::optional<Bounds> control = engine_.ui().screenBounds(object);
    return control ? control->center() : camera().toScreen(object.position());
}

Vec2 Player::aimAt(const Object& object) const {
    const auto refusal = [&](const std::string& reason) {
        return std::runtime_error('"' + pathOf(object) + "\" is not on screen: " + reason);
    };
    if (!object.active()) throw refusal("it is inactive");

    const Ui& ui = engine_.ui();
    if (ui.screenBounds(object)) {
        if (const std::optional<Vec2> point = ui.touchPoint(object)) return *point;
        // With no touchable point, look for the reason: nothing visible, or another element at the
        // centre. If neither holds, the centre serves after all.
        const std::optional<Bounds> visible = ui.visibleBounds(object);
        if (!visible) throw refusal("it is scrolled out of its list, or past the edge");
        const Ref<Object> cover = ui.elementAt(visible->center());
        if (cover) throw refusal("it is behind \"" + pathOf(*cover) + '"');
        return visible->center();
    }

    const Vec2 point = screenPoint(object);
    if (!Bounds{Vec2(0), engine_.graphics().screenSize()}.contains(point)) throw refusal("it is out of view");
    // A cover over a world object only warns, whereas one over a control throws.
    if (const Ref<Object> cover = ui.elementAt(point))
        engine_.log.warning("\"{}\" is behind \"{}\", which takes the touch", pathOf(object), pathOf(*cover));
    return point;
}

void Player::press(Vec2 pixel) {
    if (holding_) throw std::runtime_error("the finger is still down: call release() first");
    holding_ = true;
    finger_ = pixel;
    engine_.input().sendTouch(gestureFinger, Input::Stroke::Down, pixel);
    frames(framesToNotice);
}

Vec2 Player::heldAt() const {
    if (!holding_) throw std::runtime_error("no finger is down: call press() first");
    return finger_;
}

void Player::moveTo(Vec2 pixel) {
    // Kept for release(), which lifts the finger where it last was.
    finger_ = pixel;
    engine_.input().sendTouch(gestureFinger, Input::Stroke::Move, pixel);
    frames(1);
}

void Player::release() {
    engine_.input().sendTouch(gestureFinger, Input::Stroke::Up, heldAt());
    holding_ = false;
    frames(framesToNotice);
}

void Player::tap(Vec2 pixel) {
    press(pixel);
    release();
}

void Player::key(const std::string& name, bool down) {
    if (!engine_.input().sendKey(name, down)) throw std::runtime_error("unknown key \"" + name + '"');
    frames(1);
}

void Player::lookAt(Vec2 point) {
    Object& eye = camera().object();
    Object& rig = eye.parent() ? *eye.parent() : eye;  // The game pans by the parent, and shakes the camera inside it.
    // Moves the rig by the distance from eye to point: with the eye at 3, the rig at 2 and the
    // point at 10, the rig goes to 9 and the eye, still 1 ahead, to 10.
    rig.setPosition(rig.position() + point - eye.position());
}

}  // namespace kb
