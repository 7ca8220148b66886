/*
 * Puts painted characters into the store and exports textures as PNG files. Creating a
 * `SaveManger` raises the slot count, and `save` then takes that count as the number of its slot,
 * so creation has to come first. Values are first set in the store and then written out together
 * by its `save`; the next scene is loaded only if that succeeds.
 */
#include "skins/saving.h"

#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "skins/slots.h"

namespace kb {
namespace {

constexpr int sceneAfterSaving = 3;

}  // namespace

void SaveManger::describe(Type<SaveManger>& type) {
    using T = SaveManger;
    type.field("parts", &T::parts).field("powerindex", &T::powerindex).field("immortal", &T::immortal);
    type.field("_tog", &T::_tog).field("failed", &T::failed).method("save", &T::save).method("setint", &T::setint);
    type.method("isimmortal", &T::isimmortal).method("newsave", &T::newsave);
    type.method("WriteTextureToPlayerPrefs", &T::WriteTextureToPlayerPrefs);
}

void SaveManger::onCreate() {
    Store& store = engine().shared<Store>();
    // Counting on from the limited value also mends a bad one: a stored -5 counts as 0, and the
    // new slot is 1.
    store.set(slotCountKey, slotCount(store) + 1);
}

void SaveManger::save() {
    Store& store = engine().shared<Store>();
    const int slot = store.getInt(slotCountKey);
    for (const auto& part : parts) {
        // The object's name is half of the key: "rag" in slot 4 becomes "4rag". Renaming the
        // object would cut it off from pictures saved before.
        const std::string key = slotKey(slot, part->object().name);
        // A part without a sprite stores nothing, so `LoadTextur` later finds no picture and
        // leaves that part as it is.
        if (part->sprite) storePicture(store, key, *part->sprite.texture);
        store.set(slotKey(slot, "immortal"), immortal);
        store.set(slotKey(slot, "indexpowr"), powerindex);
        log().info("{}", key);
    }
    // Leaving the scene would lose the painting, so a failure ends here.
    if (!store.save()) return failed.raise();
    engine().loadScene(sceneAfterSaving);
}

void SaveManger::isimmortal() {
    // The store keeps this as a number, hence 1 or 0.
    immortal = _tog->isOn() ? 1 : 0;
}

void SaveManger::newsave() {
    // `front` may not be called on an empty list.
    if (parts.empty()) return;
    log().info("{}", slotKey(engine().shared<Store>().getInt(slotCountKey), parts.front()->object().name));
}

void SaveManger::WriteTextureToPlayerPrefs(const std::string& tag, const TexturePtr& tex) {
    if (!tex) return;
    Store& store = engine().shared<Store>();
    // The tag is the whole key, with no slot number put before it.
    storePicture(store, tag, *tex);
    if (!store.save()) failed.raise();
}

void sevepng::describe(Type<sevepng>& type) {
    type.field("sp", &sevepng::sp).field("exported", &sevepng::exported);
    type.method("seveskin", &sevepng::seveskin).method("seve", &sevepng::seve);
}

void sevepng::seveskin() {
    log().info("ffff");
    for (std::size_t i = 0; i < sp.size(); ++i) {
        // The index becomes the file's name, so the order of `sp` decides which texture is
        // "skin0". A failure returns before `exported` is raised.
        if (!seve(sp[i]->sprite.texture, "skin" + std::to_string(i))) return;
    }
    exported.raise();
}

bool sevepng::seve(const TexturePtr& sk, const std::string& n) {
    const std::string path = dataFolder(engine()) + "/Resources/seveimage/" + n + ".png";
    // A missing texture counts as a failure too, and the test comes first so that nothing is
    // encoded from null.
    const bool written = sk && writeFile(path, sk->encodePng());
    if (!written) log().error("Could not write {}", path);
    return written;
}

}  // namespace kb
