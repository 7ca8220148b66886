#include "bodies/components.h"

#include "bodies/alien/components.h"
#include "bodies/monsters/components.h"
#include "bodies/muscles/components.h"
#include "bodies/shared/components.h"

namespace kb {

void addBodyComponents(Registry& registry) {
    addSharedBodyComponents(registry);
    addAlienComponents(registry);
    addMuscleComponents(registry);
    addMonsterComponents(registry);
}

}  // namespace kb
