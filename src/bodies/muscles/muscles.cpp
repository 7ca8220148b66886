/*
 * Turns bodies toward goal angles. Types based on Muscle go through pullToward; the plain
 * components hand easeToward a body, a goal, a rate and the frame's time. BONSTAND also sets an
 * angle outright.
 */
#include "bodies/muscles/muscles.h"

#include "bodies/alien/alien.h"
#include "bodies/shared/easing.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void ROBMECH::describe(Type<ROBMECH>& type) {
    type.base<Muscle>().field("pont", &ROBMECH::pont).field("ofc", &ROBMECH::ofc).field("z", &ROBMECH::z);
}

void bonspider::describe(Type<bonspider>& type) {
    type.base<Muscle>().field("_bon", &bonspider::_bon);
}

void mashdefbons::describe(Type<mashdefbons>& type) {
    type.base<Muscle>().field("dfang", &mashdefbons::dfang);
}

void BONMON::describe(Type<BONMON>& type) {
    type.base<Muscle>().field("angel", &BONMON::angel);
}

void BONSTAND::describe(Type<BONSTAND>& type) {
    type.base<Muscle>().field("targit", &BONSTAND::targit);
}

void BONSTAND::onStart() {
    alien_ = above<Aline>();
}

void BONSTAND::onStep() {
    // An alien on the ground but not standing also takes the other branch, which jumps to the
    // bone's angle with no rate.
    if (alien_->ground && alien_->standing) {
        log().info("st");
        pullToward(0);
    } else {
        log().info("hann");
        body().moveRotation(targit->angle());
    }
}

void raigol::describe(Type<raigol>& type) {
    type.field("rb", &raigol::rb).field("FORC", &raigol::FORC);
}

void raigol::onStart() {
    // Replaces whatever body the field was set to.
    rb = get<Body>();
    startAngle_ = object().angle();
}

void raigol::onFrame() {
    easeToward(*rb, startAngle_, FORC, clock().delta);
}

void flauup::describe(Type<flauup>& type) {
    type.field("rb", &flauup::rb).field("angel", &flauup::angel).field("f", &flauup::f);
}

void flauup::onFrame() {
    // A body set beforehand is kept; without one the object needs a Body of its own by its first
    // frame.
    if (!rb) rb = get<Body>();
    easeToward(*rb, angel, f, clock().delta);
}

void FLAYSP::describe(Type<FLAYSP>& type) {
    type.field("rb", &FLAYSP::rb).field("forc", &FLAYSP::forc).field("ry", &FLAYSP::ry);
}

void FLAYSP::onFrame() {
    // With ry at -2 and this object at height 5, the line runs from 5 down to 3.
    if (!physics().lineCast(position(), position() + Vec2(0, ry))) return;
    easeToward(*rb, 0, forc, clock().delta);
    log().info("{}", 12);
}

void kajomanger::describe(Type<kajomanger>& type) {
    type.field("rb", &kajomanger::rb).field("_Force", &kajomanger::_Force);
    type.field("fixfrequency", &kajomanger::fixfrequency);
    type.method("flip", &kajomanger::flip);
}

void kajomanger::onFrame() {
    for (const Ref<Body>& body : rb) {
        // Empty entries are skipped, so the list may have gaps.
        if (body) easeToward(*body, 0, _Force, clock().delta);
    }
}

}  // namespace kb
