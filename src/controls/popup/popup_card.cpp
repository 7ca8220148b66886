#include "controls/popup/popup_card.h"

#include <algorithm>

#include "bodies/alien/alien.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "bodies/human/human_part.h"
#include "bodies/ragdoll/ragdoll.h"
#include "platform/scene/type.h"
#include "platform/ui/rect.h"
#include "powers/beams.h"
#include "weapons/blasts/blasts.h"

namespace kb {
namespace {

void show(const PopupCard::Buttons& buttons, bool shown) {
    for (const Ref<Object>& button : buttons) button->setActive(shown);
}

}  // namespace

void PopupCard::describe(Type<PopupCard>& type) {
    type.base<PopupButton>().field("orders", &PopupCard::orders).field("healing", &PopupCard::healing);
    type.field("powers", &PopupCard::powers).field("alienOnly", &PopupCard::alienOnly);
    type.field("longestRow", &PopupCard::longestRow, 1, 100).field("opened", &PopupCard::opened);
}

void PopupCard::onLateFrame() {
    const auto chosen = target();
    if (!chosen) return;
    const bool alien = static_cast<bool>(chosen->above<Aline>());
    show(orders, alien || chosen->above<RagdollManag>());
    show(healing, alien || chosen->get<DrawLines>());
    show(powers, alien || chosen->get<danoani>() || chosen->under<litningpower>() || chosen->under<explotionpower>());
    show(alienOnly, alien);
    fit();
}

void PopupCard::fit() {
    const auto shown = static_cast<int>(
        std::ranges::count_if(object().children(), [](const auto& button) { return button->activeSelf(); }));
    const int rows = std::max(1, (shown + longestRow - 1) / longestRow);
    GridLayout& grid = *get<GridLayout>();
    grid.columns = (shown + rows - 1) / rows;
    get<Rect>()->size = Vec2(grid.columns, rows) * (grid.cellSize + grid.spacing) - grid.spacing + grid.padding * 2.F;
}

}  // namespace kb
