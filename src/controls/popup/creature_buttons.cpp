#include "controls/popup/creature_buttons.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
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
    return target && (target->tag == "Player" || target->tag == "rob") ? target->above<Aline>() : nullptr;
}

void UIaline::wolk() {
    if (alien()) alien()->uiwoling();
}

void UIaline::sit() {
    if (alien()) alien()->uisit();
}

void UIaline::flat() {
    if (alien()) alien()->uiflat();
}

void UIaline::stand() {
    if (alien()) alien()->uistand();
}

void UIaline::grab() {
    const auto target = sg->game;
    if (!target) return;
    if (const auto owner = target->above<Aline>()) owner->grabing();
}

void UIaline::ignet() {
    if (alien()) alien()->ignetfire();
}

void grabboton::describe(Type<grabboton>& type) {
    type.method("grabw", &grabboton::grabw);
}

void grabboton::grabw() {
    const auto& pressed = engine().shared<statickvars>()._selectGameobject;
    if (const auto part = pressed ? pressed->get<AlineParts>() : nullptr) part->_alin->grabing();
}

}  // namespace kb
