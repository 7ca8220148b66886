#pragma once

#include "bodies/human/human_part.h"
#include "weapons/blades/blade.h"

namespace kb {

class FrictionJoint;

/// A blade that cuts humans.
class HumanBlade : public Blade {
public:
    DrawLines::Rings eras{};  ///< The rings of its wound.
    int erssiz = 0;           ///< The radius of its wound, in texels.

    static void describe(Type<HumanBlade>& type);
};

/// Cuts into a human, which kills at once. The blade is the first collider of its object.
class MOS final : public HumanBlade {
public:
    float POWER = 0;       ///< The impulse that it takes to cut.
    float mf = 0, mx = 0;  ///< The force and the torque that brake the cut.

    static void describe(Type<MOS>& type);

private:
    void onContactBegin(const Contact& contact) override { onContactStay(contact); }
    void onContactStay(const Contact& contact) override;
};

/// One cut of a `MOS`: the blade is a trigger, braked by the body, until something leaves it.
class ghiliyotlmos final : public Component {
public:
    Ref<FrictionJoint> h;
    Ref<Collider> _collider2;  ///< The blade.
    Ref<Object> lmos;          ///< The object that cuts.
    Ref<Body> rb;              ///< What it is cutting.

    static void describe(Type<ghiliyotlmos>& type);

    void hit(const Ref<Collider>& collider, const Ref<Object>& blade, float mf, float mt);

private:
    void onFrame() override;
    void onTriggerExit(Collider&) override { finish(); }
    void finish();
};

/// Buries itself in any creature; a human is hurt by it a moment later. It needs a `mostreger` under it.
class moscolider final : public HumanBlade {
public:
    float powr = 0;  ///< The impulse that it takes to go in.

    static void describe(Type<moscolider>& type);

private:
    void onContactBegin(const Contact& contact) override { onContactStay(contact); }
    void onContactStay(const Contact& contact) override;
};

/// The hold of a `moscolider` on one body.
class tajnwit final : public Component {
public:
    Ref<Body> rb;
    Ref<FrictionJoint> h;

    static void describe(Type<tajnwit>& type);

    void stick(const Ref<Collider>& collider, const DrawLines::Rings& values, int size);
    /// Moves the joint's anchor to where the body is now.
    void up();
    /// Lets go, and collides with the collider again.
    void destroy(const Ref<Collider>& collider);

private:
    void onFrame() override;
    void letGo();
    Routine hurtLater(Ref<playerV> human);
};

/// The trigger round a `moscolider`, inside which its holds last.
class mostreger final : public Component {
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace kb
