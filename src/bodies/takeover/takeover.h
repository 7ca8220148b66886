#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class AlineParts;

/// Eats through the alien part on its object in timed steps: ten random texels at a time turn to flesh until the whole
/// part is flooded with it, then the same with bone, and then the alien is dead. While idle it costs nothing.
class Takeover : public Component {
public:
    TexturePtr _tex1, _Tex2;  ///< The flesh and skeleton sheets. One that does not cover the part leaves it idle.
    float fireRate = 0;       ///< Seconds between two steps.
    float lastshot = 0;       ///< The time of the last step.
    float ignortime = 5;      ///< Steps left before the flood of flesh.

    static void describe(Type<Takeover>& type);

protected:
    bool eating() const { return eating_; }
    void setEating(bool on);

    float bontm = 0;  ///< Steps left before the flood of bone.

private:
    virtual void onFlesh(AlineParts& /*part*/) {}
    virtual void onBone() {}

    void onEnable() override { wake(); }
    void onStart() override { bontm = ignortime; }
    void onDisable() override;

    void wake();
    Routine eat();
    void fleshStep(AlineParts& part);
    void boneStep(AlineParts& part);
    void speckle(AlineParts& part, const Texture& sheet);

    bool eating_ = false;
    bool bonignet = false;  ///< The flood of flesh is over.
    bool awake_ = false;    ///< Its routine runs.
};

/// The takeover that a syringe adds to a part. It also costs health, and can tear the part off instead.
class addinject final : public Takeover {
public:
    Template impct;  ///< Shown on the part for as long as it is all flesh.

    addinject();
    static void describe(Type<addinject>& type);

    bool inject() const { return eating(); }
    void setInject(bool on) { setEating(on); }
    /// Tears the part's hinge after so many seconds.
    void cracstarter(float delay) { run(startcrack(delay)); }
    Routine startcrack(float delay);

private:
    void onFlesh(AlineParts& part) override;
    void onBone() override;

    Ref<Object> gam;  ///< What it made from `impct`.
};

/// A takeover that every part carries from the start, until `ignor` sets it off.
class DormantTakeover : public Takeover {
public:
    static void describe(Type<DormantTakeover>& type);

    bool ignor() const { return eating(); }
    void setIgnor(bool on) { setEating(on); }
};

/// Fire.
class ignoet final : public DormantTakeover {
public:
    static void describe(Type<ignoet>& type);

    /// Burns afresh, with so many steps of flesh and one of bone.
    void settime(float steps);
};

/// Acid.
class asidscript final : public DormantTakeover {
public:
    static void describe(Type<asidscript>& type);

    /// Starts, and the alien falls over, kicking.
    void asi();
};

}  // namespace kb
