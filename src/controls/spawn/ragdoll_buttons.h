#pragma once

#include "controls/spawn/spawn_button.h"
#include "platform/graphics/texture.h"

namespace kb {

class RagdollManag;
class Toggle;

/// What the entries that spawn ragdolls share.
class RagdollButton : public SpawnButton {
public:
    Template prf;
    TexturePtr skin;
    bool sowrd = false;  ///< Hands out a sword, unless the "togweap" switch asks for a gun.

    static void describe(Type<RagdollButton>& type);

protected:
    /// Creates it, facing the way the entry does.
    RagdollManag& createRagdoll(const Template& source);
    void arm(RagdollManag& ragdoll) const;

private:
    void onStart() override;

    Ref<Toggle> togi;   ///< The "togweap" switch.
    bool gans = false;  ///< It was on at the last drop.
};

/// Spawns a ragdoll in the entry's skin.
class dragnewragdols final : public RagdollButton {
    void onDropped() override;
};

/// Spawns a saved character: a ragdoll that wears the texture of the entry's raw image.
class DRAGSAVE final : public RagdollButton {
public:
    Template titenprf;  ///< Its titan.
    Template super;     ///< Its variant that can be immortal or have a power.
    Ref<Toggle> togel;  ///< The titan switch.
    int immortal = 0;
    int superpowr = 0;  ///< Index of its power; 0 is none.

    static void describe(Type<DRAGSAVE>& type);

private:
    void onDropped() override;
};

}  // namespace kb
