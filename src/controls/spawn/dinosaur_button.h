#pragma once

#include "controls/spawn/spawn_button.h"

namespace kb {

/// Spawns a dinosaur.
class dainodrag final : public SpawnButton {
public:
    Template pref, prefr;  ///< Facing right, and facing left.

    static void describe(Type<dainodrag>& type);

    void drop();
};

}  // namespace kb
