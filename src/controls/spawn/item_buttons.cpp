/*
 * Decides from what lies under the drop point what becomes of a hand item or an outfit. Over empty
 * space it is created loose; over a collider it goes to an alien, if one is found there that can
 * take it, and no loose copy is made. `OndragContol` and `randomdrag` share `ItemButton::place`
 * for this, while `DRGCLODS` takes the same steps with conditions of its own.
 */
#include "controls/spawn/item_buttons.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/shared/hand.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// The first alien that any of the colliders is a part of, so that what it wears or holds is never in the way.
Ref<Aline> alienAmong(const Physics::Colliders& colliders) {
    for (const auto& collider : colliders) {
        if (const auto part = collider->get<AlineParts>()) return part->_alin;
    }
    return {};
}

}  // namespace

void ItemButton::describe(Type<ItemButton>& type) {
    type.field("notflip", &ItemButton::notflip);
}

void ItemButton::place(const Template& item) const {
    constexpr float handOverRadius = 0.2F;
    const bool handItem = item->tag == "w" || item->tag == "s";
    // Other items skip the query and keep an empty list, so they are created even on top of
    // something.
    const auto hits = handItem ? physics().overlapCircleAll(spawnPoint(), handOverRadius) : Physics::Colliders();
    // One hit is enough to rule out a loose copy: over a collider that is no alien's part, a hand
    // item creates nothing.
    if (!hits.empty()) {
        if (const auto alien = alienAmong(hits); alien && alien->grab) alien->grab->drop(item);
    } else if (!notflip) {
        createFacing(item);
    } else if (handItem) {
        create(item);
    }
}

void OndragContol::describe(Type<OndragContol>& type) {
    type.base<ItemButton>().field("pref", &OndragContol::pref).method("drop", &OndragContol::drop);
}

void randomdrag::describe(Type<randomdrag>& type) {
    type.base<ItemButton>().field("pref", &randomdrag::pref).method("drop", &randomdrag::drop);
}

void DRGCLODS::describe(Type<DRGCLODS>& type) {
    type.field("pref", &DRGCLODS::pref).field("notflip", &DRGCLODS::notflip).method("drop", &DRGCLODS::drop);
}

void DRGCLODS::drop() {
    // The radius 0 asks for colliders at the very point, where hand items get 0.2 units of leeway.
    if (const auto hits = physics().overlapCircleAll(spawnPoint(), 0); !hits.empty()) {
        const auto alien = alienAmong(hits);
        if (alien && alien->live && !alien->titen) alien->admonster(pref);
    } else if (notflip) {
        create(pref);
    } else {
        createFacing(pref);
    }
}

}  // namespace kb
