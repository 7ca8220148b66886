#pragma once

#include <array>

#include "platform/graphics/texture.h"
#include "weapons/guns/gun.h"

namespace kb {

/// The laser gun: it wounds even titans and melts glass, but glances off robots.
class lasergunmanger : public HitscanGun {
public:
    Ref<AudioSource> audio;
    bool breck = false;  ///< Tears the struck part off and flings it, by `forc` times the shot vector.
    float torc = 0;      ///< Torque on a part that is torn off.

    lasergunmanger();
    static void describe(Type<lasergunmanger>& type);

private:
    void guns() override;
    void strike(const RayHit& hit);
    void burn(AlineParts& part, Vec2 where);
};

/// A heavy gun that hits everything round the end of its ray. It recoils by `forc` times the shot vector.
class begwepanes : public HitscanGun {
public:
    Ref<Object> perant;            ///< Its owner's root. With one it wounds and spares the owner; without, it flays.
    std::vector<TexturePtr> dmge;  ///< Sheets, one of which replaces the skin of each flayed part.
    float range = 0;               ///< Radius of the hit.
    float shm = 0, shd = 0, fadeout = 0;  ///< Magnitude, roughness and seconds of the camera's shake.

    static void describe(Type<begwepanes>& type);

private:
    void guns() override;
    void blast(Vec2 where);
    void flay(AlineParts& part);
    bool rollTear() const;
};

/// A ray that only burns humans. It has no rate limit.
class liserwepans : public HitscanGun {
public:
    std::array<float, 4> v{};  ///< Handed to the burnt part.
    float shd = 0, shm = 0;    ///< Seconds and magnitude of the camera controller's shake.

    static void describe(Type<liserwepans>& type);

    void shoot() override { guns(); }

private:
    void guns() override;
    void strike(const RayHit& hit);
};

}  // namespace kb
