/*
 * Makes the engine that trials run in, steps it, and writes the files it reads.
 */
#include "stage.h"

#include "app/game.h"
#include "platform/core/files.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/registry.h"

namespace kb {

std::shared_ptr<Engine> makeGame(const std::string& folder, const std::string& assets) {
    return std::make_shared<Engine>(
        EngineOptions{.assetFolder = assets, .dataFolder = folder + "/data", .size = {480, 270}}, gameComponents());
}

void play(Engine& game, int frames) {
    // Passes the clock's fixed step, so a run does not depend on real time.
    for (int i = 0; i < frames; ++i) game.frame(game.clock.step);
}

void drawOnceIn(int times, Engine& game, Random& random) {
    // With `times` at 1 the draw can only be 0, so it is certain to happen.
    if (random.whole(0, times) == 0) game.graphics().screenshot();
}

void overwrite(const std::string& path, std::string_view bytes) {
    // Throwing keeps a trial from going on with an older file.
    if (!writeFile(path, bytes)) throw std::runtime_error("cannot write " + path);
}

}  // namespace kb
