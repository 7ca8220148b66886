#include "controls/spawn/item_buttons.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/shared/hand.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void ItemButton::describe(Type<ItemButton>& type) {
    type.field("notflip", &ItemButton::notflip);
}

void ItemButton::place(const Template& item) const {
    constexpr float handOverRadius = 0.2F;
    const bool handItem = item->tag == "w" || item->tag == "s";
    if (const auto hit = handItem ? physics().overlapCircle(spawnPoint(), handOverRadius) : nullptr) {
        if (const auto part = hit->get<AlineParts>()) part->_alin->grab->drop(item);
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
    if (const auto hit = physics().overlapPoint(spawnPoint())) {
        const auto part = hit->get<AlineParts>();
        if (part && part->_alin->live && !part->_alin->titen) part->_alin->admonster(pref);
    } else if (notflip) {
        create(pref);
    } else {
        createFacing(pref);
    }
}

}  // namespace kb
