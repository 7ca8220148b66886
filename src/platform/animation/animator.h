#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/animation/playback.h"
#include "platform/animation/roster.h"
#include "platform/scene/codec_fwd.h"
#include "platform/scene/component.h"

namespace kb {

/// Keyed motion of objects found by name under the player, from `assets/animations` or written in place.
class Clip;
using ClipPtr = std::shared_ptr<const Clip>;
KB_DECLARE_CODEC(ClipPtr);

/// Named states, each with a clip, and the transitions between them.
class Controller;
using ControllerPtr = std::shared_ptr<const Controller>;
KB_DECLARE_CODEC(ControllerPtr);

/// Poses the objects under its own by the states of a controller. Unknown states and parameters are ignored.
class Animator final : public Component {
public:
    ControllerPtr controller;
    float speed = 1;

    static void describe(Type<Animator>& type);

    /// Changes to a state. If it is already playing it goes on undisturbed, so this may be called every frame.
    void play(std::string_view state);
    void restart(std::string_view state);
    std::string state() const;

    void setBool(std::string_view parameter, bool value);
    void setFloat(std::string_view parameter, float value);
    void setTrigger(std::string_view parameter);

    /// On this animator only, the states that use the clip of that name play another instead.
    void overrideClip(std::string_view clipName, const ClipPtr& clip);

private:
    friend class Roster<Animator>;

    void onAttach() override;
    void update();
    void setState(const std::string& state) { play(state); }
    /// Starts afresh when `controller` has been changed. Returns whether there is one.
    bool adoptController();
    void takeTransition();

    ControllerPtr adopted_;
    std::vector<ClipPtr> clips_;  ///< By state, with the overrides.
    std::vector<float> values_;   ///< By parameter.
    Playback playback_;
    int state_ = 0;
    bool entering_ = false;  ///< The state's clip has yet to be started.
    bool enrolled_ = false;
};

/// Plays one clip without states: a spinning blade, a pulsing glow, or a timeline that switches objects and starts
/// effects.
class ClipPlayer final : public Component {
public:
    ClipPtr clip;
    bool playOnEnable = true;
    float speed = 1;

    static void describe(Type<ClipPlayer>& type);

    void play();  ///< From the start.
    void stopPlaying();
    bool playing() const;

private:
    friend class Roster<ClipPlayer>;

    void onAttach() override;
    void onDetach() override;
    void update();

    Playback playback_;
    bool playing_ = false, enrolled_ = false;
};

/// After animation, bends two bones so that the tip reaches, or points at, the target.
class TwoBoneIk final : public Component {
public:
    Ref<Object> upper, lower, tip;  ///< Each the child of the one before.
    Ref<Object> target;
    bool bendClockwise = false;  ///< Which way the middle joint bends; it mirrors with the skeleton.
    float weight = 1;            ///< 0 leaves the animated pose.

    static void describe(Type<TwoBoneIk>& type);

private:
    friend class Roster<TwoBoneIk>;

    /// Remembers a bone's own local rotation, which no clip may be there to bring back.
    struct Bend {
        Quat animated;
        std::optional<Quat> bent;

        void turn(Object& bone, const Quat& rotation, float weight);
        void undo(const Ref<Object>& bone);
        /// The bone keeps the turn that it was given last.
        bool holds(const Object& bone) const;
    };

    /// What the triangle is solved from: where the joints lie, where the tip should be, and which way it bends.
    struct Chain {
        Vec2 root{0}, middle{0}, tip{0}, target{0};
        float side = 0;  ///< 1 or -1; 0 in a solution not yet made.
    };
    /// How each bone turns in the world.
    struct Turns {
        Quat upper, lower;
    };
    struct Solution {
        Chain chain;
        Turns turns;
    };

    void onAttach() override;
    void onDetach() override;
    void update();
    /// None when a bone or the reach is too short.
    std::optional<Turns> turnsFor(const Chain& chain);
    Chain lying() const;

    Bend upperBend_, lowerBend_;
    Chain turned_;  ///< As the last turn left the chain, with `weight` then.
    float turnedWeight_ = 0;
    /// The last two solutions. A clip that poses the bones anew in every frame asks for the same one again.
    std::array<Solution, 2> solved_;
    int lastSolved_ = 0;
    bool enrolled_ = false;
};

/// Runs all animators and clip players, then all IK.
class Animation {
public:
    explicit Animation(Engine& engine);
    ~Animation();

    void update();

private:
    friend class Animator;
    friend class ClipPlayer;
    friend class TwoBoneIk;

    Roster<Animator> animators_;
    Roster<ClipPlayer> players_;
    Roster<TwoBoneIk> chains_;
};

void addAnimationComponents(Registry& registry);

}  // namespace kb
