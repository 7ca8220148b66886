#pragma once

#include "platform/graphics/texture.h"

// How saved characters lie in the store. They are numbered from 1, and each key is a slot's number and a name.
namespace kb {

class Store;

constexpr const char* slotCountKey = "Rindex";

/// What that key holds, unless the store is too small to account for it.
int slotCount(const Store& store);

inline std::string slotKey(int slot, const std::string& name) {
    return std::to_string(slot) + name;
}

/// As PNG in Base64. It reaches the disk with the store's next `save`.
void storePicture(Store& store, const std::string& key, const Texture& picture);
/// Null unless the store holds a picture of that size under the key.
TexturePtr storedPicture(const Store& store, const std::string& key, Int2 size);

}  // namespace kb
