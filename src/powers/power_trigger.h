#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

/// On a power: what the action button does with it.
class PowerTrigger final : public Component {
public:
    Event pressed;
    Event held;  ///< Each frame.
    Event released;

    static void describe(Type<PowerTrigger>& type);
};

/// On a character: hands the action button on to all its active powers. Bind the events of the parts' markers to it.
class PowerRelay final : public Component {
public:
    static void describe(Type<PowerRelay>& type);

    void press() { raise(&PowerTrigger::pressed); }
    void hold() { raise(&PowerTrigger::held); }
    void release() { raise(&PowerTrigger::released); }

private:
    void raise(Event PowerTrigger::*event);
};

}  // namespace kb
