#pragma once

#include "platform/scene/component.h"

// The components of the object "world", under which everything the player spawns is created.
namespace kb {

/// Clears the world, and knows whether something is being dragged out of the menu.
class destroytrach : public Component {
public:
    bool drag = false;  ///< A finger is dragging from a spawn button.

    static void describe(Type<destroytrach>& type);

    /// Destroys everything under its object, and all debris.
    void delt();
    /// Destroys the debris: everything tagged "trash".
    void deltyrach();
};

/// The weapons that new ragdolls are handed at random.
class worledvars : public Component {
public:
    std::vector<Template> wapeans;  ///< Guns.
    std::vector<Template> sowrd;    ///< Swords.

    static void describe(Type<worledvars>& type);
};

/// What the world remembers while an advertisement is up.
class ADMOBMANAGER : public Component {
public:
    bool ads = false;  ///< Paused for an advertisement: fingers move no bodies.
    float dftime = 0;  ///< The time scale to return to.

    static void describe(Type<ADMOBMANAGER>& type);
};

}  // namespace kb
