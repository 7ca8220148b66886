/*
 * Passes the press, the hold and the release of a button on to the selected object. `ONE`
 * remembers the marker it pressed, so that `OF` can release it even when the selection has moved
 * on, and `onFrame` keeps the selected marker running in between. With `alinss` set, a press goes
 * to the creature's hand instead and remembers no marker.
 */
#include "weapons/action_button.h"

#include <utility>

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur.h"
#include "bodies/dinosaur/dinosaur_part.h"
#include "bodies/shared/hand.h"
#include "bodies/shared/object_marker.h"
#include "controls/selection/shared_state.h"
#include "platform/scene/type.h"
#include "weapons/guns/firearms.h"
#include "weapons/guns/ray_guns.h"
#include "weapons/launchers/launchers.h"
#include "world/machines/vehicles.h"

namespace kb {
namespace {

/// Fires those of the weapons that the item carries, in the order given.
template <class... Weapons>
void shoot(const Object& item) {
    const auto fire = [](const auto& weapon) {
        // An item seldom carries every kind, so a missing one is skipped.
        if (weapon) weapon->shoot();
    };
    (fire(item.get<Weapons>()), ...);
}

void fireHeldItem(const Object& item) {
    shoot<bazokamanger, lasergunmanger>(item);
    // The tank is set off by `One` instead of `shoot`, so it stands between two calls that keep
    // the order.
    if (const auto tank = item.get<tankmanger>()) tank->One();
    shoot<WEPANSMANGER, begwepanes>(item);
}

}  // namespace

void Oneboton::describe(Type<Oneboton>& type) {
    type.field("pup", &Oneboton::pup).field("alinss", &Oneboton::alinss);
    type.method("ONE", &Oneboton::ONE).method("OF", &Oneboton::OF);
}

void Oneboton::ONE() {
    const Ref<Object> selected = pup->game;
    if (!selected) return;
    const auto part = selected->get<AlineParts>();
    if (alinss) {
        if (part) part->_alin->grabing();
        if (const auto limb = selected->get<DAINOEFFECRS>()) limb->_dainomanger->grb();
    } else if (const auto marker = selected->get<OBJECTS>()) {
        pressed_ = marker;
        marker->One();
        // The weapon belongs to the whole alien, so selecting whichever of its parts has a marker
        // fires it.
        if (part && part->_alin->wapp) fireHeldItem(*part->_alin->wapp);
    }
}

void Oneboton::OF() {
    // Emptying `pressed_` keeps a second release from reaching the old marker again.
    const auto pressed = std::exchange(pressed_, nullptr), selected = selectedMarker();
    // Press A, select B, release: both get `Ofe`. If A is still selected, the comparison keeps it
    // from getting two.
    if (pressed && pressed != selected) pressed->Ofe();
    if (selected) selected->Ofe();
}

void Oneboton::onCreate() {
    gUI = get<inpuGUI>();
}

// Holding fires again, as pressing does; a hand button works the hand once and leaves the item be.
void Oneboton::onFrame() {
    // Without an `inpuGUI` on the button's own object, holding does nothing, while press and
    // release still work.
    if (alinss || !gUI || !gUI->drg) return;
    if (const auto marker = selectedMarker()) marker->Running();
}

Ref<OBJECTS> Oneboton::selectedMarker() const {
    return pup->game ? pup->game->get<OBJECTS>() : nullptr;
}

}  // namespace kb
