#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;

/// A held beam that pushes bodies and digs terrain. It comes in several looks, each a line and two flares.
class PhysicalMagicBeam2D final : public Component {
public:
    std::vector<Template> beamLineRendererPrefab, beamStartPrefab, beamEndPrefab;  ///< One of each for every look.
    float beamEndOffset = 1;       ///< How far the beam stops short of what it hits, in units.
    float textureScrollSpeed = 8;  ///< Repeats a second.
    float textureLengthScale = 3;  ///< Units to a repeat.
    Ref<Object> firePoint;         ///< Its own object, unless set.
    Ref<Object> dirpoint;          ///< The aim point.
    LayerMask hitMask;
    Ref<Body> rb;  ///< Takes the recoil.
    float range = 35;
    float recoilPerSecond = 2;
    float pushForcePerSecond = 18;

    static void describe(Type<PhysicalMagicBeam2D>& type);

    void StartFiring() { fire(true); }
    void StopFiring() { fire(false); }
    /// Takes the next look, firing or not.
    void CycleBeamType();

private:
    void onCreate() override;
    void onFrame() override;
    void fire(bool firing);
    void createPieces();
    /// Acts on what lies that way, and returns where the beam ends.
    Vec2 cast(Vec2 start, Vec2 way);
    void draw(Vec2 start, Vec2 end, float angle);

    int currentBeam = 0;
    Ref<Object> beamStart, beamEnd, beam;
    float textureScrollOffset = 0;
    bool isFiringBeam = false;
};

}  // namespace kb
