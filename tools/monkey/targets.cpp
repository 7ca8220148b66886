// How the monkey finds what there is to touch.
#include <iostream>

#include "monkey.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "shared/object_path.h"

namespace kb {

Vec2 Monkey::anywhere() {
    const Vec2 screen = engine_.graphics().screenSize();
    // Keeps off the edges: on a screen of 1000 by 500, x falls between 100 and 900 and y between
    // 150 and 425.
    return {random_.real(0.1F, 0.9F) * screen.x, random_.real(0.3F, 0.85F) * screen.y};
}

Vec2 Monkey::someBody() {
    const Ref<Camera> camera = engine_.graphics().mainCamera();
    if (!camera) return anywhere();

    // By name first, so that one pistol is as likely as all the heads together.
    std::map<std::string, std::vector<Vec2>> inView;
    for (const auto& body : engine_.scene().all<Body>()) {
        const Object& object = body->object();
        if (camera->view().contains(object.position()))
            inView[object.name].push_back(camera->toScreen(object.position()));
    }
    // A body hidden behind the interface cannot be touched, so another is drawn, up to five times.
    // The same one may come up again.
    for (int attempt = 0; attempt < 5 && !inView.empty(); ++attempt) {
        // The upper bound must be exclusive here, or the iterator could land on the end of the
        // map.
        const auto kind = std::next(inView.begin(), random_.whole(0, static_cast<int>(inView.size())));
        if (const Vec2 pixel = random_.pick(kind->second); !engine_.ui().covers(pixel)) return pixel;
    }
    return anywhere();
}

Monkey::Objects Monkey::controls(bool entries) const {
    Objects found;
    for (const Ref<Object>& object : engine_.scene().objects()) {
        const auto button = object->get<Button>();
        // A button that has something to drop is an entry of the menu. Such entries are left out
        // of the ordinary controls and returned only when asked for.
        const bool entry = button && !button->dropped.empty();
        if (entry == entries && (button || object->get<Slider>() || object->get<Joystick>())) found.push_back(object);
    }
    return found;
}

Ref<Object> Monkey::choose(const Objects& candidates) {
    Ref<Object> best;
    int fewest = 0;
    // Three picks, possibly of the same control. A skipped one uses up its pick, so the result can
    // be null although there are candidates.
    for (int i = 0; i < 3 && !candidates.empty(); ++i) {
        const Ref<Object>& candidate = random_.pick(candidates);
        const std::string path = pathOf(*candidate);
        // Known ways out are left alone until the stay is over.
        if (record_.exits.contains(path) && !wantsToLeave()) continue;
        if (candidate->name == "clear_world_button" && chance(0.8F)) continue;
        const auto known = record_.controls.find(path);
        const int presses = known == record_.controls.end() ? 0 : known->second;
        // On a tie the earlier pick stays: with 4, 2 and 2 presses the second one wins.
        if (best && presses >= fewest) continue;
        best = candidate;
        fewest = presses;
    }
    return best;
}

std::optional<Vec2> Monkey::reach(const Ref<Object>& control) {
    if (!control) return {};
    // Scrolling comes first, because it can change where the control is and whether a finger
    // reaches it.
    engine_.ui().scrollTo(*control);
    std::optional<Vec2> pixel = engine_.ui().touchPoint(*control);
    if (!pixel) return {};
    // Noted before any finger goes down, so a caller that gets a point is expected to press there.
    // An unreachable control leaves the name and the count untouched.
    lastPressed_ = pathOf(*control);
    ++record_.controls[lastPressed_];
    if (options_.trace) std::cerr << record_.frames << "   " << lastPressed_ << '\n';
    return pixel;
}

}  // namespace kb
