#pragma once

#include "bodies/muscles/muscles.h"

namespace kb {

class RagdollManag;

/// The muscle of a ragdoll's torso, which all its other muscles go by. While the ragdoll lives and has ground under its
/// feet, it keeps the torso upright, or lays it on its back if the ragdoll is told to fall.
class Backbone final : public Muscle {
    void onStart() override;
    void onStep() override;

    Ref<RagdollManag> ragdoll_;
};

}  // namespace kb
