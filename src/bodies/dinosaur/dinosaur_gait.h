#pragma once

#include "platform/scene/component.h"

namespace kb {

class Animator;
class dainomanger;

/// Chooses a dinosaur's gait, and keeps its skeleton upright while there is ground under it.
class BODYMANGER : public Component {
public:
    Ref<Object> hd;        ///< From where it looks down for ground,
    float ry = 0;          ///< and how far, in units.
    LayerMask layer;       ///< What counts as ground.
    Ref<Object> gh;        ///< The body whose tilt counts.
    float rot = 0;         ///< The sine of half the tilt beyond which it runs.
    Ref<Object> animbody;  ///< The skeleton. In the air it turns with `gh`, so that the dinosaur can tumble.

    static void describe(Type<BODYMANGER>& type);

    /// The ground under it, if any.
    Ref<Collider> hedrey() const;

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Animator> animator_;
    Ref<dainomanger> dinosaur_;
};

}  // namespace kb
