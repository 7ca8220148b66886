#pragma once

#include "platform/scene/component.h"

namespace kb {

/// The menu's two ways out of the game.
class GDPRMANGER : public Component {
public:
    std::string gmlin;  ///< The link to the game's store page.

    static void describe(Type<GDPRMANGER>& type);

    void exet();  ///< Quits.
    void rate();  ///< Opens the store page.

    // Buttons may be bound to these, to no effect.
    void up() {}
    void initiolationads() {}
};

}  // namespace kb
