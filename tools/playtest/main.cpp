// Runs the real game without a window, under the control of a Lua script. See docs/playtest.md.

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/audio/audio.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "script.h"
#include "shared/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs one script against one engine and reports by the exit code. After main has read the
// options, play builds the engine, the player and the script in turn, each working on the one
// before, so they are destroyed in reverse. The first scene is loaded and has run a frame before
// the script starts. A std::exception from any of this, a script's error included, ends in main as
// a message and a failing exit code.
void play(kb::EngineOptions options, const std::string& scriptPath) {
    // Declared before the engine, so that the folder is removed after the engine has gone. It
    // stays unset if --data names a folder, which is then kept.
    std::optional<kb::TemporaryFolder> data;
    if (options.dataFolder.empty()) options.dataFolder = data.emplace().path;

    kb::Engine engine(std::move(options), kb::gameComponents());
    engine.log.recording = true;
    engine.audio().recording = true;
    kb::Player player(engine);
    if (!engine.loadScene(0)) throw std::runtime_error("there is no first scene");
    player.frames(1);

    kb::Script script(player);
    script.addLibraryFolder(kb::defaultAssetFolder() + "/../tests/play/lib");
    // Added last and so searched first. The path is made absolute because a bare "a.lua" has an
    // empty parent, which would give the pattern "/?.lua".
    script.addLibraryFolder(fs::absolute(scriptPath).parent_path());
    script.run(scriptPath);

    engine.quit();
    player.frames(1);
}

}  // namespace

int main(int argc, char** argv) {
    kb::EngineOptions options;
    std::string script;
    std::pair<int, int> size{options.size.x, options.size.y};

    CLI::App app("Plays Knockabout without a window, as a Lua script says.");
    app.add_option("SCRIPT", script, "The Lua file to run")->required();
    app.add_option("--seed", options.seed, "Seed of the random numbers (0)")->option_text("N");
    app.add_option("--size", size, "Of the screen, in pixels (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192))
        ->option_text("WxH");
    app.add_option("--data", options.dataFolder, "Folder of saved data (a fresh temporary one)")->option_text("DIR");
    app.add_option("--assets", options.assetFolder, "Folder of content (the game's)")->option_text("DIR");
    app.add_flag("--verbose", options.verbose, "Print the log's info lines too");
    // Returns from main by itself on a wrong option or --help.
    CLI11_PARSE(app, argc, argv);
    options.size = {size.first, size.second};

    try {
        play(std::move(options), script);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
