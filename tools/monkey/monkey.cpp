// The monkey's run: which gesture comes next, and what is noted on the way.
#include "monkey.h"

#include <iostream>

#include "controls/workshop/exhibit.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "shared/watchdog.h"

namespace kb {
namespace {

constexpr int framesPerPicture = 400;
constexpr int longestPause = 200;  // Frames with time stopped or slowed.
constexpr int longestFrame = 60;   // Seconds: a scene's first load is slow under the sanitizers.
// One entry is picked for each scene visit. The repeated value makes 60 frames a second come up
// three times in five.
constexpr float frameTimes[] = {1.F / 60, 1.F / 60, 1.F / 60, 1.F / 30, 1.F / 120};

}  // namespace

void Monkey::play() {
    // The first frame makes noteScene run, which sets the inspector's baseline and the time to
    // leave before any gesture is made.
    frames(1);
    while (record_.frames < options_.frames && !engine_.quitting()) {
        if (!options_.scene.empty() && engine_.sceneName() != options_.scene && engine_.loadScene(options_.scene))
            frames(1);
        inspector_.beforeGesture();
        makeGesture();
        // Gives the game time to react to the lifted fingers before the inspector asks whether
        // anything is still held.
        frames(3);
        if (engine_.quitting()) break;
        inspector_.afterGesture();
        for (const auto& exhibit : engine_.scene().all<Exhibit>())
            if (exhibit->inFront()) ++record_.exhibits[exhibit->object().name];
    }
    // A quit loads no further scene, so noteScene cannot credit the control that caused it. After
    // a restart the monkey then avoids that control until it wants to leave.
    if (engine_.quitting()) record_.exits.insert(lastPressed_);
    for (const TypeInfo* type : engine_.registry().types())
        if (type->used()) record_.components.insert(type->name);
}

void Monkey::makeGesture() {
    struct Gesture {
        const char* name;
        void (Monkey::*make)();
        int weight;
    };
    const Scene& scene = engine_.scene();
    const int sandbox = inSandbox() ? 1 : 0;
    const int workshop = scene.find("halls") ? 1 : 0;
    constexpr int urgent = 60;
    // A weight of zero rules a gesture out. Spawning has 12 in a plain sandbox, 12 - 8 = 4 in the
    // workshop and 0 elsewhere. The weights of a plain sandbox add up to 79, so one urgent gesture
    // gets 60 of 139 lots, likely but not certain.
    const Gesture gestures[] = {
        {"spawn", &Monkey::spawn, (12 - 8 * workshop) * sandbox},
        {"arm", &Monkey::arm, (5 - 3 * workshop) * sandbox},
        {"throw", &Monkey::throwBody, 8},
        {"join", &Monkey::joinBodies, 6},
        {"popup", &Monkey::usePopup, 8 * sandbox},
        {"fire", &Monkey::fire, 10 * sandbox},
        {"control", &Monkey::useControl, 16 + 10 * workshop},
        {"drag a control", &Monkey::dragControl, 3},
        {"next exhibit", &Monkey::nextExhibit, 8 * workshop},
        {"pan", &Monkey::pan, 1},
        {"pinch", &Monkey::pinch, 1},
        {"drum", &Monkey::drum, 2},
        {"mouse", &Monkey::useMouse, 2},
        {"key", &Monkey::useKey, 2},
        {"watch", &Monkey::watch, 2 * sandbox},
        {"clear", &Monkey::clearWorld, inspector_.addedBodies() > options_.mostBodies ? urgent : sandbox},
        {"start time", &Monkey::startTime, record_.frames > timeRanAt_ + longestPause ? urgent : 0},
        {"leave", &Monkey::leave, wantsToLeave() ? urgent : 0},
    };

    // Each gesture goes in as many times as it weighs, so an even pick follows the weights. The
    // list is never empty, because some weights, such as that of throwing, are fixed above zero.
    std::vector<const Gesture*> lots;
    for (const Gesture& gesture : gestures) lots.insert(lots.end(), gesture.weight, &gesture);
    const Gesture& gesture = *random_.pick(lots);
    if (options_.trace) std::cerr << record_.frames << ' ' << gesture.name << '\n';
    ++record_.gestures[gesture.name];
    (this->*gesture.make)();
}

bool Monkey::inSandbox() const {
    return engine_.scene().find("drawer") || engine_.scene().find("open_drawer_button");
}

void Monkey::frames(int count) {
    for (int i = 0; i < count && !engine_.quitting(); ++i) {
        abortIfBusyFor(longestFrame);
        const std::uint64_t stepsBefore = engine_.clock.steps;
        engine_.frame(frameTime_);
        record_.steps += static_cast<int>(engine_.clock.steps - stepsBefore);
        ++record_.scenes[engine_.sceneName()];
        if (++record_.frames % framesPerPicture == 0) takePicture();
        // Remembers the last frame at full speed or more. Once longestPause frames have passed
        // since, makeGesture makes starting time urgent.
        if (engine_.clock.scale >= 1) timeRanAt_ = record_.frames;
        // The landmark dies with its scene, so a null reference means a new scene, even one of the
        // same name. This has to come before checkFrame, which compares the body count with the
        // baseline that noteScene renews.
        if (!landmark_) noteScene();
        inspector_.checkFrame();
    }
}

void Monkey::noteScene() {
    if (options_.trace) std::cerr << record_.frames << " in " << engine_.sceneName() << '\n';
    // Made before the inspector takes its snapshot; made later, it would be reported among the
    // newcomers.
    landmark_ = engine_.scene().create("landmark");
    ++record_.visits[engine_.sceneName()];
    // The last control pressed gets the credit for the change of scene. Emptying the name keeps it
    // from being credited again for a later change that it did not cause.
    record_.exits.insert(std::exchange(lastPressed_, {}));
    inspector_.afterLoad();

    constexpr int framesPerControl = 5;
    const int stay = inSandbox() ? options_.stay : framesPerControl * static_cast<int>(controls().size());
    // With a stay of 4000 the monkey wants to leave after 800 to 4000 frames. A menu with 10
    // controls gives 50, hence 10 to 50.
    leaveAt_ = record_.frames + random_.whole(stay / 5, stay);
    frameTime_ = random_.pick(frameTimes);
}

void Monkey::takePicture() {
    const TexturePtr picture = engine_.graphics().screenshot();
    ++record_.pictures;
    if (options_.pictureFolder.empty()) return;
    const std::string path = options_.pictureFolder + '/' + std::to_string(record_.frames) + ".png";
    // The exception reaches main, which ends the run and records it as a fault.
    if (!writeFile(path, picture->encodePng())) throw std::runtime_error("cannot write " + path);
}

}  // namespace kb
