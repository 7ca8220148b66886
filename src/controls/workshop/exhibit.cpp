/*
 * Puts up and takes down exhibits by their horizontal distance from the camera, and moves the
 * camera between them. The two classes meet in the camera: `Tour` only places it, and each
 * `Exhibit` then notices in its own frame that it has come into view or left it.
 */
#include "controls/workshop/exhibit.h"

#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace kb {

void Exhibit::describe(Type<Exhibit>& type) {
    type.field("stage", &Exhibit::stage).field("reach", &Exhibit::reach);
    type.property("inFront", &Exhibit::inFront).method("restart", &Exhibit::restart);
}

float Exhibit::distanceFromView() const {
    return std::abs(camera().position().x - position().x);
}

bool Exhibit::inFront() const {
    return distanceFromView() < reach;
}

void Exhibit::restart() {
    // Nothing is spawned here. The next `onFrame` finds `show_` empty and puts up a new copy if
    // the stand is in view.
    if (show_) show_->destroy();
}

void Exhibit::onFrame() {
    // The gap between the edge of the view and that of the stand, negative while they overlap.
    // With a `reach` of 12 and a view 32 wide, a camera 30 away gives 30 - 12 - 16 = 2. Spawning
    // below 0 but destroying above 1 keeps a camera that hovers at the edge from doing both by
    // turns.
    const float beyondEdge = distanceFromView() - reach - camera().view().size().x / 2;
    if (!show_ && beyondEdge < 0) {
        show_ = spawnUnder(stage, &object());
        controls_ = show_->child("controls");
        show_->setActive(true);
    } else if (show_ && beyondEdge > 1) {
        show_->destroy();
    }
    if (controls_ && controls_->activeSelf() != inFront()) controls_->setActive(inFront());
}

void Tour::describe(Type<Tour>& type) {
    type.field("viewpoint", &Tour::viewpoint).field("viewSize", &Tour::viewSize).method("visit", &Tour::visit);
    type.method("next", &Tour::next).method("previous", &Tour::previous).method("replay", &Tour::replay);
}

void Tour::visit(const std::string& name) {
    show(*find(name));
}

void Tour::replay() {
    for (const auto& exhibit : scene().all<Exhibit>()) {
        if (!exhibit->inFront()) continue;
        exhibit->restart();
        show(exhibit->object());
    }
}

void Tour::step(float way) {
    const auto exhibits = scene().all<Exhibit>();
    // Those behind come after all those ahead, farthest first, so that the tour goes round.
    const auto rank = [&](const Ref<Exhibit>& exhibit) {
        const float ahead = (exhibit->position().x - camera().position().x) * way;
        // False sorts before true, so stands ahead win and the nearest of them is taken. With a
        // `reach` of 12, stands at 0, 30 and 60 and the camera at 0, `next` picks 30, as the stand
        // in front counts as behind. From 60 all count as behind, and the lowest value, -60, leads
        // back to 0.
        return std::pair(ahead < exhibit->reach, ahead);
    };
    if (!exhibits.empty()) show(std::ranges::min(exhibits, {}, rank)->object());
}

void Tour::show(const Object& place) {
    camera().object().parent()->setPosition(place.position() + viewpoint);
    camera().size = viewSize;
}

}  // namespace kb
