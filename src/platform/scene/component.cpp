/*
 * Forwards a component's requests to its scene, the engine's services and the scheduler, and finds
 * out which hooks a class really uses. The base version of a hook runs when a class has not
 * overridden it, and it clears that hook's bit in the type shared by all components of the class.
 * An override must therefore not call the base version, or the hook would be switched off for the
 * whole class.
 */
#include "platform/scene/component.h"

#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/hooks.h"
#include "platform/scene/scheduler.h"

namespace kb {

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // The scene takes a range of references, so this one component is passed as a range of length
    // 1.
    const Ref<Component> self = this;
    scene().switchComponents({&self, 1});
}

void Component::remove() {
    // Only the first call queues the component; later ones find the flag already set.
    if (!std::exchange(removed_, true)) scene().removedComponents_.emplace_back(this);
}

Engine& Component::engine() const {
    return scene().engine();
}
Clock& Component::clock() const {
    return engine().clock;
}
Random& Component::random() const {
    return engine().random;
}
Log& Component::log() const {
    return engine().log;
}
Physics& Component::physics() const {
    return engine().physics();
}
Input& Component::input() const {
    return engine().input();
}
Audio& Component::audio() const {
    return engine().audio();
}
Camera& Component::camera() const {
    return *engine().graphics().mainCamera();
}

Ref<Object> Component::find(std::string_view name) const {
    return scene().find(name);
}

Ref<Object> Component::spawn(const Template& source, Vec2 position, float angle, const Ref<Object>& parent) const {
    return scene().spawn(source, position, angle, parent);
}

Ref<Object> Component::spawnUnder(const Template& source, const Ref<Object>& parent) const {
    return scene().spawnUnder(source, parent);
}

RoutineId Component::run(Routine routine) {
    return scene().scheduler().start(*this, std::move(routine));
}
void Component::stop(RoutineId routine) {
    scene().scheduler().stop(routine);
}

void Component::callAfter(std::string_view method, float delay) {
    // The interval 0 marks a call that is made once.
    scene().scheduler().schedule(*this, method, delay, 0);
}

void Component::callEvery(std::string_view method, float firstDelay, float interval) {
    // An interval of 0 would mean a single call, so zero and negative intervals are raised to the
    // smallest positive normal float and the call still repeats.
    scene().scheduler().schedule(*this, method, firstDelay, std::max(interval, std::numeric_limits<float>::min()));
}

void Component::cancelCalls(std::string_view method) {
    scene().scheduler().cancel(*this, method);
}

// Reaching one of these shows that the class does not override it, so none of its components is called there again.
void Component::unneeded(std::uint32_t hook) const {
    // The revision rises only while the bit is still set, so this must come before the bit is
    // cleared. Further components of the class that get here leave the revision alone.
    if (type_->hooks_ & hook) ++TypeInfo::wantsRevision_;
    type_->hooks_ &= ~hook;
}
// Prefetching has a bit of its own outside the named hooks, but is given up in the same way.
void Component::fetchForHook(int) const {
    unneeded(fetchBit);
}
void Component::onStep() {
    unneeded(Hooks::step.bit);
}
void Component::onFrame() {
    unneeded(Hooks::frame.bit);
}
void Component::onLateFrame() {
    unneeded(Hooks::lateFrame.bit);
}
void Component::onContactBegin(const Contact&) {
    unneeded(Hooks::contactBegin.bit);
}
void Component::onContactStay(const Contact&) {
    unneeded(Hooks::contactStay.bit);
}
void Component::onContactEnd(const Contact&) {
    unneeded(Hooks::contactEnd.bit);
}
void Component::onTriggerEnter(Collider&) {
    unneeded(Hooks::triggerEnter.bit);
}
void Component::onTriggerStay(Collider&) {
    unneeded(Hooks::triggerStay.bit);
}
void Component::onTriggerExit(Collider&) {
    unneeded(Hooks::triggerExit.bit);
}
void Component::onJointBreak(Joint&) {
    unneeded(Hooks::jointBreak.bit);
}
void Component::onPointerDown(const Pointer&) {
    unneeded(Hooks::pointerDown.bit);
}
void Component::onPointerUp(const Pointer&) {
    unneeded(Hooks::pointerUp.bit);
}
void Component::onClick(const Pointer&) {
    unneeded(Hooks::click.bit);
}
void Component::onDragBegin(const Pointer&) {
    unneeded(Hooks::dragBegin.bit);
}
void Component::onDrag(const Pointer&) {
    unneeded(Hooks::drag.bit);
}
void Component::onDragEnd(const Pointer&) {
    unneeded(Hooks::dragEnd.bit);
}
void Component::onPointerEnter() {
    unneeded(Hooks::pointerEnter.bit);
}
void Component::onPointerExit() {
    unneeded(Hooks::pointerExit.bit);
}
void Component::onPlaced() {
    unneeded(Hooks::placed.bit);
}

}  // namespace kb
