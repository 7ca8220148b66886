#pragma once

#include <memory>

#include "platform/engine.h"

namespace kb {

/// A game with a small screen that keeps its data in the folder. Without `assets` it has the real content.
std::shared_ptr<Engine> makeGame(const std::string& folder, const std::string& assets = "");
/// Runs so many frames and draws the last.
void show(Engine& game, int frames);
void overwrite(const std::string& path, std::string_view bytes);

}  // namespace kb
