/*
 * Puts armour on a ragdoll and then switches its gear. The first call of para shows the pieces,
 * shields the parts beneath them and hides the covered sprites; it then sets isp, which sends
 * later calls to CycleMode.
 */
#include "powers/suit.h"

#include "bodies/shared/self_collision.h"
#include "platform/cutting/cuttable_sprite.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// Gear may have gone with a part that was blown off.
void show(const Ref<Object>& gear, bool shown) {
    if (gear) gear->setActive(shown);
}

void shield(const Object& part) {
    const auto collider = part.get<BoxCollider>();
    // A part whose collider is already off is left wholly alone, so a second piece on the same
    // parent changes nothing.
    if (!collider || !collider->enabled()) return;
    collider->setEnabled(false);
    if (const auto sprite = part.get<CuttableSprite>()) sprite->indestructible = true;
}

}  // namespace

void parmanger::describe(Type<parmanger>& type) {
    using T = parmanger;
    type.field("isp", &T::isp).field("parts", &T::parts).field("hide", &T::hide);
    type.field("mijas", &T::mijas).field("afos", &T::afos).field("otherw", &T::otherw);
    type.method("para", &T::para).method("CycleMode", &T::CycleMode);
    type.field("currentMode", &T::currentMode, 0, 2);
}

void parmanger::para() {
    if (isp) return CycleMode();
    for (const Ref<Object>& piece : parts) {
        if (!piece) continue;
        piece->setActive(true);
        // The piece has to hang directly under the body part it protects, since the parent is used
        // without a test.
        shield(*piece->parent());
    }
    for (const Ref<Object>& covered : hide) {
        if (const auto sprite = covered ? covered->get<SpriteRenderer>() : nullptr) sprite->setEnabled(false);
    }
    isp = true;
    ignoreOwnColliders();
}

void parmanger::CycleMode() {
    // Runs 0, 1, 2 and back to 0, and the log counts from one. Putting the suit on leaves the mode
    // at 0, so the next call moves on to 1.
    currentMode = (currentMode + 1) % 3;
    show(afos, currentMode == 1);
    show(mijas, currentMode == 0);
    ignoreOwnColliders();
    for (const Ref<Object>& gear : otherw) show(gear, currentMode == 1);
    if (currentMode == 1) log().info("Mode 2 activated!");
    if (currentMode == 2) log().info("Mode 3 activated!");
}

void parmanger::ignoreOwnColliders() const {
    if (const auto ignor = get<IGNORCOLEDER>()) ignor->ign();
}

}  // namespace kb
