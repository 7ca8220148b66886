#pragma once

#include <memory>

#include "platform/engine.h"

namespace kb {

/// A game with a small screen that keeps its data in the folder. Without `assets` it has the real content.
std::shared_ptr<Engine> makeGame(const std::string& folder, const std::string& assets = "");
/// Runs so many frames.
void play(Engine& game, int frames);
/// Draws a frame, but only once in so many times, since starting the graphics driver takes longer than all the rest.
void drawOnceIn(int times, Engine& game, Random& random);
void overwrite(const std::string& path, std::string_view bytes);

}  // namespace kb
