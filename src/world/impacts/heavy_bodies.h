#pragma once

#include "platform/scene/component.h"

namespace kb {

class Aline;
class AlineParts;

/// A body that hurts what it hits, by the impulse of the blow: it wounds an alien's part, bursts it, or breaks terrain.
class HeavyBody : public Component {
public:
    float alindmg = infinity;   ///< Impulses above this wound,
    float alineexp = infinity;  ///< and those above this burst.
    float wall = infinity;      ///< Impulses above this break terrain.

    static void describe(Type<HeavyBody>& type);

protected:
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;

    bool wounds(const Contact& contact) const;
    bool bursts(const Contact& contact) const;
    void breakTerrain(const Contact& contact) const;
    void strikeDinosaur(const Contact& contact) const;

private:
    /// Whether the part is safe from wounds and from being crushed.
    virtual bool spares(const AlineParts& part) const;
};

/// A heavy prop.
class CAPCOLLIDER final : public HeavyBody {};

/// A part of an alien, which is dangerous only while a finger swings it. The thresholds are the alien's.
class ALINECOLIDER final : public HeavyBody {
    void onStart() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;

    Ref<Aline> _aline;
};

/// A part of a dinosaur, which also hurts immortals and other dinosaurs.
class DANOCOLIDER final : public HeavyBody {
    void onContactBegin(const Contact& contact) override;
    bool spares(const AlineParts&) const override { return false; }
};

/// A part of a titan. Its hardest blows shake the camera and cut dinosaurs, and only they wound other titans.
class TITENCOLITION final : public HeavyBody {
public:
    static void describe(Type<TITENCOLITION>& type);

private:
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override { breakTerrain(contact); }
};

}  // namespace kb
