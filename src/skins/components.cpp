/*
 * Enters the component classes of the skins code in the registry, pairing each class with a
 * string.
 */
#include "skins/components.h"

#include "platform/scene/registry.h"
#include "skins/brush.h"
#include "skins/gallery.h"
#include "skins/loading.h"
#include "skins/saving.h"
#include "skins/sketch_pads.h"
#include "skins/viewfinder.h"

namespace kb {

void addSkinComponents(Registry& registry) {
    // The strings match the class names but are not tied to them: renaming a class leaves its
    // string as it was, and a new component needs its own line here.
    registry.add<newmtex>("newmtex");
    registry.add<brush>("brush");
    registry.add<colorpick>("colorpick");
    registry.add<COLORSMNGER>("COLORSMNGER");
    registry.add<skinsmanagers>("skinsmanagers");
    registry.add<partsskin>("partsskin");
    registry.add<upgruhire>("upgruhire");
    registry.add<Viewfinder>("Viewfinder");
    registry.add<erasdddd>("erasdddd");
    registry.add<SpriteDrawer>("SpriteDrawer");
    registry.add<test>("test");
    registry.add<SaveManger>("SaveManger");
    registry.add<sevepng>("sevepng");
    registry.add<getsavergdol>("getsavergdol");
    registry.add<LoadTextur>("LoadTextur");
}

}  // namespace kb
