#pragma once

#include "platform/scene/component.h"

namespace kb {

class RagdollManag;

/// A plate of armour on a ragdoll's part: the part cannot be cut, and the plate breaks terrain that it hits hard.
class ironparts final : public Component {
    void onCreate() override;
    void onContactBegin(const Contact& contact) override { onContactStay(contact); }
    void onContactStay(const Contact& contact) override;
};

/// Puts two pieces of a ragdoll's gear on or away together.
class walv final : public Component {
public:
    Ref<Object> a, b;
    Ref<RagdollManag> ragdoll;

    static void describe(Type<walv>& type);

    void makh();
};

}  // namespace kb
