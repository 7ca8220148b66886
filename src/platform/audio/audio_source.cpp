/*
 * Lets scenes start and stop sounds through components. Starting a sound fills in a voice and
 * hands it to the object that audio() returns, which also holds the list of looping sources and
 * the world pitch. A source finds its voice again by asking that object, so stopping and asking
 * whether it plays need no handle kept here.
 */
#include "platform/audio/voice.h"
#include "platform/scene/registry.h"

namespace kb {

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("pitchSpread", &AudioSource::pitchSpread)
        .field("loop", &AudioSource::loop)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .field("everywhere", &AudioSource::everywhere)
        .property("playing", &AudioSource::playing)
        .method("play", &AudioSource::play)
        .method("stopPlaying", &AudioSource::stopPlaying)
        .method("playOnce", &AudioSource::playWhole);
}

void AudioSource::play() {
    // Releases the voice of an earlier play, so that playing again starts the sound over.
    stopPlaying();
    if (!clip || (loop && !running())) return;
    looping_ = loop;
    std::vector<Ref<AudioSource>>& loops = audio().loops_;
    // Stopping leaves the entry in the list, so a second play of a loop must not add another.
    if (loop && std::find(loops.begin(), loops.end(), this) == loops.end()) loops.emplace_back(this);

    Voice voice = audio().voiceOf(*this, clip);
    voice.source = this;
    voice.loop = loop;
    audio().play(std::move(voice));
}

void AudioSource::stopPlaying() {
    looping_ = false;
    if (const int voice = audio().find(*this); voice >= 0) audio().release(voice);
}

bool AudioSource::playing() const {
    // A loop counts as playing even while no voice is found for it.
    return looping_ || audio().find(*this) >= 0;
}

void AudioSource::playOnce(const SoundPtr& sound, float volumeScale) {
    Voice voice = audio().voiceOf(*this, sound);
    // No source is set on this voice here, unlike in play.
    voice.volume *= volumeScale;
    audio().play(std::move(voice));
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDetach() {
    // A sound that does not loop is left to ring out.
    if (looping_) stopPlaying();
}

void AudioMixer::describe(Type<AudioMixer>& type) {
    type.field("pitchParameter", &AudioMixer::pitchParameter).method("setFloat", &AudioMixer::setFloat);
}

void AudioMixer::setFloat(const std::string& parameter, float value) {
    if (parameter == pitchParameter && std::isfinite(value)) audio().worldPitch_ = std::max(value, 0.F);
}

void AudioMixer::onDetach() {
    // The pitch lives outside the mixer and would otherwise outlast it.
    audio().worldPitch_ = 1;
}

void addAudioComponents(Registry& registry) {
    registry.add<AudioSource>("AudioSource").add<AudioMixer>("AudioMixer");
}

}  // namespace kb
