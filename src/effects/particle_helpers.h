#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class ParticleSystem;
class TrailRenderer;

/// Works the particle system on its own object.
class ParticleHelper : public Component {
protected:
    ParticleSystem& system() const;
};

/// Shuttles one particle at a time from one point to another.
class LineParticles final : public ParticleHelper {
public:
    Ref<Object> startPoint, endPoint;
    float particleSpeed = 10;  ///< Units a second.

    static void describe(Type<LineParticles>& type);

private:
    void onCreate() override;
    void onLateFrame() override;
};

/// Makes new particles as long as the gap between two points, and turns their y along it.
class ParticleBeamBetweenPoints final : public ParticleHelper {
public:
    Ref<Object> pointA, pointB;
    float sizeMultiplier = 1;

    static void describe(Type<ParticleBeamBetweenPoints>& type);

private:
    void onCreate() override;
    void onFrame() override;
};

/// A body that sweeps to the left and leaves a trail. The space key stops and restarts it.
class DarkStrikeTrailEffect final : public Component {
public:
    Ref<ParticleSystem> trailParticles;  ///< The first under it, unless set.
    Ref<Body> rb;                        ///< Its own, unless set.
    float movementSpeed = 5;             ///< Units a second.
    bool isAttacking = true;

    static void describe(Type<DarkStrikeTrailEffect>& type);

    void toggle() { setAttacking(!isAttacking); }

private:
    void onCreate() override;
    void onFrame() override;
    void onStep() override;
    void setAttacking(bool attacking);
};

namespace Drumlo::Vantiq {

/// Lets particles live in proportion to the length of an object, so that they just reach its end.
class ParticleSystemScaleLifetime final : public ParticleHelper {
public:
    float _LifetimeFactor = 0;  ///< Seconds for each unit of scale along the forward axis.
    Ref<Object> _ScaleObject;

    static void describe(Type<ParticleSystemScaleLifetime>& type);

private:
    void onFrame() override;
};

/// Hurries the live particles to their end when the emission stops.
class ParticleSystemStartStopLifetime final : public ParticleHelper {
public:
    float _StopLifetime = 0;  ///< Seconds within which they all end.

    static void describe(Type<ParticleSystemStartStopLifetime>& type);

private:
    void onFrame() override;

    bool _playedFlag = false;  ///< It was emitting a frame ago.
};

/// Scales the trail on its object with that object and its parents.
class TrailScaleWithHierarchy final : public Component {
    void onStart() override;
    void onFrame() override;

    Ref<TrailRenderer> _trailRenderer;
    float _initialWidth = 0, _initialTrailTime = 0;
};

}  // namespace Drumlo::Vantiq
}  // namespace kb
