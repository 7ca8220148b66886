/*
 * Keeps the popup card in step with the selection in every late frame. The order matters: first
 * the buttons are shown or hidden, then `fit` sizes the card by those that are on, and then
 * `keepClear` places a card whose size is settled. With nothing selected, the card is left as it
 * was.
 */
#include "controls/popup/popup_card.h"

#include <algorithm>

#include "bodies/alien/alien.h"
#include "bodies/human/human_part.h"
#include "bodies/ragdoll/ragdoll.h"
#include "platform/engine.h"
#include "platform/scene/type.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

void show(const PopupCard::Buttons& buttons, bool shown) {
    for (const Ref<Object>& button : buttons) button->setActive(shown);
}

void showThoseThatSuit(const PopupCard::Buttons& buttons, const Object& selection) {
    for (const Ref<Object>& button : buttons) {
        const auto asked = button->get<PopupButton>();
        // A button without a `PopupButton` cannot be asked, and is hidden.
        button->setActive(asked && asked->suits(selection));
    }
}

}  // namespace

void PopupCard::describe(Type<PopupCard>& type) {
    type.base<PopupButton>().field("orders", &PopupCard::orders).field("healing", &PopupCard::healing);
    type.field("powers", &PopupCard::powers).field("alienOnly", &PopupCard::alienOnly);
    // The range starts at 1 because `fit` divides by this value.
    type.field("longestRow", &PopupCard::longestRow, 1, 100).field("lift", &PopupCard::lift);
    type.field("opened", &PopupCard::opened);
}

void PopupCard::onLateFrame() {
    const auto chosen = target();
    if (!chosen) return;
    const bool alien = static_cast<bool>(chosen->above<Aline>());
    show(orders, alien || chosen->above<RagdollManag>());
    show(healing, alien || chosen->get<DrawLines>());
    showThoseThatSuit(powers, *chosen);
    show(alienOnly, alien);
    fit();
    keepClear();
}

void PopupCard::fit() {
    const auto shown = static_cast<int>(
        std::ranges::count_if(object().children(), [](const auto& button) { return button->activeSelf(); }));
    // Both divisions round up: 7 buttons with a longest row of 5 give 2 rows, and then 4 columns.
    // At least one row is kept, so the next division holds with no buttons.
    const int rows = std::max(1, (shown + longestRow - 1) / longestRow);
    GridLayout& grid = *get<GridLayout>();
    grid.columns = (shown + rows - 1) / rows;
    // Each cell brings one spacing, and the last has none after it: 4 cells of 40 with 5 between
    // take 175, plus padding on both sides.
    get<Rect>()->size = Vec2(grid.columns, rows) * (grid.cellSize + grid.spacing) - grid.spacing + grid.padding * 2.F;
}

void PopupCard::keepClear() {
    constexpr float margin = 6, fingertip = 40;  // Points.
    Rect& rect = *get<Rect>();
    // Set afresh, so that last frame's shift does not add up with this one.
    rect.offset = lift;
    const Placement placement = placementOf(object());
    const float scale = placement.pixelsPerPoint();
    if (scale <= 0) return;
    // Nor does it cover the selection, so that the second tap of a double tap lands on it and not on a button.
    const Vec2 finger = placement.origin - lift * scale;
    const Bounds touched{finger - fingertip * scale, finger + fingertip * scale};
    rect.offset += engine().ui().wayClear(object(), margin * scale, {touched}) / scale;
}

}  // namespace kb
