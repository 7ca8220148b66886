#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Replaces the file, making its folder first. Returns whether every byte was written.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view bytes);
bool fileExists(const std::string& path);
/// The paths of all files with that ending at any depth under the folder, sorted.
std::vector<std::string> listFiles(const std::string& folder, std::string_view ending);

/// The folder "assets" nearest above the executable.
std::string defaultAssetFolder();
/// Where the system wants the player's data kept.
std::string defaultDataFolder();

}  // namespace kb
