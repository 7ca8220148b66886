/*
 * Counts blows against three kinds of creature, which give way differently: one has its muscles
 * switched off and its welds softened, one has its welds disabled, and one has them removed.
 */
#include "bodies/monsters/health.h"

#include "bodies/muscles/stance.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

namespace {

constexpr float slackWeld = 0.1F;  ///< Hz.

}  // namespace

void NewMonstersManger::describe(Type<NewMonstersManger>& type) {
    type.field("HP", &NewMonstersManger::HP).field("rob", &NewMonstersManger::rob);
    type.method("GmgHp", &NewMonstersManger::GmgHp);
}

void NewMonstersManger::onStart() {
    laser = get<LaserDetection2D>();
}

void NewMonstersManger::onFrame() {
    // `GmgHp` sets `dead_` so that this line cannot switch the muscle back on while the body
    // touches the ground.
    if (rob && !dead_) rob->setEnabled(laser->isTouchingGround);
}

void NewMonstersManger::GmgHp() {
    // Testing for exactly zero runs the collapse once; later blows take `HP` below zero and return
    // here.
    if (--HP != 0) return;
    dead_ = true;
    for (const auto& lifter : allUnder<targetups>()) lifter->setEnabled(false);
    for (const auto& muscle : allUnder<ROBMECH>()) muscle->setEnabled(false);
    for (const auto& weld : allUnder<FixedJoint>()) weld->setFrequency(slackWeld);
}

void monsterRAGDOOL::describe(Type<monsterRAGDOOL>& type) {
    type.base<Muscle>().field("HP", &monsterRAGDOOL::HP);
    type.method("dameg", &monsterRAGDOOL::dameg);
}

void monsterRAGDOOL::onFrame() {
    if (HP > 0) pullToward(0);
}

void monsterRAGDOOL::dameg() {
    // With `HP` at 2, the second blow ends the pull upright, the third takes it to -1, and the
    // fourth releases the welds.
    if (HP >= 0) {
        --HP;
        return;
    }
    for (const auto& weld : allUnder<FixedJoint>()) weld->setEnabled(false);
}

void skibmanger::describe(Type<skibmanger>& type) {
    type.field("hp", &skibmanger::hp).field("fixs", &skibmanger::fixs);
    type.method("dmg", &skibmanger::dmg);
}

void skibmanger::dmg() {
    // With `hp` at 2, the third blow is the one that breaks the welds.
    if (--hp >= 0) return;
    for (const Ref<FixedJoint>& weld : fixs) {
        if (weld) weld->remove();
    }
}

}  // namespace kb
