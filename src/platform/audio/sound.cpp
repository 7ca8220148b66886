/*
 * Turns the sound named in a content file into mono 16-bit samples, and writes it back as its
 * name. Reading locates the .wav file and asks the content cache for it, so that loading and
 * converting happen once for each path and the users of a path share one Sound.
 */
#include "platform/audio/sound.h"

#include <SDL_audio.h>

#include "platform/audio/audio.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/scene/type_info.h"

namespace kb {
namespace {

SoundPtr load(const std::string& path, const Value& name) {
    const auto fail = [&](const char* why) { name.fail("cannot read the sound " + path + ": " + why); };
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) fail(SDL_GetError());
    // Owns the buffer from here on, so that it is freed however the function is left.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> loaded(bytes, SDL_FreeWAV);

    SDL_AudioCVT toMono;
    // The rate stays the file's own; just the sample format and the channels change.
    if (SDL_BuildAudioCVT(&toMono, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, format.freq) < 0)
        fail(SDL_GetError());
    if (size == 0) fail("it is empty");
    auto sound = std::make_shared<Sound>();
    sound->name = name.text();
    sound->rate = format.freq;
    // The conversion works in place and may need len_mult times the input. With 1001 bytes and a
    // len_mult of 1, 500 samples would hold 1000 bytes, hence the one added.
    sound->samples.resize(std::size_t{size} * toMono.len_mult / 2 + 1);
    toMono.buf = reinterpret_cast<Uint8*>(sound->samples.data());
    toMono.len = static_cast<int>(size);
    std::copy_n(bytes, size, toMono.buf);
    if (SDL_ConvertAudio(&toMono) < 0) fail(SDL_GetError());
    // len_cvt counts bytes, two to a sample. At least one sample stays, so that the length in
    // seconds is not zero.
    sound->samples.resize(std::max(1, toMono.len_cvt / 2));
    return sound;
}

}  // namespace

template <>
void PlainCodec<SoundPtr>::read(SoundPtr& out, const Value& value, const Reader& reader) {
    out = nullptr;
    if (value.isNone()) return;
    Content& content = reader.engine.content();
    const std::string path = content.locate(value, "sounds", {".wav"});
    out = content.cached<Sound>(path, [&] { return load(path, value); });
}

template <>
Value PlainCodec<SoundPtr>::write(const SoundPtr& in) {
    return in ? Value(in->name) : Value();
}

}  // namespace kb
