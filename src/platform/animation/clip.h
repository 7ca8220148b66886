#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/track.h"
#include "platform/core/value.h"

namespace kb {

class Clip {
public:
    /// A call that is made when the clip passes a time.
    struct Cue {
        float time;
        std::string path;
        Value call;  ///< As an event is written, with the object at `path` as ".".
    };

    std::string name;
    float length = 1;  ///< Seconds; above 0.
    bool loop = true;
    std::vector<Track> tracks;
    std::vector<Cue> cues;  ///< In order of time.

    Clip(std::string clipName, const Value& definition, const Reader& reader);

private:
    void readTracks(const Value& object, Track::Shape shape, const Reader& reader);
    void readChannel(const std::string& path, const Value& keys, Track::Shape shape, const Reader& reader);
    void readCue(float time, const Value& call, const Registry& registry);
};

}  // namespace kb
