#pragma once

#include "bodies/shared/muscle.h"

namespace kb {

class RagdollManag;
class ROBMECH;

/// The muscle of a ragdoll's part: while the ragdoll lives, it follows an animated bone.
class conectpoint final : public Muscle {
public:
    Ref<Object> pont;  ///< The bone.

    conectpoint() { forc = 50; }
    static void describe(Type<conectpoint>& type);

private:
    void onStart() override;
    void onStep() override;

    Ref<RagdollManag> ragdoll_;
    Ref<ROBMECH> aiming_;  ///< Takes over while it is enabled.
};

/// The muscle of a ragdoll's torso, which all its other muscles go by. It keeps the torso upright while the ragdoll
/// sits or is on its feet, and tips it onto its back when it is told to lie down.
class Backbone final : public Muscle {
    void onStart() override;
    void onStep() override;

    Ref<RagdollManag> ragdoll_;
};

}  // namespace kb
