/*
 * Turns SDL's events into the touches, pointer, keys and wheel that are read during a frame.
 * `update` drains the event queue into `State::take`, then `State::advance` settles what the
 * queries return until the next call. The left mouse button is treated as a finger, and the wheel
 * drives a pinch. The `send` methods push events into the same queue, so scripted input takes the
 * same path as real input and shows at the next `update`.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <map>

#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/input/fingers.h"
#include "platform/input/key.h"
#include "platform/input/wheel_pinch.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

// Cannot clash with a real finger, because `takeFinger` drops what SDL reports under this touch
// id.
constexpr Fingers::Source leftButton{SDL_MOUSE_TOUCHID, 0};
constexpr SDL_TouchID scriptedScreen = 0x5c21;
constexpr float axisPerNotch = 0.1F;

SDL_Keycode keyNamed(std::string_view name) {
    return SDL_GetKeyFromName(std::string(name).c_str());
}

/// The system gives fingers as fractions from the upper left. Rounding keeps a whole pixel whole.
Vec2 fingerPixels(const SDL_TouchFingerEvent& finger, Vec2 screen) {
    // Steps of 1/256 pixel absorb the float error of the fraction, so that 99.9999 becomes 100
    // again.
    return glm::round(Vec2(finger.x, 1 - finger.y) * screen * 256.F) / 256.F;
}

/// The system gives the mouse in the window's own units, which on a dense display are larger than pixels.
Vec2 mousePixels(Uint32 windowId, Vec2 at, Vec2 screen) {
    // Events from `sendMouse` carry window id 0 and are in pixels already, so they skip the
    // scaling. In a window 800 units wide on a screen of 1600 pixels, x is doubled. The `max`
    // avoids a division by zero.
    if (SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr) {
        Int2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        at *= screen / Vec2(glm::max(size, 1));
    }
    return {at.x, screen.y - at.y};
}

void sendWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)};
    SDL_PushEvent(&event);
}

}  // namespace

struct Input::State {
    Engine& engine;
    Fingers fingers;
    WheelPinch pinch;
    std::map<SDL_Keycode, Key> keys;  ///< Only those in use.
    Key rightButton;
    std::optional<Vec2> mouse;  ///< None while it is outside the window, or the player uses fingers.

    // This frame.
    std::vector<Touch> touches;
    Vec2 pointer{0};
    float wheel = 0;

    Vec2 screen() const { return engine.graphics().screenSize(); }
    // `Fingers` lists its touches in order of id, so its finger 0 comes first if it is there at
    // all.
    const Touch* firstFinger() const { return !touches.empty() && touches[0].finger == 0 ? &touches[0] : nullptr; }

    void take(const SDL_Event& event);
    void takeFinger(const SDL_TouchFingerEvent& finger, Stroke stroke);
    void takeMotion(const SDL_MouseMotionEvent& motion);
    void takeButton(const SDL_MouseButtonEvent& button);
    void takeWindow(const SDL_WindowEvent& window);
    void cancelTouches();
    void releaseAll();
    void advance();
};

void Input::State::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN: return takeFinger(event.tfinger, Stroke::Down);
        case SDL_FINGERMOTION: return takeFinger(event.tfinger, Stroke::Move);
        case SDL_FINGERUP: return takeFinger(event.tfinger, Stroke::Up);
        case SDL_MOUSEMOTION: return takeMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return takeButton(event.button);
        case SDL_MOUSEWHEEL:
            // Several wheel events in one frame add up, and a single value that is not finite
            // would spoil the sum.
            if (std::isfinite(event.wheel.preciseY)) wheel += event.wheel.preciseY;
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats come from a key that is still held, and are not new presses.
            if (!event.key.repeat) keys[event.key.keysym.sym].report(event.type == SDL_KEYDOWN);
            return;
        case SDL_WINDOWEVENT: return takeWindow(event.window);
        // The matching releases may not arrive while the program is in the background, so
        // everything is let go before it is suspended.
        case SDL_APP_WILLENTERBACKGROUND: releaseAll(); return engine.suspend();
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return engine.quit();
        default: return;
    }
}

// The system echoes fingers as a mouse and the mouse as a finger; the next three take only the originals.
void Input::State::takeFinger(const SDL_TouchFingerEvent& finger, Stroke stroke) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    mouse.reset();
    fingers.report({finger.touchId, finger.fingerId}, stroke, fingerPixels(finger, screen()));
}

void Input::State::takeMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    mouse = mousePixels(motion.windowID, Vec2(motion.x, motion.y), screen());
    // Sent with no button down as well; `Fingers` ignores a move whose source has no touch.
    fingers.report(leftButton, Stroke::Move, *mouse);
}

void Input::State::takeButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return;
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    mouse = mousePixels(button.windowID, Vec2(button.x, button.y), screen());
    if (button.button == SDL_BUTTON_LEFT) fingers.report(leftButton, down ? Stroke::Down : Stroke::Up, *mouse);
    if (button.button == SDL_BUTTON_RIGHT) rightButton.report(down);
}

void Input::State::takeWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_LEAVE: return mouse.reset();
        // The positions of the touches so far were worked out for the old size.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return cancelTouches();
        // A key let go while another window has the focus is not reported here, and would seem
        // held.
        case SDL_WINDOWEVENT_FOCUS_LOST: return releaseAll();
        case SDL_WINDOWEVENT_MINIMIZED: releaseAll(); return engine.suspend();
        case SDL_WINDOWEVENT_CLOSE: return engine.quit();
        default: return;
    }
}

void Input::State::cancelTouches() {
    fingers.cancelAll();
    pinch.stop();
}

void Input::State::releaseAll() {
    // Lets go of the left button too, as it counts as a finger. If it is in fact still held, its
    // moves have no effect until it is pressed again.
    cancelTouches();
    rightButton.report(false);
    for (auto& [code, key] : keys) key.report(false);
}

void Input::State::advance() {
    rightButton.advance();
    for (auto& [code, key] : keys) key.advance();
    // Comes after the keys have advanced, so that a release is seen before its entry goes. `key`
    // takes a missing entry for a key that is not pressed.
    std::erase_if(keys, [](const auto& entry) { return entry.second.idle(); });

    // Real fingers end the wheel's pinch, and land once it has lifted, so that the two never share a frame.
    touches.clear();
    // While the pinch is down, reports stay queued in `fingers`. A landing among them makes `idle`
    // false below, which stops the pinch and so gives the fingers their turn.
    if (!pinch.down()) fingers.advance();
    fingers.list(touches);
    // With neither a first finger nor a mouse, the pointer stays where it was last.
    pointer = firstFinger() ? firstFinger()->position : mouse.value_or(pointer);

    if (!fingers.idle()) {
        pinch.stop();
    } else if (wheel != 0 && !engine.ui().covers(pointer)) {
        pinch.turn(wheel, pointer);
    }
    pinch.advance(touches);
}

Input::Input(Engine& engine) : state_(new State{engine}) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // They were meant for an earlier engine.
}

Input::~Input() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

std::span<const Touch> Input::touches() const {
    return state_->touches;
}

Vec2 Input::pointer() const {
    return state_->pointer;
}

bool Input::pointing() const {
    return state_->firstFinger() || state_->mouse;
}

Press Input::primary() const {
    const Touch* touch = state_->firstFinger();
    // In the frame where the touch begins, `down` and `held` are both true; in the one where it
    // ends, just `up` is.
    return touch ? Press{.down = touch->began(), .held = !touch->over(), .up = touch->over()} : Press{};
}

Press Input::secondary() const {
    return state_->rightButton.press();
}

Press Input::key(std::string_view name) const {
    if (state_->keys.empty()) return {};
    const SDL_Keycode code = keyNamed(name);
    const auto found = state_->keys.find(code);
    // SDL gives the same code for any name it does not know, and a key event may carry that code
    // too, so it must not count as a match.
    return code != SDLK_UNKNOWN && found != state_->keys.end() ? found->second.press() : Press{};
}

float Input::axis(std::string_view name) const {
    // Three notches give 0.3; other names give 0.
    return name == "Mouse ScrollWheel" ? wheel() * axisPerNotch : 0;
}

float Input::wheel() const {
    return state_->wheel;
}

void Input::update() {
    // Cleared before the events are taken, so that it holds the notches of one frame.
    state_->wheel = 0;
    for (SDL_Event event; SDL_PollEvent(&event);) state_->take(event);
    state_->advance();
}

void Input::sendTouch(int systemFinger, Stroke stroke, Vec2 position) {
    // Undoes what `fingerPixels` will do: a fraction of the screen, with y counted from the top.
    const Vec2 fraction = position / state_->screen();
    SDL_Event event{};
    event.type = stroke == Stroke::Down ? SDL_FINGERDOWN : stroke == Stroke::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    event.tfinger.touchId = scriptedScreen;
    event.tfinger.fingerId = systemFinger;
    event.tfinger.x = fraction.x;
    event.tfinger.y = 1 - fraction.y;
    SDL_PushEvent(&event);
}

void Input::sendMouse(Stroke stroke, Vec2 position, bool secondaryButton) {
    // SDL's mouse events hold whole numbers, so a position between pixels is rounded.
    const Int2 at = glm::round(Vec2(position.x, state_->screen().y - position.y));
    SDL_Event event{};
    if (stroke == Stroke::Move) {
        event.motion = {.type = SDL_MOUSEMOTION, .x = at.x, .y = at.y};
    } else {
        event.button = {.type = stroke == Stroke::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, .x = at.x, .y = at.y};
        event.button.button = secondaryButton ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    }
    SDL_PushEvent(&event);
}

void Input::sendWheel(float notches) {
    SDL_Event event{};
    event.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches};
    SDL_PushEvent(&event);
}

bool Input::sendKey(std::string_view name, bool down) {
    SDL_Event event{};
    event.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.sym = keyNamed(name)}};
    // An unknown name is refused before anything is queued.
    if (event.key.keysym.sym == SDLK_UNKNOWN) return false;
    SDL_PushEvent(&event);
    return true;
}

void Input::sendFocusLost() {
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
}

void Input::sendMinimized() {
    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
}

void Input::sendResized(Int2 size) {
    // The screen has its new size at once, while the event that cancels the touches waits for the
    // next `update`.
    state_->engine.graphics().resize(size);
    sendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace kb
