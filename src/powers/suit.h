#pragma once

#include "platform/scene/component.h"

namespace kb {

/// On a ragdoll's root: puts it into an armoured suit, and from then on steps through the suit's three modes.
class parmanger final : public Component {
public:
    bool isp = false;                 ///< The suit is on.
    std::vector<Ref<Object>> parts;   ///< Its pieces, each of which takes over from the collider of its parent.
    std::vector<Ref<Object>> hide;    ///< Their sprites do not show under the suit.
    Ref<Object> mijas;                ///< The gear of mode 0.
    Ref<Object> afos;                 ///< The gear of mode 1,
    std::vector<Ref<Object>> otherw;  ///< and what goes with it. Mode 2 has none.

    static void describe(Type<parmanger>& type);

    /// Puts the suit on or, once it is, changes its mode.
    void para();
    void CycleMode();

private:
    void ignoreOwnColliders() const;

    int currentMode = 0;
};

}  // namespace kb
