#pragma once

#include "platform/scene/component.h"

namespace kb {

class Aline;
class RagdollManag;
class pupboutons;

/// Gives the selected character its orders: postures, grabbing and catching fire.
class UIaline final : public Component {
public:
    Ref<pupboutons> sg;

    static void describe(Type<UIaline>& type);

    void wolk();
    void sit();
    void flat();
    void stand();
    void grab();
    void ignet();

private:
    /// The alien that the selection is a part of. Going by the tag leaves out what it holds or wears.
    Ref<Aline> alien() const;
    Ref<RagdollManag> ragdoll() const;
};

/// Works the hand of the alien that was pressed last.
class grabboton final : public Component {
public:
    static void describe(Type<grabboton>& type);

    void grabw();
};

}  // namespace kb
