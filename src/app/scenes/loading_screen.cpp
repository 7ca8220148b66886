/*
 * Covers a background scene load with a panel and a progress bar, and turns a spinner in steps. A
 * button reaches LoadingScreen directly or through STARMAP, which passes on its own index; a
 * routine then updates the bar once a frame.
 */
#include "app/scenes/loading_screen.h"

#include "platform/engine.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"

namespace kb {

void LoadingScreen::describe(Type<LoadingScreen>& type) {
    type.field("sceneToLoad", &LoadingScreen::sceneToLoad);
    type.field("loadingScreen", &LoadingScreen::loadingScreen).field("loadingBar", &LoadingScreen::loadingBar);
    type.method("LoadSceneWithLoadingScreen", &LoadingScreen::LoadSceneWithLoadingScreen);
}

void LoadingScreen::onCreate() {
    loadingScreen->setActive(false);
}

void LoadingScreen::LoadSceneWithLoadingScreen(int ind) {
    sceneToLoad = ind;
    // The load is started before the panel is shown, since after a refused index nothing would
    // take the panel away again.
    if (!engine().loadSceneInBackground(sceneToLoad)) return;
    loadingScreen->setActive(true);
    run(showProgress());
}

// Ends with the scene that is being replaced.
Routine LoadingScreen::showProgress() {
    constexpr float ready = 0.9F;
    while (true) {
        // Progress is stretched so that the bar is full at 0.9: a progress of 0.45 shows as 0.5,
        // and anything above 0.9 is held at 1.
        loadingBar->setValue(clamp01(engine().loadProgress() / ready));
        co_await nextFrame();
    }
}

void STARMAP::describe(Type<STARMAP>& type) {
    type.field("ind", &STARMAP::ind).field("l", &STARMAP::l).method("shang", &STARMAP::shang);
}

void loadinganimation::describe(Type<loadinganimation>& type) {
    type.field("_mainicon", &loadinganimation::_mainicon).field("_startTime", &loadinganimation::_startTime);
    type.field("_timestep", &loadinganimation::_timestep).field("_steptime", &loadinganimation::_steptime);
}

void loadinganimation::onFrame() {
    if (clock().time - _startTime < _timestep) return;
    _mainicon->setLocalAngle(_mainicon->localAngle() + _steptime);
    // The next step is timed from this frame, so a late frame turns the icon once and is not made
    // up for. With steps of 0.1 s and the last at 1.00, a frame at 1.25 turns it once, and the
    // next turn is due at 1.35.
    _startTime = clock().time;
}

}  // namespace kb
