#pragma once

#include <memory>

#include "platform/scene/codec_fwd.h"
#include "platform/scene/component.h"

namespace kb {

/// A WAV file from `assets/sounds`.
class Sound;
using SoundPtr = std::shared_ptr<Sound>;
KB_DECLARE_CODEC(SoundPtr);

/// Plays sounds from where its object is; they are quieter far from the view. A missing sound plays nothing. A sound
/// that does not loop plays to its end even when its object goes.
class AudioSource final : public Component {
public:
    SoundPtr clip;
    float volume = 1, pitch = 1;
    float pitchSpread = 0;  ///< Each sound is up to this much higher or lower, so that repeats do not drone.
    bool loop = false;
    bool playOnEnable = false;
    bool everywhere = false;  ///< For the interface: not placed in the world, and not slowed with it.

    static void describe(Type<AudioSource>& type);

    /// Plays `clip` from its start, cutting off what `play` last started.
    void play();
    void stopPlaying();
    bool playing() const;
    /// Over whatever it is playing.
    void playOnce(const SoundPtr& sound, float volumeScale = 1);

private:
    friend class Audio;

    void playWhole(const SoundPtr& sound) { playOnce(sound); }
    void onEnable() override;
    void onDetach() override;

    bool looping_ = false;  ///< It wants a voice, though louder sounds may have left it none for now.
};

/// Names the mixer parameter that sets the pitch of all sounds of the world; at 0 they pause.
class AudioMixer final : public Component {
public:
    std::string pitchParameter;

    static void describe(Type<AudioMixer>& type);

    void setFloat(const std::string& parameter, float value);

private:
    void onDetach() override;
};

class SoundOutput;
struct Voice;

/// The sound output with its bounded pool of voices; when all are busy, the faintest gives way.
class Audio {
public:
    explicit Audio(Engine& engine);
    ~Audio();

    void playAt(const SoundPtr& sound, Vec2 position, float volume = 1);
    void update();

    float worldPitch() const;
    int voicesInUse() const;
    int voiceCapacity() const;
    /// Mixes so many seconds and returns them as interleaved stereo samples; only with the loopback output.
    std::vector<float> render(float duration);

    bool recording = false;  ///< The names of the sounds played are kept for `takePlayed`.
    std::vector<std::string> takePlayed();

private:
    friend class AudioMixer;
    friend class AudioSource;

    /// A sound as the source would play it now.
    Voice voiceOf(const AudioSource& source, const SoundPtr& sound);
    void play(Voice voice);
    void claim(Voice voice);
    /// The voice that the source's `play` started; -1 for none.
    int find(const AudioSource& source) const;
    void release(int index);
    void place(Voice& voice) const;
    void resumeLoops();
    void flush();
    float rateOf(const Voice& voice) const;

    Engine& engine_;
    std::unique_ptr<SoundOutput> output_;  ///< Null when silent; nothing but the mixing depends on it.
    std::vector<Voice> voices_;
    std::vector<Ref<AudioSource>> loops_;
    std::vector<std::string> played_;
    Random random_;  ///< Its own, so that sounds never change the course of the game.
    float worldPitch_ = 1;
    std::size_t nextVoice_ = 0;
};

void addAudioComponents(Registry& registry);

}  // namespace kb
