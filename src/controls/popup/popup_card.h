#pragma once

#include "controls/popup/object_buttons.h"
#include "platform/scene/event.h"

namespace kb {

/// The popup's grid of buttons. It shows only those that can do something to the selection, shrinks to fit them and
/// keeps on the screen, clear of the other controls.
class PopupCard final : public PopupButton {
public:
    using Buttons = std::vector<Ref<Object>>;

    Buttons orders;     ///< For aliens and ragdolls.
    Buttons healing;    ///< For aliens and humans.
    Buttons powers;     ///< For whatever carries a power, as each of them says for itself.
    Buttons alienOnly;  ///< For aliens.
    int longestRow = 7;
    Vec2 lift{0, 165};  ///< Points from the finger to the middle of its lower edge, where there is room.
    Event opened;

    static void describe(Type<PopupCard>& type);

private:
    void onEnable() override { opened.raise(); }
    void onLateFrame() override;
    void fit();
    void keepClear();
};

}  // namespace kb
