#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kb {

class LineRenderer;

/// A sight that calls lightning down on the last spot it has touched. It aims from its object through the fire point.
class Gun2D final : public Component {
public:
    Ref<Object> firePoint;
    LayerMask enemyLayer;  ///< What the sight stops at.
    float gunRange = 100;
    float fireRate = 0.5F;  ///< Strikes a second.
    Ref<LineRenderer> lineRenderer;
    Template litning;

    static void describe(Type<Gun2D>& type);

    void Shoot();

private:
    void onFrame() override;

    float nextTimeToFire = 0;
    std::optional<Vec2> p;  ///< The spot.
};

/// A beam that cuts into ragdolls.
class alinewapens final : public Component {
public:
    Template damg;       ///< Left where it lands, five times a second.
    Ref<Object> pointA;  ///< Where it starts; active while it is on.
    Ref<Object> pointB;  ///< What it aims at.
    Ref<Object> laser;   ///< Moved to where it lands.
    bool one = false;    ///< It is on.
    LayerMask layer;

    static void describe(Type<alinewapens>& type);

    void Shoot(bool condition);

private:
    void onFrame() override;

    float lastshot = 0;
};

}  // namespace kb
