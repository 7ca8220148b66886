#pragma once

#include "bodies/muscles/muscles.h"

namespace kb {

class RagdollManag;

/// The muscle of a ragdoll's torso, which all its other muscles go by. It keeps the torso upright while the ragdoll
/// sits or is on its feet, and tips it onto its back when it is told to lie down.
class Backbone final : public Muscle {
    void onStart() override;
    void onStep() override;

    Ref<RagdollManag> ragdoll_;
};

}  // namespace kb
