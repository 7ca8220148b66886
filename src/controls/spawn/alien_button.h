#pragma once

#include "controls/spawn/spawn_button.h"

namespace kb {

class Aline;
class Toggle;

/// Spawns an alien that wears the texture of the entry's raw image as its skin.
class ondragragdol final : public SpawnButton {
public:
    Template pref, titin;  ///< The alien, and its titan.
    Ref<Toggle> _tog;      ///< The titan switch, if it has a titan.
    bool robot = false;    ///< It keeps its template's skin.

    static void describe(Type<ondragragdol>& type);

    void drop();

private:
    void onDropped() override { drop(); }
    Routine face(Ref<Aline> alien);
};

}  // namespace kb
