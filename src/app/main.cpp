/*
 * Reads the command line into the engine's options, builds the engine with the game's components,
 * loads scene 0 and runs until the engine returns. A first scene that does not load, or a standard
 * exception, ends in a failure code.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/scene/registry.h"

int main(int argc, char** argv) {
    // These are the defaults that the flags overwrite in place: the random seed stands unless
    // --seed is given.
    kb::EngineOptions options{
        .seed = std::random_device()(), .window = true, .sound = kb::EngineOptions::Sound::Device};

    CLI::App app("Knockabout, a physics sandbox for fingers or a mouse.");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--verbose", options.verbose, "Print the log's info lines too");
    app.add_option("--data", options.dataFolder, "Keep saved characters and settings here")->option_text("DIR");
    app.add_option("--seed", options.seed, "Seed of the random numbers")->option_text("N");
    // The macro returns from main by itself on a bad argument or on --help, before any engine
    // exists.
    CLI11_PARSE(app, argc, argv);

    try {
        kb::Engine engine(std::move(options), kb::gameComponents());
        // The seed is read from the engine because the local options have been moved from.
        engine.log.info("Seed {}", std::to_string(engine.options.seed));
        if (!engine.loadScene(0)) return EXIT_FAILURE;
        engine.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "knockabout: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
