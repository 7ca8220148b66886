/*
 * Reacts to presses by sending a message, casting a ray or creating an object, and casts one ray
 * every frame without a press. Both ray probes share `logFirstHit`, which writes the name of the
 * object hit to the log.
 */
#include "controls/interface/probes.h"

#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

void logFirstHit(const Component& probe, Vec2 from, Vec2 toward, LayerMask mask) {
    // The second point gives only the direction. The ray has no end, so it can also report
    // something beyond that point, and a miss logs nothing.
    if (const auto hit = probe.physics().rayCast(from, toward - from, infinity, mask))
        probe.log().info("{}", hit->object().name);
}

}  // namespace

void DESTRQCTSCRIPT::describe(Type<DESTRQCTSCRIPT>& type) {
    type.field("on", &DESTRQCTSCRIPT::on);
}

void DESTRQCTSCRIPT::onFrame() {
    if (input().primary().down) on->send("on");
}

void buttoncontr::describe(Type<buttoncontr>& type) {
    type.field("currentMode", &buttoncontr::currentMode).method("CycleMode", &buttoncontr::CycleMode);
}

void buttoncontr::CycleMode() {
    // Runs 0, 1, 2 and back to 0, while the log counts from 1.
    currentMode = (currentMode + 1) % 3;
    log().info("Mode {} activated!", currentMode + 1);
}

void lmifsalcontrol::describe(Type<lmifsalcontrol>& type) {
    type.field("p", &lmifsalcontrol::p).field("pb", &lmifsalcontrol::pb);
}

void lmifsalcontrol::onFrame() {
    if (!input().primary().down) return;
    // The move comes first because the ray starts from the new position.
    p->setPosition(camera().pointer());
    logFirstHit(*this, p->position(), pb->position(), LayerMask::usual());
}

void testscript::describe(Type<testscript>& type) {
    type.field("layer", &testscript::layer).field("p", &testscript::p).field("pa", &testscript::pa);
}

void testscript::onFrame() {
    if (p && pa) logFirstHit(*this, p->position(), pa->position(), layer);
}

void COLITIONEXP::describe(Type<COLITIONEXP>& type) {
    type.field("poin", &COLITIONEXP::poin);
}

void COLITIONEXP::onFrame() {
    if (input().primary().down) spawn(poin, camera().pointer());
}

}  // namespace kb
