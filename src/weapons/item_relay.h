#pragma once

#include "platform/scene/component.h"

namespace kb {

class OBJECTS;

/// Flags an item that is worked through its own marker when it is held, as it is when it lies about. The weapons that
/// the action button fires itself go without.
class WorksInHand final : public Component {};

/// On a creature: hands the action button on to the marker of a held item that `WorksInHand`. Bind the events of the
/// parts' markers to it.
class ItemRelay final : public Component {
public:
    static void describe(Type<ItemRelay>& type);

    void press();
    /// Stands in for `press` on a creature that passes the press on by itself.
    void notePress() { pressed_ = heldMarker(); }
    void hold();
    /// Reaches the item that was pressed, even if the hand has let go of it since.
    void release();

private:
    Ref<OBJECTS> heldMarker() const;

    Ref<OBJECTS> pressed_;
};

}  // namespace kb
