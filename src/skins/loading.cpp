/*
 * Brings saved characters back from the store. One class lists them in a menu by copying an entry
 * for each slot, the other dresses a human in the pictures of one slot. Both ask `storedPicture`
 * for a key made of the slot's number and a name, and both must cope with null, which means that
 * no picture of the expected size lies there.
 */
#include "skins/loading.h"

#include "bodies/human/human_part.h"
#include "controls/spawn/ragdoll_buttons.h"
#include "platform/engine.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "skins/slots.h"

namespace kb {

void getsavergdol::describe(Type<getsavergdol>& type) {
    using T = getsavergdol;
    type.field("uis", &T::uis).field("_filter", &T::_filter).field("_tg", &T::_tg).field("skinSize", &T::skinSize);
    type.field("panal", &T::panal).field("emptyNote", &T::emptyNote);
    type.method("ReadTextureFromPlayerPrefs", &T::ReadTextureFromPlayerPrefs);
}

TexturePtr getsavergdol::ReadTextureFromPlayerPrefs(const std::string& tag, Filter filter) const {
    // `skinSize` loses any fraction here, and the comparison with the picture's size is exact.
    TexturePtr skin = storedPicture(engine().shared<Store>(), tag, Int2(skinSize));
    if (skin) skin->setFilter(filter);
    return skin;
}

void getsavergdol::onCreate() {
    // `slotCount` limits the number it reads, so a damaged count cannot flood the menu with
    // entries. Slots start at 1, hence the loop includes `slots` itself.
    const int slots = slotCount(engine().shared<Store>());
    for (int slot = 1; slot <= slots; ++slot) addEntry(slot);
    if (emptyNote) emptyNote->setActive(slots < 1);
}

void getsavergdol::addEntry(int slot) {
    const Store& store = engine().shared<Store>();
    // The key for slot 3 is "3rag". The result may be null, and the entry is made all the same.
    const TexturePtr skin = ReadTextureFromPlayerPrefs(slotKey(slot, "rag"), _filter);

    const auto entry = spawnUnder(uis, panal ? panal : &object());
    for (const auto& image : entry->allUnder<RawImage>()) image->texture = skin;
    if (const auto caption = entry->under<Text>()) caption->text += std::to_string(slot);

    // The copied entry must contain a `DRAGSAVE`, as this is dereferenced unchecked, while the
    // caption above is optional.
    DRAGSAVE& button = *entry->under<DRAGSAVE>();
    // These two names must stay the same as those `SaveManger::save` writes.
    button.immortal = store.getInt(slotKey(slot, "immortal"));
    button.superpowr = store.getInt(slotKey(slot, "indexpowr"));
    if (_tg) button.togel = _tg;
}

void LoadTextur::describe(Type<LoadTextur>& type) {
    type.field("drw", &LoadTextur::drw).method("loadtex", &LoadTextur::loadtex);
    type.method("ReadTextureFromPlayerPrefs", &LoadTextur::ReadTextureFromPlayerPrefs);
}

TexturePtr LoadTextur::ReadTextureFromPlayerPrefs(const std::string& tag, int w, int h) const {
    return storedPicture(engine().shared<Store>(), tag, {w, h});
}

void LoadTextur::loadtex(int index) {
    for (const auto& part : drw) {
        if (!part) continue;  // It has burst.
        const std::string key = slotKey(index, part->nam);
        log().info("{}", key);
        // The worn texture sets the size that a stored picture must have, so a part without one
        // cannot be dressed.
        const TexturePtr worn = part->get<SpriteRenderer>()->sprite.texture;
        if (!worn) continue;
        const auto saved = ReadTextureFromPlayerPrefs(key, worn->width(), worn->height());
        if (!saved) continue;
        log().info("{}", worn->width() * worn->height());
        log().info("{}", saved->width() * saved->height());
        // Only the texels are handed on, without a width or height, which is why the sizes had to
        // match first.
        part->addskincolors(saved->read(saved->region()));
    }
}

}  // namespace kb
