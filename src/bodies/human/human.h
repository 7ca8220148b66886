#pragma once

#include "platform/scene/component.h"

namespace kb {

/// The root of a human: whether it lives, and how strong its muscles are.
class playerV : public Component {
public:
    bool live = true;
    bool dmg = false;           ///< Hurt: it writhes, and dies ten seconds later.
    bool super = false;         ///< Neither lost health nor being hurt kills it.
    bool costem = false;        ///< Its parts wait for a saved skin.
    bool ani = false;           ///< Its muscles stay at their resting strength.
    bool grawnd = false;        ///< It has support.
    float maxHP = 15;           ///< Health; it dies at 0.
    float maxMV = 14;           ///< The muscles' full rate, per second.
    float movforc = 0;          ///< Their rate now.
    float matrial = 0;          ///< The friction of its limbs now.
    float desredduraction = 1;  ///< Seconds that the muscles take to reach their full rate.
    float elapsedtim = 0;       ///< Seconds of those that have passed.

    static void describe(Type<playerV>& type);

    /// Heals it, and brings it back to life.
    void hil();
    /// One more frame on its feet, in which the muscles gain strength.
    void up();
    /// Rests the muscles.
    void dwn() { slacken(5); }
    /// Nearly switches them off.
    void animax() { slacken(2); }
    /// Stops its parts from colliding with each other.
    void ignor(const Ref<Collider>& unused = {});

private:
    void onCreate() override { ignor(); }
    void onFrame() override;

    void slacken(float rate);
    Routine dieLater();
};

}  // namespace kb
