#include "skins/slots.h"

#include "platform/storage/base64.h"
#include "platform/storage/store.h"

namespace kb {

int slotCount(const Store& store) {
    constexpr int mostEmptySlots = 1000;
    return std::clamp(store.getInt(slotCountKey), 0, static_cast<int>(store.entries().size()) + mostEmptySlots);
}

void WriteTextureToPlayerPrefs(Store& store, const std::string& tag, const Texture& tex) {
    store.set(tag, encodeBase64(tex.encodePng()));
}

TexturePtr ReadTextureFromPlayerPrefs(const Store& store, const std::string& tag, int w, int h) {
    const std::optional<std::string> png = decodeBase64(store.getString(tag));
    const TexturePtr texture = png ? Texture::decodePng(*png) : nullptr;
    return texture && texture->width() == w && texture->height() == h ? texture : nullptr;
}

}  // namespace kb
