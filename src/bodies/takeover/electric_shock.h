#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class Aline;

/// The look of an electric shock on an alien, switched by its animation.
class lightelxtrsty final : public Component {
public:
    std::vector<Ref<Object>> parts;  ///< What flashes.
    Ref<Aline> _alins;

    static void describe(Type<lightelxtrsty>& type);

    /// Flips each of the parts on or off.
    void elx();
    /// Ends the flashing, and sets the alien on fire.
    void elxof();
};

/// Shocks the living aliens that touch it.
class Electrode final : public Component {
public:
    float recharge = 1.5F;  ///< Seconds between two shocks.
    float fatalHealth = 0;  ///< An alien that is left with less catches fire.
    Event discharged;

    static void describe(Type<Electrode>& type);

private:
    void onContactBegin(const Contact& contact) override { onContactStay(contact); }
    void onContactStay(const Contact& contact) override;

    float lastShock_ = -infinity;
};

}  // namespace kb
