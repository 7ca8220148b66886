#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/sound.h"

namespace kb {

/// A sound being played. It keeps its own time, so that it ends in the same frame with any output or none.
struct Voice {
    SoundPtr sound;           ///< None while the voice is free.
    Ref<AudioSource> source;  ///< Whose `play` started it; it follows that source's place, volume and pitch.
    Vec2 position{0};
    float volume = 1, pitch = 1;
    float detune = 1;  ///< A factor on the pitch, drawn when it starts.
    bool loop = false, everywhere = false;

    float gain = 0;     ///< As heard from the view.
    float pan = 0;      ///< From -1, left, to 1.
    float time = 0;     ///< Seconds into the sound.
    bool fresh = true;  ///< Not yet handed to the output.

    /// How much it would be missed: most sounds die away as they go.
    float weight() const { return loop ? gain : gain * (1 - time / sound->seconds()); }
};

}  // namespace kb
