#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kb {

/// A fresh folder that goes with all it holds.
struct TemporaryFolder {
    std::string path = std::filesystem::temp_directory_path() / "knockabout-XXXXXX";

    TemporaryFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the folder " + path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace kb
