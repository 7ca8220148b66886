/*
 * Withdraws an object from the interface when it becomes inactive or its element is destroyed.
 */
#include "platform/ui/element.h"

#include "platform/engine.h"
#include "platform/ui/ui.h"

namespace kb {

void Element::onDisable() {
    // Disabling the element alone, on an object that stays active, withdraws nothing.
    if (!object().active()) engine().ui().withdraw(object());
}

void Element::onDestroy() {
    engine().ui().withdraw(object());
}

}  // namespace kb
