#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Breaks any terrain that its body touches, however lightly.
class wallpower : public Component {
    void onContactBegin(const Contact& contact) override;
};

/// Breaks the terrain that a heavy body, or a limb of a superpowered ragdoll, hits or presses hard.
class breakwall : public Component {
public:
    bool brik = false;  ///< Strong enough to break terrain; without this or `iron` it switches itself off.
    bool iron = false;

    static void describe(Type<breakwall>& type);

private:
    void onStart() override;
    void onContactBegin(const Contact& contact) override { onContactStay(contact); }
    void onContactStay(const Contact& contact) override;
};

/// A trigger that breaks the terrain it enters.
class trgerbrekwall : public Component {
    void onTriggerEnter(Collider& other) override;
};

/// Each time it is enabled, blasts every terrain in the rectangle between itself and `p2`.
class testanader : public Component {
public:
    LayerMask layer;
    Ref<Object> p2;

    static void describe(Type<testanader>& type);

private:
    void onEnable() override;
};

}  // namespace kb
