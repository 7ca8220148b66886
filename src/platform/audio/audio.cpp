/*
 * Shares a fixed pool of voices among the sounds that want to be heard. `play` and `resumeLoops`
 * hand a voice to `claim`, which finds it room or drops it. Each `update` first ages the voices
 * and frees the finished ones, then gives waiting loops a voice, and last lets `flush` refresh
 * gain and pan and pass the voices to the output. The bookkeeping runs the same without an output.
 */
#include "platform/audio/audio.h"

#include "platform/audio/sound_output.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"

namespace kb {
namespace {

constexpr int voiceCount = 32;
constexpr int mostCopies = 4;           ///< Of one sound at once; more would only be louder.
constexpr float faintest = 0.005F;      ///< A gain not worth a voice.
constexpr float loopMargin = 1.25F;     ///< How much louder a loop must be than another to take its voice.
constexpr float widestPan = 0.3F;       ///< At the edge of the view.
constexpr float halfGainDistance = 12;  ///< Units outside the view.
constexpr float slowestRate = 0.01F, fastestRate = 8;
constexpr std::size_t mostRecorded = 10000;

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine), voices_(voiceCount), random_(engine.options.seed) {
    using Output = EngineOptions::Sound;
    if (engine.options.sound == Output::Silent) return;
    output_ = SoundOutput::open(engine.options.sound == Output::Loopback, voiceCount);
    if (!output_) engine.log.info("There is no sound device; playing silently.");
}

Audio::~Audio() = default;

void Audio::playAt(const SoundPtr& sound, Vec2 position, float volume) {
    play({.sound = sound, .position = position, .volume = volume});
}

void Audio::update() {
    for (Voice& voice : voices_) {
        // A voice claimed since the last flush has not been handed over yet, so its time does not
        // run.
        if (!voice.sound || voice.fresh) continue;
        voice.time += engine_.clock.unscaledDelta * rateOf(voice);
        if (voice.time < voice.sound->seconds()) continue;
        if (voice.loop) {
            voice.time = std::fmod(voice.time, voice.sound->seconds());
        } else {
            voice = {};  // Not muted: a device lags a little behind.
        }
    }
    resumeLoops();
    flush();
}

float Audio::worldPitch() const {
    return worldPitch_;
}

int Audio::voicesInUse() const {
    return static_cast<int>(std::ranges::count_if(voices_, [](const Voice& voice) { return voice.sound != nullptr; }));
}

int Audio::voiceCapacity() const {
    return voiceCount;
}

std::vector<float> Audio::render(float duration) {
    if (!output_) return {};
    // Finished voices were left ringing by `update`, so they are muted here to keep old sound out
    // of the mix.
    for (int i = 0; i < voiceCount; ++i)
        if (!voices_[i].sound) output_->mute(i);
    flush();
    return output_->render(duration);
}

std::vector<std::string> Audio::takePlayed() {
    return std::exchange(played_, {});
}

Voice Audio::voiceOf(const AudioSource& source, const SoundPtr& sound) {
    // The detune is drawn once for each voice, so `flush` can follow the source's pitch without
    // losing it; a spread of 0.1 gives 0.9 to 1.1.
    return {.sound = sound,
            .position = source.position(),
            .volume = source.volume,
            .pitch = source.pitch,
            .detune = 1 + random_.real(-source.pitchSpread, source.pitchSpread),
            .everywhere = source.everywhere};
}

void Audio::play(Voice voice) {
    if (!voice.sound) return;
    // Names are noted before `claim`, so sounds that find no voice are recorded too. Full at
    // 10000, the list drops its oldest 5000.
    if (recording) {
        if (played_.size() == mostRecorded) played_.erase(played_.begin(), played_.begin() + mostRecorded / 2);
        played_.push_back(voice.sound->name);
    }
    claim(std::move(voice));
}

void Audio::claim(Voice voice) {
    place(voice);
    // A faint loop is dropped because `resumeLoops` tries it again each update. A faint single
    // sound with a source stays, since the source may move nearer; without one it is given up.
    if (voice.gain < faintest && (voice.loop || !voice.source)) return;

    // Free voices are taken in turn, which leaves the end of each sound time to ring out.
    Voice *free = nullptr, *weakest = nullptr, *weakestCopy = nullptr;
    int copies = 0;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& other = voices_[(nextVoice_ + i) % voices_.size()];
        if (!other.sound) {
            if (!free) free = &other;
            continue;
        }
        if (!weakest || other.weight() < weakest->weight()) weakest = &other;
        if (other.sound != voice.sound) continue;
        ++copies;
        if (!weakestCopy || other.weight() < weakestCopy->weight()) weakestCopy = &other;
    }

    // With four copies playing, the weakest copy is at stake even if voices are free; otherwise a
    // rival is needed only when none is free. A loop of weight 0.4 yields only to a gain above
    // 0.5, which keeps two similar loops from taking turns.
    if (Voice* rival = copies >= mostCopies ? weakestCopy : free ? nullptr : weakest) {
        if (voice.gain <= rival->weight() * (rival->loop ? loopMargin : 1)) return;
        release(static_cast<int>(rival - voices_.data()));
        if (!free) free = rival;
    }
    *free = std::move(voice);
    nextVoice_ = free - voices_.data() + 1;
}

int Audio::find(const AudioSource& source) const {
    const auto found = std::ranges::find_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
    return found == voices_.end() ? -1 : static_cast<int>(found - voices_.begin());
}

void Audio::release(int index) {
    voices_[index] = {};
    if (output_) output_->mute(index);
}

void Audio::place(Voice& voice) const {
    voice.gain = clamp01(voice.volume);
    const Ref<Camera> camera = engine_.graphics().mainCamera();
    if (voice.everywhere || !camera) return;
    const Bounds view = camera->view();
    // The distance is 0 inside the view; 12 units outside gives 1 and half the gain, 24 gives 2
    // and a fifth.
    const float outside = distance(voice.position, glm::clamp(voice.position, view.min, view.max)) / halfGainDistance;
    voice.gain = clamp01(voice.gain / (1 + outside * outside));
    voice.pan = widestPan * (2 * clamp01((voice.position.x - view.min.x) / view.size().x) - 1);
}

void Audio::resumeLoops() {
    // A source that no longer loops leaves the list, but its voice plays on to the end, as `flush`
    // passes `looping_` on to it.
    for (const Ref<AudioSource>& source : loops_)
        if (source && !source->loop) source->looping_ = false;
    std::erase_if(loops_, [](const Ref<AudioSource>& source) { return !source || !source->looping_; });
    for (const Ref<AudioSource>& source : loops_) {
        if (!source->clip || find(*source) >= 0) continue;
        Voice voice = voiceOf(*source, source->clip);
        voice.source = source;
        voice.loop = true;
        claim(std::move(voice));
    }
}

void Audio::flush() {
    for (int i = 0; i < voiceCount; ++i) {
        Voice& voice = voices_[i];
        if (!voice.sound) continue;
        if (const AudioSource* source = voice.source.get()) {
            voice.position = source->position();
            voice.volume = source->volume;
            voice.pitch = source->pitch;
            voice.loop = source->looping_;
        }
        place(voice);
        if (output_) output_->play(i, voice, rateOf(voice));
        voice.fresh = false;
    }
}

float Audio::rateOf(const Voice& voice) const {
    const float rate = voice.pitch * voice.detune * (voice.everywhere ? 1 : worldPitch_);
    // At 0 a voice gains no time in `update`, so it keeps its place until the rate rises again.
    return rate >= slowestRate ? std::min(rate, fastestRate) : 0;
}

}  // namespace kb
