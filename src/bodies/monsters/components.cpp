/*
 * Ties the monster component classes to names spelled like them, one by one on the given registry.
 * The last call passes two names without a class, so nothing in this code gives them behaviour.
 */
#include "bodies/monsters/components.h"

#include "bodies/monsters/follower.h"
#include "bodies/monsters/health.h"
#include "bodies/monsters/hit_effects.h"
#include "bodies/monsters/worm.h"
#include "platform/scene/registry.h"

namespace kb {

void addMonsterComponents(Registry& registry) {
    registry.add<monsterparts>("monsterparts").add<monsterbons>("monsterbons").add<bloodskib>("bloodskib");
    registry.add<NewMonstersManger>("NewMonstersManger").add<monsterRAGDOOL>("monsterRAGDOOL");
    registry.add<skibmanger>("skibmanger").add<ENMYMANGER>("ENMYMANGER");
    registry.add<WORM>("WORM").add<addworm>("addworm");
    registry.addInert({"ROBOTSRGDOOL", "ILICTRODAMEJ"});
}

}  // namespace kb
