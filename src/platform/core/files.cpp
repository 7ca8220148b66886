/*
 * Reads, writes and lists files through SDL and the standard filesystem library, and finds the
 * folders for assets and for the player's data. Reading and writing report failure by their return
 * values.
 */
#include "platform/core/files.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace kb {
namespace {

namespace fs = std::filesystem;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

// Takes over a string that SDL allocated: the result is copied before the owner frees it. Null
// gives the current folder.
std::string adoptPath(char* path) {
    const SdlMemory<char> owned(path, SDL_free);
    return path ? path : "./";
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    std::size_t size = 0;
    const SdlMemory<void> bytes(SDL_LoadFile(path.c_str(), &size), SDL_free);
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes.get()), size);
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return false;
    const bool whole = SDL_RWwrite(file, bytes.data(), 1, bytes.size()) == bytes.size();
    // Closing comes first, so it happens even after a short write. It can fail too, when buffered
    // bytes do not reach the disk.
    return SDL_RWclose(file) == 0 && whole;
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view ending) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().string().ends_with(ending)) paths.push_back(entry.path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string defaultAssetFolder() {
    // From /a/b/ this tries /a/b/, /a/b and /a, then ends at the root, which has no relative path.
    for (fs::path folder = adoptPath(SDL_GetBasePath()); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fileExists((folder / "assets/settings.yaml").string())) return (folder / "assets").string();
    }
    return "assets";
}

std::string defaultDataFolder() {
    return adoptPath(SDL_GetPrefPath("", "Knockabout"));
}

}  // namespace kb
