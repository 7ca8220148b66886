#pragma once

#include <array>

#include "weapons/blades/blade.h"

namespace kb {

class BoxCollider;

/// A short point along the x axis, which sticks in a creature with a `slidermanger`. Its lengths are translations:
/// where its origin is, along that axis, from the point of entry.
class StickingPoint : public Blade {
public:
    Ref<Object> point;              ///< The tip.
    bool conect = false;            ///< It points down its x axis, not up it.
    float size = 0;                 ///< How far from the entry its origin is when it comes free.
    std::array<float, 4> limits{};  ///< The upper and lower stop without `conect`, then the two with it.
    float grip = 0;                 ///< The force that it takes to slide it.

    static void describe(Type<StickingPoint>& type);

protected:
    /// Whether the collider is a creature's, and near the tip.
    bool pierces(const Collider& other) const;
    /// Does nothing to what has no body.
    void stickIn(const Collider& other);
};

/// A long point, which sinks into a creature with an `enterSowrd`.
class SinkingPoint : public Blade {
public:
    float power = 0;        ///< The impulse that it takes to go in.
    float speedslider = 0;  ///< The force that brakes its sliding.
    float angel = 0;        ///< The direction in which it slides, in local degrees.
    Ref<Object> a;          ///< How far up the blade it sinks.
    Ref<Object> b;          ///< The tip, which marks the entry.
    Ref<BoxCollider> box;   ///< It is free when this no longer touches the body.

    static void describe(Type<SinkingPoint>& type);

protected:
    /// Whether the collider is that of a creature which it is not in yet.
    bool pierces(const Collider& other) const;
    /// Up to the world point `depth` on the blade. Does nothing to what has no body.
    void sinkInto(const Collider& other, Vec2 depth);
};

/// The knife.
class nifManger final : public StickingPoint {
public:
    float power = 0;  ///< The impulse that it takes to go in.

    static void describe(Type<nifManger>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

/// The stabbing blade, which runs its victim through.
class ValuSowrd final : public SinkingPoint {
public:
    static void describe(Type<ValuSowrd>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace kb
