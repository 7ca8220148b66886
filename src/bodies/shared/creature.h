#pragma once

#include "platform/scene/component.h"

namespace kb {

/// The root of any character that holds an item in a hand and aims it with an arm.
class Creature : public Component {
public:
    Ref<Object> wapp;  ///< The held item.
    Ref<Object> ik;    ///< What the arm of its animated skeleton reaches for.

    static void describe(Type<Creature>& type);

    /// Stops its parts, and whatever it holds or wears, from colliding with each other.
    void IGNO();
    /// Aims the arm at a world point.
    virtual void posik(Vec2 point);
};

/// Sits on a hand or a held item, and aims the arm at wherever that body is dragged.
class ikicontoler : public Component {
public:
    static void describe(Type<ikicontoler>& type);

    /// Called each frame of the drag with the finger's world point.
    void OnUp(Vec2 point);
};

}  // namespace kb
