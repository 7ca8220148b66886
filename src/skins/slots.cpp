/*
 * Counts the saved characters in a store and turns their pictures into text and back.
 */
#include "skins/slots.h"

#include "platform/storage/base64.h"
#include "platform/storage/store.h"

namespace kb {

int slotCount(const Store& store) {
    constexpr int mostEmptySlots = 1000;
    // With 20 entries, a count of 5000000 becomes 1020, and -3 becomes 0.
    return std::clamp(store.getInt(slotCountKey), 0, static_cast<int>(store.entries().size()) + mostEmptySlots);
}

void storePicture(Store& store, const std::string& key, const Texture& picture) {
    store.set(key, encodeBase64(picture.encodePng()));
}

TexturePtr storedPicture(const Store& store, const std::string& key, Int2 size) {
    // Text that cannot be decoded ends as null, just as a wrong size does.
    const std::optional<std::string> png = decodeBase64(store.getString(key));
    const TexturePtr texture = png ? Texture::decodePng(*png) : nullptr;
    return texture && texture->width() == size.x && texture->height() == size.y ? texture : nullptr;
}

}  // namespace kb
