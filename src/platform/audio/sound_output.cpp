/*
 * Plays voices through OpenAL, on the system's device or on a loopback device whose mix is fetched
 * as floats. Opening makes the device, its context and one source for each channel; from then on
 * the object owns them all, along with a buffer for each sound it has met. Callers set a channel's
 * voice again and again, and just a fresh voice rewinds it. Calls that touch sources or buffers
 * first make this context current.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/sound_output.h"

#include <AL/alext.h>

#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kb {
namespace {

// Frames a second: the context is asked for this rate, and render counts its frames by it.
constexpr int loopbackRate = 44100;
constexpr float masterGain = 0.9F;

/// Drops what is written to stderr while it lives: without a sound device, every driver tried complains there.
class Hush {
#ifdef __unix__
public:
    Hush() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        // Redirects only when the old stderr was saved, as it could not be put back otherwise.
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
#endif
};

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::open(bool loopback, int channels) {
    [[maybe_unused]] const Hush hush;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    // Pairs of a name and a value, closed by the single 0 pushed below.
    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback) {
        settings.insert(settings.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    }
    settings.push_back(0);
    ALCcontext* context = alcCreateContext(device, settings.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }

    // The object takes over device and context here, so that the later failure return closes them
    // through the destructor.
    std::unique_ptr<SoundOutput> output(new SoundOutput(device, context, loopback));
    output->makeCurrent();
    // Distance does not change loudness: positions serve for panning alone, and the gain comes
    // from the voice.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, masterGain);
    output->channels_.resize(channels);
    alGenSources(channels, output->channels_.data());
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return output;
}

SoundOutput::SoundOutput(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

SoundOutput::~SoundOutput() {
    makeCurrent();
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source.
    alDeleteSources(static_cast<ALsizei>(channels_.size()), channels_.data());
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void SoundOutput::play(int channel, const Voice& voice, float rate) {
    makeCurrent();
    const ALuint source = channels_[channel];
    if (voice.fresh) {
        // A playing source refuses a new buffer. Rewinding also brings back the initial state,
        // which the end of this method takes as the sign to start.
        alSourceRewind(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferOf(voice.sound)));
    }
    alSourcef(source, AL_GAIN, voice.gain);
    // Puts the source on a half circle of radius 1 before the listener: a pan of 0.6 gives (0.6,
    // 0, -0.8).
    alSource3f(source, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));
    alSourcei(source, AL_LOOPING, voice.loop);
    // Pausing keeps the place in the sound, and returning here keeps a pitch of 0 from OpenAL,
    // which wants it above 0.
    if (rate == 0) return alSourcePause(source);

    alSourcef(source, AL_PITCH, rate);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A stopped source has reached its end and stays silent, and playing one that already plays
    // would start it over.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source);
}

void SoundOutput::mute(int channel) {
    makeCurrent();
    alSourcef(channels_[channel], AL_GAIN, 0);
    // Without looping the silent source runs to its end by itself.
    alSourcei(channels_[channel], AL_LOOPING, AL_FALSE);
}

std::vector<float> SoundOutput::render(float duration) {
    // Written as a negation so that NaN is turned away too.
    if (!loopback_ || !(duration > 0)) return {};
    const auto frames = static_cast<ALCsizei>(std::lround(duration * loopbackRate));
    // Two channels, interleaved: 0.5 seconds make 22050 frames and 44100 floats.
    std::vector<float> samples(std::size_t{2} * frames);
    alcRenderSamplesSOFT(device_, samples.data(), frames);
    for (float& sample : samples) sample *= 0.99999F;  // The limiter's rounding can pass 1 by a hair.
    return samples;
}

void SoundOutput::makeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

ALuint SoundOutput::bufferOf(const SoundPtr& sound) {
    // A sound not met before gets 0 here, which is never the name of a generated buffer. The key
    // keeps the sound alive as long as this output.
    ALuint& buffer = buffers_[sound];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(sound->samples.size() * sizeof(sound->samples[0]));
        alBufferData(buffer, AL_FORMAT_MONO16, sound->samples.data(), bytes, sound->rate);
    }
    return buffer;
}

}  // namespace kb
