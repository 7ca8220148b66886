#include "weapons/guns/tracer.h"

#include "bodies/shared/creature.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"

namespace kb {

void LASERMANGER::describe(Type<LASERMANGER>& type) {
    type.field("scond", &LASERMANGER::scond).method("liser", &LASERMANGER::liser);
}

void LASERMANGER::liser(Vec2 p1, Vec2 p2) {
    if (!get<LineRenderer>()->enabled()) run(show(p1, p2));
}

void LASERMANGER::onCreate() {
    // A gun that a hand takes up is a copy, and has its relay already.
    if (!get<ikicontoler>()) object().add<ikicontoler>();
}

void LASERMANGER::onEnable() {
    // A gun copied in the middle of a shot has the line, but not the routine that hides it.
    get<LineRenderer>()->setEnabled(false);
}

Routine LASERMANGER::show(Vec2 from, Vec2 to) {
    const auto line = get<LineRenderer>();
    line->points = {from, to};
    line->setEnabled(true);
    co_await seconds(scond);
    line->setEnabled(false);
}

}  // namespace kb
