#pragma once

#include "platform/scene/component.h"

namespace kb {

/// A prop that a hard knock swaps for the broken version of itself that it carries.
class DestObjict : public Component {
public:
    Ref<Object> part;   ///< The broken version: an inactive child that holds the pieces.
    float implus = 10;  ///< Impulse above which it breaks. Below 2, a laser gun breaks it too.

    static void describe(Type<DestObjict>& type);

    /// Breaks it now.
    void exp();
    /// Breaks it after a delay, unless something else does first.
    void starexp(float delay) { run(sat(delay)); }
    Routine sat(float delay);

private:
    void onContactBegin(const Contact& contact) override;
};

/// A wall that a hard knock swaps for the loose stones that it carries.
class EXPWAL : public Component {
public:
    float powr = 0;      ///< Impulse above which it breaks.
    Ref<Object> _parts;  ///< The broken version: an inactive child.

    static void describe(Type<EXPWAL>& type);

    void exp();

private:
    void onContactBegin(const Contact& contact) override;
};

/// A wall that a hard knock, a blast or the touch of a tank shatters into flying pieces.
class wall : public Component {
public:
    float pwer = 0;  ///< Impulse above which it shatters.
    Template parts;  ///< The pieces, with a `postionforc` on their root.

    static void describe(Type<wall>& type);

    /// Shatters it, pushing the pieces away from the point.
    void explo(Vec2 point, float strength);

private:
    void onContactBegin(const Contact& contact) override;
};

/// Sets the pieces of a shattered wall moving.
class postionforc : public Component {
public:
    static void describe(Type<postionforc>& type);

    /// Gives every piece the velocity, then a random push that grows with its distance from the point.
    void add(Vec2 velocity, Vec2 point, float strength);
};

}  // namespace kb
