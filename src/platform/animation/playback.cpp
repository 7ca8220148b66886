/*
 * Poses objects from a clip and makes the clip's calls. `start` must come first: it points slots
 * at the clip's tracks and notes the values to fade from. `advance` then moves the time, has
 * `pose` write the slots and lastly makes the calls passed. Slots outlive clips, so a channel that
 * the new clip leaves alone can return to rest. Game code run on the way may start another clip,
 * which `advance` and `pose` notice by a change in `starts_`.
 */
#include "platform/animation/playback.h"

#include "platform/animation/clip.h"
#include "platform/engine.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/codec.h"
#include "platform/scene/event.h"
#include "platform/scene/scene.h"

namespace kb {
namespace {

Ref<Object> follow(Object& root, std::string_view path) {
    Ref<Object> object = &root;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        if (step != ".") object = step == ".." ? object->parent() : object->child(step);
        // The last step has no slash after it, hence the limit: for "../a" 3 characters go, then
        // 1.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
    }
    return object;
}

int offset(Channel channel, Channel first) {
    return static_cast<int>(channel) - static_cast<int>(first);
}

float& partOf(Color& color, Channel channel) {
    return *std::array{&color.r, &color.g, &color.b, &color.a}[offset(channel, Channel::Red)];
}

}  // namespace

float Playback::Slot::read() const {
    if (channel == Channel::Angle) return object->localAngle();
    // These comparisons rely on the order of `Channel`; Angle comes lowest and so has to be tested
    // first.
    if (channel <= Channel::Z) return object->localPose().position[offset(channel, Channel::X)];
    if (channel <= Channel::ScaleZ) return object->localScale()[offset(channel, Channel::ScaleX)];
    if (channel <= Channel::Alpha) return renderer ? partOf(renderer->color, channel) : 1;
    return object->activeSelf() ? 1 : 0;
}

// Placing an object unsettles all that is below it, so nothing is written that is already so.
void Playback::Slot::show(float next) {
    Object& target = *object;
    const bool changed = std::exchange(value, next) != next;
    if (channel == Channel::Angle) {
        if (!changed && target.localPose().rotation == rotation) return;
        target.setLocalAngle(next);
        rotation = target.localPose().rotation;
    } else if (next == read()) {
        return;
    } else if (channel <= Channel::Z) {
        Pose local = target.localPose();
        local.position[offset(channel, Channel::X)] = next;
        target.setLocalPose(local);
    } else if (channel <= Channel::ScaleZ) {
        Vec3 scale = target.localScale();
        scale[offset(channel, Channel::ScaleX)] = next;
        target.setLocalScale(scale);
    } else if (channel <= Channel::Alpha) {
        if (renderer) partOf(renderer->color, channel) = next;
    } else {
        target.setActive(next != 0);  // Last: game code may move this slot.
    }
}

void Playback::start(std::shared_ptr<const Clip> clip, Object& root, float fade, bool fromEnd) {
    // Tracks are cleared before they are assigned, and `from` is taken after `slotFor` has added
    // slots, so that new ones fade from their live value too.
    for (Slot& slot : slots_) slot.track = nullptr;
    for (const Track& track : clip->tracks) slotFor(track, root).track = &track;
    for (Slot& slot : slots_) slot.from = slot.value;
    clip_ = std::move(clip);
    time_ = fromEnd ? clip_->length : 0;
    fade_ = fadeLeft_ = fade;
    ended_ = settled_ = false;
    ++starts_;
}

// A path that leads nowhere still gets a slot, so it is not searched again. The reference holds
// only until the next call, which may move the slots.
Playback::Slot& Playback::slotFor(const Track& track, Object& root) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].channel == track.channel && paths_[i] == track.path) return slots_[i];

    paths_.push_back(track.path);
    Slot& slot = slots_.emplace_back();
    slot.channel = track.channel;
    slot.object = follow(root, track.path);
    if (slot.object) {
        slot.renderer = slot.object->get<Renderer>();
        slot.rest = slot.value = slot.read();
        slot.rotation = slot.object->localPose().rotation;
    }
    return slot;
}

bool Playback::finished() const {
    return ended_ && !clip_->loop;
}

void Playback::advance(Object& root, float seconds, float speed) {
    const float length = clip_->length;
    const float step = std::isfinite(seconds * speed) ? seconds * speed : 0;
    const float before = time_, after = before + step;
    const bool atEnd = step > 0 ? after >= length : step < 0 && after <= 0;
    // Asked before `ended_` changes, so that the step that finishes a clip still makes its calls.
    const bool calls = step > 0 && !clip_->cues.empty() && !finished();
    const bool wraps = atEnd && clip_->loop;
    // For a length of 2, a time of 2.5 wraps to 0.5, and -0.5 when running backwards to 1.5.
    time_ = wraps ? std::max(0.F, after - length * std::floor(after / length)) : std::clamp(after, 0.F, length);
    ended_ = ended_ || atEnd;
    fadeLeft_ -= seconds;

    const unsigned run = starts_;
    pose();
    // A step that reaches the end takes in a cue at the very end; after a wrap, the cues from 0 up
    // to the new time follow.
    if (calls && run == starts_) makeCalls(root, before, atEnd ? infinity : after);
    if (calls && run == starts_ && wraps) makeCalls(root, 0, time_);
}

void Playback::pose() {
    const float share = fadeLeft_ > 0 ? smoothstep(1 - fadeLeft_ / fade_) : 1;
    const bool settled = std::exchange(settled_, share == 1);
    const unsigned run = starts_;
    constexpr std::size_t lead = 4;  // A crowd's objects are out of the cache.
    for (std::size_t i = 0; i < slots_.size() && run == starts_; ++i) {
        if (i + lead < slots_.size() && slots_[i + lead].object) slots_[i + lead].object->fetchLocalPose();
        Slot& slot = slots_[i];
        // The first pose at full share still puts slots without a track back to rest; later ones
        // skip them.
        if (!slot.object || (!slot.track && settled)) continue;
        float next = slot.track ? slot.track->at(time_) : slot.rest;
        if (share < 1 && slot.channel != Channel::Active) {
            const float gap = next - slot.from;
            // Angles turn the short way: from 170 to -170 the gap is 20, not -340.
            next = slot.from + share * (slot.channel == Channel::Angle ? wrapAngle(gap) : gap);
        }
        slot.show(next);
    }
}

void Playback::makeCalls(Object& root, float from, float to) {
    // Keeps the clip and its cues alive if a call starts another clip.
    const ClipPtr clip = clip_;
    Engine& engine = root.scene().engine();
    for (const Clip::Cue& cue : clip->cues) {
        // The end is left out so that a cue on the border of two steps is called once, by the
        // later one.
        if (cue.time < from || cue.time >= to) continue;
        const Ref<Object> target = follow(root, cue.path);
        if (!target) continue;
        try {
            decode<Event>(cue.call, {engine, target.get()}).raise();
        } catch (const ContentError& error) {
            engine.log.error("{}", error.what());
        }
    }
}

void Codec<Playback>::read(Playback&, const Value& value, const Reader&) {
    value.fail("\"playback\" can only be read");
}

Value Codec<Playback>::write(const Playback& in) {
    return Value(static_cast<double>(in.time_));
}

// The track pointers need no change: they point into the clip, which a copy shares.
void Codec<Playback>::redirect(Playback& playback) {
    for (Playback::Slot& slot : playback.slots_) {
        kb::redirect(slot.object);
        kb::redirect(slot.renderer);
    }
}

}  // namespace kb
