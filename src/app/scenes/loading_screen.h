#pragma once

#include "platform/scene/component.h"

namespace kb {

class Slider;

/// Loads a scene in the background, behind a panel with a progress bar.
class LoadingScreen : public Component {
public:
    int sceneToLoad = 0;        ///< Build index.
    Ref<Object> loadingScreen;  ///< The panel.
    Ref<Slider> loadingBar;

    static void describe(Type<LoadingScreen>& type);

    /// An index that is not in the build leaves the current scene as it was.
    void LoadSceneWithLoadingScreen(int ind);

private:
    void onCreate() override;
    Routine showProgress();
};

/// Opens a scene through a loading screen.
class STARMAP : public Component {
public:
    int ind = 0;  ///< Build index.
    Ref<LoadingScreen> l;

    static void describe(Type<STARMAP>& type);

    void shang() { l->LoadSceneWithLoadingScreen(ind); }
};

/// A spinner that turns in steps.
class loadinganimation : public Component {
public:
    Ref<Object> _mainicon;
    float _timestep = 0;  ///< Seconds between steps.
    float _steptime = 0;  ///< Degrees to a step.

    static void describe(Type<loadinganimation>& type);

private:
    void onCreate() override { _startTime = clock().time; }
    void onFrame() override;

    float _startTime = 0;  ///< Game time of the last step.
};

}  // namespace kb
