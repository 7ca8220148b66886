#pragma once

#include "weapons/blades/blade.h"

namespace kb {

class AlineParts;
class FrictionJoint;

/// The sword: it wounds what it strikes and drags it along while it cuts through. Things tagged "irons" turn it aside.
class sowrsmaner final : public Blade {
public:
    Ref<Object> _gam;       ///< The body that does the dragging; normally its own.
    float Hitpower = 0;     ///< The impulse that it takes to cut.
    float movpower = 0;     ///< The force with which it drags.
    Ref<Collider> colider;  ///< The blade.
    int dmg = 0;            ///< Radius of a first wound, in texels.
    bool brick = false;     ///< It breaks terrain, and chops the parts off a mortal alien.
    Template splash;        ///< The effect of a blow.

    static void describe(Type<sowrsmaner>& type);

private:
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void bite(const Contact& contact);
};

/// The grip of a sword on one body, for as long as the blade is in it.
class addFrenction final : public Component {
public:
    Ref<FrictionJoint> _fri;
    Ref<Collider> orcollider;  ///< The blade.

    static void describe(Type<addFrenction>& type);

    /// Drags `rb` by the world point `po`, with a force of at most `power`.
    void edit(const Ref<Body>& rb, Vec2 po, float power, const Ref<Collider>& collider);

private:
    void onFrame() override;
    void onDisable() override { letGo(); }
    void letGo();
};

}  // namespace kb
