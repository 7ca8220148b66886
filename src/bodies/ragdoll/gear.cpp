/*
 * Fits armour to a ragdoll's part and switches paired pieces of gear.
 */
#include "bodies/ragdoll/gear.h"

#include "bodies/ragdoll/ragdoll.h"
#include "bodies/shared/self_collision.h"
#include "platform/cutting/cuttable_sprite.h"
#include "platform/cutting/damage.h"
#include "platform/physics/contact.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {

void ironparts::onCreate() {
    // The plate has to hang under the part, and the part under the object with IGNORCOLEDER; both
    // links must exist when the plate is created.
    const Object& part = *object().parent();
    get<BoxCollider>()->setEnabled(true);
    part.get<BoxCollider>()->setEnabled(true);
    part.parent()->get<IGNORCOLEDER>()->ign();
    part.get<CuttableSprite>()->indestructible = true;
    part.get<ImpactCrack>()->setEnabled(false);
}

void ironparts::onContactStay(const Contact& contact) {
    if (contact.impulse() > terrainGivesWay) breakStruckTerrain(contact);
}

void walv::describe(Type<walv>& type) {
    type.field("a", &walv::a).field("b", &walv::b).field("ragdoll", &walv::ragdoll).method("makh", &walv::makh);
}

void walv::makh() {
    // A piece goes with the part that it is on.
    if (object().active() && b) {
        // b decides for both, so a pair out of step ends up alike: b shown and a hidden become
        // both hidden.
        const bool shown = !b->activeSelf();
        if (a) a->setActive(shown);
        b->setActive(shown);
    }
    // Runs even when nothing was switched.
    ragdoll->IGNO();
}

}  // namespace kb
