#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

/// Raises events as it is switched on, runs and is switched off: for exhibits that take over from the usual controls.
class Cues final : public Component {
public:
    Event entered, everyFrame, left;

    static void describe(Type<Cues>& type);

private:
    void onEnable() override { entered.raise(); }
    void onFrame() override { everyFrame.raise(); }
    void onDisable() override { left.raise(); }
};

}  // namespace kb
