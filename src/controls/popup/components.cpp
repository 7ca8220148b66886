/*
 * Registers the popup's card, its buttons and the ice that the freeze button uses, under their
 * class names. The shared base `PopupButton` is left out, as it is only there to be derived from.
 */
#include "controls/popup/components.h"

#include "controls/popup/creature_buttons.h"
#include "controls/popup/object_buttons.h"
#include "controls/popup/popup_card.h"
#include "platform/scene/registry.h"

namespace kb {

void addPopupComponents(Registry& registry) {
    registry.add<UIaline>("UIaline");
    registry.add<grabboton>("grabboton");
    registry.add<destroyboton>("destroyboton");
    registry.add<FilipBOTON>("FilipBOTON");
    registry.add<freezboton>("freezboton");
    registry.add<Frost>("Frost");
    registry.add<HelManger>("HelManger");
    registry.add<ROTATIONBUTON>("ROTATIONBUTON");
    registry.add<PopupCard>("PopupCard");
}

}  // namespace kb
