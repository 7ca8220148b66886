#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace kb {

class Body;
class LineRenderer;

enum class WeaponType { AK47, Shotgun, Pistol, SMG, Rifle, Sniper, Custom };
constexpr auto enumNames(WeaponType) {
    return "AK47 Shotgun Pistol SMG Rifle Sniper Custom";
}

/// A gun whose shots push and never wound. Its tracer is the line on its own object, if there is one.
class Weapon2D final : public Component {
public:
    WeaponType weaponType = WeaponType::AK47;  ///< Read once, when it is created.
    float customRange = 25, customForce = 8, customRecoil = 2, customFireRate = 5;

    Ref<Object> firePoint, aimPoint;
    LayerMask hitMask;
    Ref<Body> rb;  ///< Takes the recoil.

    float tracerTime = 0.04F, tracerWidth = 0.08F;
    Template muzzleFlashPrefab, hitEffectPrefab;
    float effectLife = 0.3F;  ///< Seconds until each of the two is removed.

    Ref<AudioSource> audioSource;
    SoundPtr shootSound;
    float volume = 1;
    Vec2 pitchRandom{0.95F, 1.05F};  ///< The lowest and highest pitch of a shot.

    static void describe(Type<Weapon2D>& type);

    /// Fires if its rate allows.
    void Updateshoot();
    /// Fires whatever its rate.
    void Shoot();

private:
    struct Preset {
        float range;
        float force, recoil;  ///< Impulses.
        float fireRate;       ///< Shots a second.
    };

    void onCreate() override;
    Preset SetupWeapon() const;
    void showEffect(const Template& effect, Vec2 where, float angle) const;
    Routine trace(Vec2 from, Vec2 to);

    Preset preset_{};
    Ref<LineRenderer> bulletLine;
    float nextShootTime = 0;
};

}  // namespace kb
