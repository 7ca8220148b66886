#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "platform/audio/voice.h"

namespace kb {

/// An OpenAL device with one channel for each voice, and a limiter on their sum.
class SoundOutput {
public:
    /// The system's device, or the loopback one; null when it cannot be had.
    static std::unique_ptr<SoundOutput> open(bool loopback, int channels);
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    /// Makes a channel sound as the voice says, from the start if the voice is fresh. Rate 0 pauses it.
    void play(int channel, const Voice& voice, float rate);
    /// Fades a channel out too quickly to hear, but without a click.
    void mute(int channel);
    /// Empty unless it is the loopback device.
    std::vector<float> render(float duration);

private:
    SoundOutput(ALCdevice* device, ALCcontext* context, bool loopback);
    void makeCurrent() const;
    ALuint bufferOf(const SoundPtr& sound);

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    std::vector<ALuint> channels_;
    std::map<SoundPtr, ALuint> buffers_;
};

}  // namespace kb
