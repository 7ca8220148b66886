#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/event.h"

namespace kb {

/// Sounds the knocks and scrapes of its body, the louder the faster they are. Speeds are in units a second.
class ImpactSound2D final : public Component {
public:
    std::vector<SoundPtr> hitSounds;
    float minVolume = 0.1F, maxVolume = 1;
    float minImpactForce = 1;   ///< The slowest impact that sounds.
    float maxImpactForce = 12;  ///< The speed of full volume.
    float soundDelay = 0.08F;   ///< Least seconds between two sounds.

    static void describe(Type<ImpactSound2D>& type);

private:
    void onCreate() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;

    void play(float speed);

    Ref<AudioSource> source_;
    float lastPlayTime = 0;
};

/// Sounds when it is struck hard.
class colledersound final : public Component {
public:
    Ref<AudioSource> _audio;  ///< The one on its object, unless set.
    std::vector<SoundPtr> _clips;
    float rang = 0;  ///< Largest impulse that leaves it silent.

    static void describe(Type<colledersound>& type);

    /// Plays one of its clips, cutting off the last.
    void sound();

private:
    void onContactBegin(const Contact& contact) override;
};

/// Sounds when its body meets something fast enough.
class CollisionSoundWithDistortion final : public Component {
public:
    std::vector<SoundPtr> collisionSounds;
    float minCollisionForce = 2;  ///< The slowest impact that sounds, in units a second.
    float soundCooldown = 0.2F;   ///< Least seconds between two sounds.
    bool spowen = false;          ///< It sounds only when the `spowensound` on its object says so.

    static void describe(Type<CollisionSoundWithDistortion>& type);

    void PlayCollisionSound(float force);

private:
    void onContactBegin(const Contact& contact) override;

    float lastSoundTime = 0;
};

/// Creates an effect where its body meets something fast enough, and has the collision sound on its object play.
class spowensound final : public Component {
public:
    LayerMask mask = LayerMask::all();
    float threshold = 1;  ///< The slowest impact that counts, in units a second.
    float delay = 1;      ///< Seconds of rest after an effect; with none, each point of the contact gets one.
    Template effect;
    float offset = 0.1F;  ///< How far into the other collider the effect lies.
    Event onImpact;       ///< Raised with the point.

    static void describe(Type<spowensound>& type);

private:
    void onContactBegin(const Contact& contact) override;

    float readyAt_ = 0;
};

/// Sounds once, a while after its creation, unless its source is busy.
class effectsound final : public Component {
public:
    std::vector<SoundPtr> _clips;
    float t = 0;  ///< Seconds to wait.

    static void describe(Type<effectsound>& type);

private:
    void onCreate() override { run(playLater()); }

    Routine playLater();
};

}  // namespace kb
