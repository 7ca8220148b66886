#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Holds the first loose thing that enters its trigger, until that leaves it, and draws its range as a ring.
class GrabbingSensor : public Component {
public:
    float detectionRadius = 5;  ///< Of the ring.
    LayerMask detectionLayer;
    Ref<Object> holdPoint;

    static void describe(Type<GrabbingSensor>& type);

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void drawRange() const;

    Ref<Collider> held_;
    Ref<Object> formerParent_;
};

}  // namespace kb
