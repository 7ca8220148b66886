/*
 * Adds the interface's component classes to the registry. The strings are the names it is given
 * for them, so they do not follow when a C++ class is renamed.
 */
#include "platform/scene/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"

namespace kb {

void addUiComponents(Registry& registry) {
    registry.add<Canvas>("Canvas").add<Rect>("Rect").add<GridLayout>("GridLayout");
    registry.add<Image>("Image").add<RawImage>("RawImage").add<Text>("Text");
    registry.add<Button>("Button").add<Toggle>("Toggle").add<Slider>("Slider");
    registry.add<ScrollList>("ScrollList").add<Joystick>("Joystick");
}

}  // namespace kb
