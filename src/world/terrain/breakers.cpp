/*
 * Lets bodies, triggers and an area blast destroy terrain. Each looks for a `tilemapexp` on what
 * it meets and has its `exptile` clear the cells, the contact handlers by way of
 * `breakStruckTerrain`.
 */
#include "world/terrain/breakers.h"

#include "bodies/ragdoll/ragdoll.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {

void wallpower::onContactBegin(const Contact& contact) {
    breakStruckTerrain(contact);
}

void breakwall::describe(Type<breakwall>& type) {
    type.field("brik", &breakwall::brik).field("iron", &breakwall::iron);
}

void breakwall::onStart() {
    if (iron) return;
    // One superpowered ragdoll above is enough, and a `brik` that is already set stays set. The
    // flag is copied here, so a later change of `super` doesn't reach it.
    for (const auto& ragdoll : object().allAbove<RagdollManag>()) brik |= ragdoll->super;
    if (!brik) setEnabled(false);
}

void breakwall::onContactStay(const Contact& contact) {
    // The test of `enabled()` makes the switch-off in `onStart` count for contacts too.
    if (enabled() && contact.impulse() > terrainGivesWay) breakStruckTerrain(contact);
}

void trgerbrekwall::onTriggerEnter(Collider& other) {
    log().info("{}", other.object().name);
    // Clears up to 12 rows by 2 columns and one edge cell, 25 cells in all.
    if (const auto terrain = other.get<tilemapexp>()) terrain->exptile(other.closestPoint(position()), 6, 1);
}

void testanader::describe(Type<testanader>& type) {
    type.field("layer", &testanader::layer).field("p2", &testanader::p2);
}

void testanader::onEnable() {
    for (const auto& collider : physics().overlapArea(Bounds::between(position(), p2->position()), layer)) {
        const auto terrain = collider->get<tilemapexp>();
        if (!terrain) continue;
        // The blast is centred on the collider's point nearest to this object, not on the object
        // itself.
        const Vec2 nearest = collider->closestPoint(position());
        log().info("Hit point = {}", nearest);
        terrain->exptile(nearest, 5, 5);
    }
}

}  // namespace kb
