#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

/// Marks something the player can select, and holds what the action button does with it.
class OBJECTS : public Component {
public:
    bool Rot = true;      ///< The rotation handle takes its angle when a drag begins.
    bool rotion = false;  ///< While dragged, it turns with the rotation handle.
    Ref<Object> delete_;  ///< What the delete button destroys; normally its own root.
    Event onImpact;       ///< The action button is pressed.
    Event onrun;          ///< Each frame in which it is held.
    Event _of;            ///< It is released.

    static void describe(Type<OBJECTS>& type);

    void One() { onImpact.raise(); }
    void Running() { onrun.raise(); }
    void Ofe() { _of.raise(); }
    void del();
};

}  // namespace kb
