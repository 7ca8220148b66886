/*
 * Creates ragdolls at the drop point, facing as the entry does, then gives them a skin and perhaps
 * a weapon. Both buttons go through `createRagdoll` before `arm`, and must: the first reads the
 * weapon switch into `gans`, which the second relies on. A saved character comes as a titan, a
 * plain ragdoll or a special variant, and `arm` is called for the plain one alone.
 */
#include "controls/spawn/ragdoll_buttons.h"

#include "bodies/ragdoll/ragdoll.h"
#include "bodies/shared/world_holders.h"
#include "platform/scene/type.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace kb {

void RagdollButton::describe(Type<RagdollButton>& type) {
    type.field("prf", &RagdollButton::prf).field("skin", &RagdollButton::skin).field("sowrd", &RagdollButton::sowrd);
    type.field("togi", &RagdollButton::togi).field("gans", &RagdollButton::gans);
}

void RagdollButton::onStart() {
    // A switch that content has set in this field is replaced here.
    togi = find("togweap")->get<Toggle>();
}

RagdollManag& RagdollButton::createRagdoll(const Template& source) {
    gans = togi->isOn();
    RagdollManag& ragdoll = *create(source)->get<RagdollManag>();
    // The flip is for an entry that faces right, so the templates have to face left.
    if (facesRight()) ragdoll.flip();
    return ragdoll;
}

void RagdollButton::arm(RagdollManag& ragdoll) const {
    if (!gans && !sowrd) return;
    const worledvars& armoury = *world().get<worledvars>();
    ragdoll.armWithOneOf(gans ? armoury.wapeans : armoury.sowrd);
}

void dragnewragdols::onDropped() {
    RagdollManag& ragdoll = createRagdoll(prf);
    if (!ragdoll.upskin) ragdoll.addskin(skin);
    arm(ragdoll);
}

void DRAGSAVE::describe(Type<DRAGSAVE>& type) {
    type.base<RagdollButton>().field("titenprf", &DRAGSAVE::titenprf).field("super", &DRAGSAVE::super);
    type.field("togel", &DRAGSAVE::togel).field("immortal", &DRAGSAVE::immortal);
    type.field("superpowr", &DRAGSAVE::superpowr);
}

void DRAGSAVE::onDropped() {
    skin = under<RawImage>()->texture;
    // The titan switch is tested first and so outranks the other two values: with it on and
    // `superpowr` at 3, the titan is created and the 3 is not passed on.
    if (togel->isOn()) {
        createRagdoll(titenprf).addskin(skin);
    } else if (immortal == 0 && superpowr == 0) {
        RagdollManag& ragdoll = createRagdoll(prf);
        ragdoll.addskin(skin);
        arm(ragdoll);
    } else {
        RagdollManag& ragdoll = createRagdoll(super);
        ragdoll.immortal = immortal;
        ragdoll.superpow = superpowr;
        ragdoll.addskin(skin);
    }
}

}  // namespace kb
