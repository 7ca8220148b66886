#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

/// A detonator: swaps its object for an explosion.
class explomanger final : public Component {
public:
    Template eff;     ///< The explosion.
    float scond = 0;  ///< Seconds that `StartEXP` waits.

    static void describe(Type<explomanger>& type);

    void explod();
    void StartEXP() { run(explodeLater()); }
    void chin() {}

private:
    Routine explodeLater();
};

/// Arms the detonator on its object once something has crossed a line; the next contact sets it off.
class boground final : public Component {
public:
    Ref<Object> t, f;  ///< The ends of the line.
    LayerMask layer;   ///< What the line feels.

    static void describe(Type<boground>& type);

private:
    void onFrame() override;
    void onContactBegin(const Contact& contact) override;

    bool hit = false;  ///< Armed.
};

/// A bomb that flashes while its fuse burns.
class Bomb2D final : public Component {
public:
    float fuseTime = 3;    ///< Seconds.
    float flashSpeed = 8;  ///< Changes a second between its own colour and `flashColor`.
    Color flashColor;
    bool autoActivate = false;
    Sprite activeSprite;  ///< Shown once it is lit.
    Template explosionPrefab;

    static void describe(Type<Bomb2D>& type);

    /// Lights the fuse.
    void Activate();

private:
    void onCreate() override;
    void onStart() override;
    Routine burn();

    Color originalColor;
    bool lit = false;
};

/// A bomb that a hard knock sets off. It strips and kills the aliens round it, and stuns the dinosaurs.
class tokyobom final : public Component {
public:
    float col = 0;        ///< Largest impulse it shrugs off.
    float size = 0;       ///< Its reach, in units.
    TexturePtr _texture;  ///< The sheet that the aliens' parts show afterwards.
    Template effect;

    static void describe(Type<tokyobom>& type);

    void exp();

private:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace kb
