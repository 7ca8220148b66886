#pragma once

#include "weapons/blasts/ray_fan.h"

namespace kb {

class begwepanes;
class litninscript;

/// A beam from a power on a body part toward an aim point. While it is on, it wounds aliens and breaks terrain, but
/// never harms its owner.
class BeamPower : public RayFan {
public:
    Ref<Object> dir;       ///< The aim point.
    float fireRate = 0;    ///< Least seconds between two harmful hits.
    bool pow_hit = false;  ///< It is on.
    Ref<Object> a;         ///< Shown while it is on.
    Ref<Object> b;         ///< Marks the hit point.

    static void describe(Type<BeamPower>& type);

    virtual void on(bool pra) { pow_hit = pra; }
    void shoot() { power(); }
    /// Draws the beam between two world points.
    virtual void liser(Vec2 p1, Vec2 p2) = 0;

protected:
    virtual Component& line() const = 0;
    /// What it does in each frame in which it rests on something.
    virtual void strike(const RayHit& hit) = 0;

    bool onOwner(const RayHit& hit) const { return hit.object().isWithin(owner()); }
    /// Shows the effect and the marker, if its rate allows a hit now.
    bool flare(const Template& effect, Vec2 point);
    static void harm(const RayHit& hit);

private:
    void onFrame() override;
    void power();

    float lastshot = 0;
};

/// A straight beam, drawn by the line on its own object, which also blasts things away from where it lands.
class superpowwr final : public BeamPower {
public:
    Template dameffct;  ///< The effect of a hit.

    static void describe(Type<superpowwr>& type);

    void liser(Vec2 p1, Vec2 p2) override;
    void satrtbool(bool) {}

private:
    Component& line() const override;
    void strike(const RayHit& hit) override;
};

/// A jagged beam that pushes nothing.
class litningpower final : public BeamPower {
public:
    Ref<litninscript> lin;
    Template shell;  ///< The effect of a hit, also on its owner.

    static void describe(Type<litningpower>& type);

    void on(bool pra) override;
    void liser(Vec2 p1, Vec2 p2) override;

private:
    Component& line() const override;
    void strike(const RayHit& hit) override;
};

/// A giant's breath: it keeps a heavy gun firing.
class GODZELLALISER final : public Component {
public:
    bool da = false;               ///< It is breathing.
    Ref<Object> laser, fireffect;  ///< Shown while it is.
    Ref<begwepanes> b;
    float fireRate = 0;  ///< Least seconds between two pulls of the gun's trigger.

    static void describe(Type<GODZELLALISER>& type);

    void On() { breathe(true); }
    void OnF() { breathe(false); }
    void power();

private:
    void onCreate() override { laser->setActive(false); }
    void onFrame() override;
    void breathe(bool breathing);

    float lastshot = 0;
};

}  // namespace kb
