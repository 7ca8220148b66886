#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class AudioMixer;
class Rect;
class Slider;

/// Slows, stops and restarts the world, and its sound with it.
class SLOWMOTION final : public Component {
public:
    float slf = 0;  ///< The time scale that `slow` applies.
    Ref<Slider> _l;
    Ref<AudioMixer> source;
    Event resumed;  ///< Something else, such as the end of an advertisement, has put time back to normal.

    static void describe(Type<SLOWMOTION>& type);

    /// Takes the slider's value, without applying it.
    void shengv();
    void slow() { apply(slf); }
    void stop() { apply(0); }
    void realtim() { apply(1); }

private:
    void onFrame() override;
    void apply(float scale);

    float applied_ = 1;
};

/// Shows the pace at which the world runs now, on a track from stopped to normal speed: a knob at that place, and on
/// the knob the sign of the pace.
class PaceGauge final : public Component {
public:
    Ref<Rect> knob;                        ///< Its x anchors follow the time scale.
    Ref<Rect> fill;                        ///< Optional: from the start of the track to the knob.
    Ref<Object> stopped, slowed, running;  ///< Signs: only the one for the pace is active.

    static void describe(Type<PaceGauge>& type);

private:
    void onEnable() override { show(); }
    void onLateFrame() override { show(); }
    void show();
};

/// Eases into slow motion at the key S, and out of it at R. It sets the time scale in every frame.
class lowmotiongames final : public Component {
public:
    float slowMotionFactor = 0.5F;  ///< The time scale while slowed.
    float transitionTime = 1;       ///< Real seconds that the easing takes.

    static void describe(Type<lowmotiongames>& type);

    /// What the keys do: true for S and false for R.
    void setSlowing(bool slowing);

private:
    void onStart() override;
    void onFrame() override;

    float originalTimeScale = 1;
    float transitionTimer = 0;  ///< Real seconds since the last switch.
    bool isSlowingDown = false;
};

}  // namespace kb
