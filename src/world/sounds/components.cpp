/*
 * Registers the sound components, each under a text name spelled like its class; impact sounds
 * come first, then the components that answer a breaking joint.
 */
#include "world/sounds/components.h"

#include "platform/scene/registry.h"
#include "world/sounds/impact_sounds.h"
#include "world/sounds/joint_breaks.h"

namespace kb {

void addSoundComponents(Registry& registry) {
    registry.add<ImpactSound2D>("ImpactSound2D").add<colledersound>("colledersound").add<effectsound>("effectsound");
    registry.add<CollisionSoundWithDistortion>("CollisionSoundWithDistortion").add<spowensound>("spowensound");
    registry.add<breckjointsound>("breckjointsound").add<JointBreakEffect>("JointBreakEffect");
}

}  // namespace kb
