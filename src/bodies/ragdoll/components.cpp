/*
 * Enters the ragdoll's parts, gear, locomotion and watcher types in a registry, each beside a
 * string spelled like its class. A new component of this kind needs an add of its own here, and a
 * renamed class keeps its registered name until the string is edited.
 */
#include "bodies/ragdoll/components.h"

#include "bodies/ragdoll/gear.h"
#include "bodies/ragdoll/locomotion.h"
#include "bodies/ragdoll/pose_switcher.h"
#include "bodies/ragdoll/ragdoll.h"
#include "bodies/ragdoll/ragdoll_muscles.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "bodies/ragdoll/stepping_foot.h"
#include "bodies/ragdoll/tilt_watchers.h"
#include "platform/scene/registry.h"

namespace kb {

void addRagdollComponents(Registry& registry) {
    registry.add<RagdollManag>("RagdollManag").add<damgeparts>("damgeparts").add<conectpoint>("conectpoint");
    registry.add<ironparts>("ironparts").add<walv>("walv").add<DISRAGDOLL>("DISRAGDOLL").add<Backbone>("Backbone");
    registry.add<KINETOR>("KINETOR").add<LifeModeSystem>("LifeModeSystem").add<fotdetection>("fotdetection");
    registry.add<AnimationModeController>("AnimationModeController").add<ProceduralFoot2D>("ProceduralFoot2D");
    registry.add<BalanceDetector>("BalanceDetector").add<superRagdool>("superRagdool");
    // Names alone, with no type given.
    registry.addInert({"soperragdoll", "destrojoint"});
}

}  // namespace kb
