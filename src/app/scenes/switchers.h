#pragma once

#include "platform/scene/component.h"

// Ways to change scene at once. Scenes go by build index: their place in the list in settings.yaml.
namespace kb {

/// Leads to the world, or to a scene of its own.
class sacensmangment : public Component {
public:
    int ind = 0;  ///< The scene of `nextsec`.

    static void describe(Type<sacensmangment>& type);

    /// Loads the shared `secenindex`, which every switcher points at the world.
    void next();
    void nextsec();

private:
    void onCreate() override;
};

/// Leads to one scene. No advertisement is involved.
class vedioads : public Component {
public:
    int nam = 0;  ///< The scene.

    static void describe(Type<vedioads>& type);

    void ShowRewardedVideo();
};

/// Starts the current scene afresh when R is pressed.
class Reset : public Component {
private:
    void onFrame() override;
};

}  // namespace kb
