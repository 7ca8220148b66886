#pragma once

#include "bodies/shared/hand.h"

namespace kb {

/// A dinosaur's hand. What it takes grows to three times its size, and is gone when it lets go.
class aligrabw : public Hand {
public:
    Ref<Creature> _aline;  ///< The dinosaur.
    Ref<Object> ik;        ///< What the arm reaches for.
    Vec2 grabpos{0};       ///< The local position that `ik` is given along with a knife.

    static void describe(Type<aligrabw>& type);

    /// Takes an item within reach, or lets go of the one it holds.
    void hand();

private:
    void take(Object& found);
};

}  // namespace kb
