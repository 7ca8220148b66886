#pragma once

#include <memory>

#include "platform/animation/track.h"
#include "platform/scene/codec_fwd.h"
#include "platform/scene/object.h"

namespace kb {

class Clip;
class Renderer;

/// A clip in progress on the objects under a root. It finds each object once, however often the clip changes.
class Playback {
public:
    /// Begins a clip, easing over from the present pose for `fade` seconds.
    void start(std::shared_ptr<const Clip> clip, Object& root, float fade, bool fromEnd);
    /// Moves on by `seconds` at `speed`, poses the objects and makes the calls passed on the way forward. This runs
    /// game code, which may start another clip.
    void advance(Object& root, float seconds, float speed);

    bool started() const { return clip_ != nullptr; }
    /// It has reached the end of the clip at least once.
    bool ended() const { return ended_; }
    /// It has ended and does not loop.
    bool finished() const;

private:
    friend struct Codec<Playback>;

    /// One channel of one object that some clip has moved.
    struct Slot {
        const Track* track = nullptr;  ///< Null when the present clip leaves it alone.
        Ref<Object> object;
        Ref<Renderer> renderer;
        Channel channel = Channel::Angle;
        float rest = 0;   ///< Before any clip moved it.
        float from = 0;   ///< When the fade began.
        float value = 0;  ///< As last shown.
        Quat rotation;    ///< That of `value`, for an angle.

        float read() const;
        void show(float next);
    };

    Slot& slotFor(const Track& track, Object& root);
    void pose();
    void makeCalls(Object& root, float from, float to);

    std::shared_ptr<const Clip> clip_;
    std::vector<Slot> slots_;
    std::vector<std::string> paths_;  ///< Of the slots.
    float time_ = 0, fade_ = 0, fadeLeft_ = 0;
    unsigned starts_ = 0;  ///< Shows that game code has started another clip meanwhile.
    bool ended_ = false;
    bool settled_ = false;  ///< What the clip leaves alone is back at rest.
};

/// A copy of a live object takes its playback along, as it could not tell the rest pose from its own.
template <>
struct Codec<Playback> {
    static void read(Playback& out, const Value& value, const Reader& reader);
    static Value write(const Playback& in);  ///< The time within the clip.
    static void redirect(Playback& playback);
};

}  // namespace kb
