/*
 * Adds the menu entries that spawn aliens, dinosaurs, items, outfits and ragdolls to a registry,
 * each under its class name. `SpawnButton`, `ItemButton` and `RagdollButton` are left out, since
 * they serve as bases.
 */
#include "controls/spawn/components.h"

#include "controls/spawn/alien_button.h"
#include "controls/spawn/dinosaur_button.h"
#include "controls/spawn/item_buttons.h"
#include "controls/spawn/ragdoll_buttons.h"
#include "platform/scene/registry.h"

namespace kb {

void addSpawnComponents(Registry& registry) {
    registry.add<ondragragdol>("ondragragdol");
    registry.add<dainodrag>("dainodrag");
    registry.add<OndragContol>("OndragContol");
    registry.add<randomdrag>("randomdrag");
    registry.add<DRGCLODS>("DRGCLODS");
    registry.add<dragnewragdols>("dragnewragdols");
    registry.add<DRAGSAVE>("DRAGSAVE");
}

}  // namespace kb
