/*
 * Ties the human's component classes to names spelled like the classes, in one chain of calls on
 * the given registry.
 */
#include "bodies/human/components.h"

#include "bodies/human/human.h"
#include "bodies/human/human_balance.h"
#include "bodies/human/human_muscle.h"
#include "bodies/human/human_part.h"
#include "platform/scene/registry.h"

namespace kb {

void addHumanComponents(Registry& registry) {
    registry.add<playerV>("playerV").add<playercontroler>("playercontroler");
    registry.add<stickmov>("stickmov").add<DrawLines>("DrawLines");
}

}  // namespace kb
