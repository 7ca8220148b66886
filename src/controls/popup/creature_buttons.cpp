/*
 * Passes orders from the popup to the character that the selection belongs to. Most orders look
 * for an alien and a ragdoll separately, and do nothing when neither is found. The selection is
 * read again for each order, so nothing is remembered between presses. `grabboton` goes by the
 * shared pressed object instead.
 */
#include "controls/popup/creature_buttons.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/ragdoll/ragdoll.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/scene/type.h"

namespace kb {

void UIaline::describe(Type<UIaline>& type) {
    type.field("sg", &UIaline::sg).method("wolk", &UIaline::wolk).method("sit", &UIaline::sit);
    type.method("flat", &UIaline::flat).method("stand", &UIaline::stand);
    type.method("grab", &UIaline::grab).method("ignet", &UIaline::ignet);
}

Ref<Aline> UIaline::alien() const {
    const auto& target = sg->game;
    // Other tags give none, even if the object hangs under an alien.
    return target && (target->tag == "Player" || target->tag == "rob") ? target->above<Aline>() : nullptr;
}

Ref<RagdollManag> UIaline::ragdoll() const {
    // Only a selected part itself counts; nothing is searched above it.
    const auto part = sg->game ? sg->game->get<damgeparts>() : nullptr;
    return part ? part->_rg : nullptr;
}

void UIaline::wolk() {
    if (alien()) alien()->uiwoling();
    if (!ragdoll()) return;
    ragdoll()->wolk();
    log().info("wolking");
}

void UIaline::sit() {
    if (alien()) alien()->uisit();
    if (ragdoll()) ragdoll()->site();
}

void UIaline::flat() {
    if (alien()) alien()->uiflat();
    if (ragdoll()) ragdoll()->flat();
}

void UIaline::stand() {
    if (alien()) alien()->uistand();
    if (ragdoll()) ragdoll()->stand();
}

// Skips the tag test on purpose of reach: a held object under the character also leads to its
// owner, so it can be let go while it is selected.
void UIaline::grab() {
    const auto target = sg->game;
    if (!target) return;
    if (const auto owner = target->above<Aline>()) owner->grabing();
    if (const auto owner = target->above<RagdollManag>()) owner->grab();
}

void UIaline::ignet() {
    // Ragdolls have no such order here.
    if (alien()) alien()->ignetfire();
}

void grabboton::describe(Type<grabboton>& type) {
    type.method("grabw", &grabboton::grabw);
}

void grabboton::grabw() {
    const auto& pressed = engine().shared<SandboxState>()._selectGameobject;
    if (const auto part = pressed ? pressed->get<AlineParts>() : nullptr) part->_alin->grabing();
}

}  // namespace kb
