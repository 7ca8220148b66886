/*
 * Drives one playback through the states of a controller. Changes of state and clip only set
 * state_, clips_ and entering_; the next update takes at most one transition, starts the clip if
 * entering_ is set and advances it. The methods that set something call adoptController first, so
 * that their indexes fit the current controller.
 */
#include "platform/animation/animator.h"

#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/engine.h"
#include "platform/scene/type.h"

namespace kb {

void Animator::describe(Type<Animator>& type) {
    type.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .property("state", &Animator::state, &Animator::setState)
        .field("playback", &Animator::playback_)
        .method("play", &Animator::setState);
}

void Animator::play(std::string_view state) {
    if (adoptController() && controller->states[state_].name != state) restart(state);
}

void Animator::restart(std::string_view state) {
    const int found = adoptController() ? controller->findState(state) : -1;
    if (found < 0) return;
    state_ = found;
    entering_ = true;
}

std::string Animator::state() const {
    // A controller not yet adopted will begin in its first state, so that name is given.
    return controller ? controller->states[controller == adopted_ ? state_ : 0].name : "";
}

void Animator::setBool(std::string_view parameter, bool value) {
    setFloat(parameter, value ? 1 : 0);
}

void Animator::setFloat(std::string_view parameter, float value) {
    const int found = adoptController() ? controller->findParameter(parameter) : -1;
    if (found >= 0) values_[found] = value;
}

void Animator::setTrigger(std::string_view parameter) {
    // Stays at 1 until a transition that names it is taken.
    setFloat(parameter, 1);
}

void Animator::overrideClip(std::string_view clipName, const ClipPtr& clip) {
    if (!adoptController()) return;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        const ClipPtr& own = controller->states[i].clip;
        const ClipPtr& next = clip ? clip : own;
        // Compares the state's own clip name, not that of an override, so the same name works
        // again later. A clip already in place is skipped to keep it from restarting.
        if (own->name != clipName || clips_[i] == next) continue;
        clips_[i] = next;
        if (static_cast<int>(i) == state_) entering_ = true;
    }
}

void Animator::onAttach() {
    engine().animation().animators_.add(*this);
}

bool Animator::adoptController() {
    if (!controller) return false;
    if (controller == adopted_) return true;
    adopted_ = controller;
    // Parameters and overrides set under the former controller are lost.
    values_.assign(controller->parameters.size(), 0);
    clips_.clear();
    for (const Controller::State& state : controller->states) clips_.push_back(state.clip);
    state_ = 0;
    entering_ = true;
    return true;
}

void Animator::takeTransition() {
    // While entering_ is set, the playback still holds the former clip, whose end says nothing
    // about this state.
    const bool ended = !entering_ && playback_.ended();
    for (const Controller::Transition& transition : controller->transitions) {
        // The first that applies wins, so the controller's order is the priority. Triggers of the
        // others stay set.
        if (!transition.applies(state_, ended, values_)) continue;
        if (transition.trigger >= 0) values_[transition.trigger] = 0;
        state_ = transition.to;
        entering_ = true;
        return;
    }
}

void Animator::update() {
    if (!adoptController()) return;
    takeTransition();
    const float rate = speed * controller->states[state_].speed;
    // The first clip has nothing to fade from. A speed of 2 and a state speed of -0.5 give a rate
    // of -1, so start is told that the clip runs backwards.
    if (std::exchange(entering_, false))
        playback_.start(clips_[state_], object(), playback_.started() ? controller->fade : 0, rate < 0);
    playback_.advance(object(), clock().delta, rate);
}

}  // namespace kb
