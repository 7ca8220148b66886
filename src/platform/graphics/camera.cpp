#include "platform/graphics/camera.h"

#include "platform/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float smallestSize = 0.01F;
// The narrowest view, width over height: a screen narrower than this sees further up and down instead of less to the
// sides, so that what a scene puts beside its middle stays in view.
constexpr float narrowest = 16.F / 9.F;
constexpr std::size_t mostShakes = 8;
// As shares of the camera's size, so that a shake looks the same at every zoom.
constexpr float reachOfAMagnitude = 0.005F, furthestReach = 0.05F;

}  // namespace

void Camera::describe(Type<Camera>& type) {
    type.field("size", &Camera::size).field("background", &Camera::background);
    type.method("shake", &Camera::shake).method("shakeOffset", &Camera::shakeOffset);
}

void Camera::onAttach() {
    engine().graphics().drawList().add(*this);
}

void Camera::onDetach() {
    engine().graphics().drawList().remove(*this);
    shakes_.clear();
}

float Camera::unitsPerPixel() const {
    const Vec2 screen = engine().graphics().screenSize();
    return 2 * std::max(smallestSize, size) / std::min(screen.y, screen.x / narrowest);
}

Vec2 Camera::toWorld(Vec2 screen) const {
    return object().drawnPosition() + (screen - Vec2(engine().graphics().screenSize()) / 2.F) * unitsPerPixel();
}

Vec2 Camera::toScreen(Vec2 world) const {
    return (world - object().drawnPosition()) / unitsPerPixel() + Vec2(engine().graphics().screenSize()) / 2.F;
}

Bounds Camera::view() const {
    return {toWorld(Vec2(0)), toWorld(engine().graphics().screenSize())};
}

Vec2 Camera::pointer() const {
    return toWorld(input().pointer());
}

float Camera::Shake::strength() const {
    return magnitude * smoothstep(age < fadeIn ? age / fadeIn : 1 - (age - fadeIn) / fadeOut);
}

void Camera::shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    if (!std::isfinite(magnitude + roughness + fadeIn + fadeOut)) return;
    if (shakes_.size() == mostShakes) {
        const auto left = [](const Shake& s) { return s.age < s.fadeIn ? s.magnitude : s.strength(); };
        shakes_.erase(std::ranges::min_element(shakes_, {}, left));
    }
    const float phase = engine().graphics().drawList().random.real(0, 2 * pi);
    shakes_.push_back(
        {std::abs(magnitude), std::clamp(roughness, 0.F, 6.F), std::max(fadeIn, 0.F), std::max(fadeOut, 0.F), phase});
}

void Camera::advance(float realSeconds) {
    for (Shake& shake : shakes_) shake.age += realSeconds;
    std::erase_if(shakes_, [](const Shake& shake) { return shake.age >= shake.fadeIn + shake.fadeOut; });
}

Vec2 Camera::shakeOffset() const {
    Vec2 offset{0};
    for (const Shake& shake : shakes_) {
        // The two axes swing at rates that never fall into step.
        const float swing = 2 * pi * (6 + 3 * shake.roughness) * shake.age;
        offset += Vec2(std::cos(shake.phase + swing * 0.77F), std::sin(shake.phase + swing)) * shake.strength();
    }
    return unit(offset) * size * furthestReach * std::tanh(length(offset) * reachOfAMagnitude / furthestReach);
}

}  // namespace kb
