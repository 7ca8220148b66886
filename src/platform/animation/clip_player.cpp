/*
 * Runs one clip on the component's object: attaching enrols it with the engine's animation, and
 * each update moves the playback on by the frame's time while it is playing.
 */
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/scene/type.h"

namespace kb {

void ClipPlayer::describe(Type<ClipPlayer>& type) {
    type.field("clip", &ClipPlayer::clip)
        .field("playOnEnable", &ClipPlayer::playOnEnable)
        .field("speed", &ClipPlayer::speed)
        .property("playing", &ClipPlayer::playing)
        .method("play", &ClipPlayer::play)
        .method("stopPlaying", &ClipPlayer::stopPlaying);
}

void ClipPlayer::play() {
    playing_ = clip != nullptr;
    // With no fade the clip's pose is taken at once; a negative speed begins at the clip's end and
    // runs towards 0.
    if (playing_) playback_.start(clip, object(), 0, speed < 0);
}

void ClipPlayer::stopPlaying() {
    playing_ = false;
}

bool ClipPlayer::playing() const {
    return playing_ && !playback_.finished();
}

void ClipPlayer::onAttach() {
    engine().animation().players_.add(*this);
    if (playOnEnable) play();
}

void ClipPlayer::onDetach() {
    stopPlaying();
}

void ClipPlayer::update() {
    if (playing()) playback_.advance(object(), clock().delta, speed);
}

}  // namespace kb
