/*
 * Gives a test real content files on disk for as long as the object lives, and removes them with
 * it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/files.h"
#include "platform/engine.h"

namespace kb {

/// A temporary folder of content files, with settings that name one scene, "First".
class AssetFolder {
public:
    using Files = std::map<std::string, std::string>;

    explicit AssetFolder(Files files) : path_((std::filesystem::temp_directory_path() / "assets-XXXXXX").string()) {
        // mkdtemp replaces the X's inside path_ itself, so from here on it names the real folder.
        if (!mkdtemp(path_.data())) throw std::runtime_error("no temporary folder");
        // Settings passed by the caller win, since try_emplace leaves an existing entry alone.
        files.try_emplace("settings.yaml", "{scenes: [First], layers: [default, ignore_rays, items]}");
        for (const auto& [name, text] : files) {
            if (!writeFile(path_ + '/' + name, text)) throw std::runtime_error("cannot write " + name);
        }
    }
    // A copy would delete the folder under the first owner.
    AssetFolder(const AssetFolder&) = delete;
    ~AssetFolder() { std::filesystem::remove_all(path_); }

    EngineOptions options() const { return {.assetFolder = path_}; }

private:
    std::string path_;
};

}  // namespace kb
