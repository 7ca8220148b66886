/*
 * Passes a press, hold or release on a character to the matching event of every PowerTrigger found
 * under it.
 */
#include "powers/power_trigger.h"

#include "platform/scene/type.h"

namespace kb {

void PowerTrigger::describe(Type<PowerTrigger>& type) {
    type.field("pressed", &PowerTrigger::pressed).field("held", &PowerTrigger::held);
    type.field("released", &PowerTrigger::released);
}

void PowerRelay::describe(Type<PowerRelay>& type) {
    type.method("press", &PowerRelay::press).method("hold", &PowerRelay::hold).method("release", &PowerRelay::release);
}

// The pointer to member picks the event, so one loop serves all three calls.
void PowerRelay::raise(Event PowerTrigger::*event) {
    for (const Ref<PowerTrigger>& power : allUnder<PowerTrigger>()) ((*power).*event).raise();
}

}  // namespace kb
