// Lets a monkey play the real game without a window, and says what it did and what broke. See docs/robustness.md.

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "monkey.h"
#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "shared/temporary_folder.h"

int main(int argc, char** argv) {
    kb::Monkey::Options options;
    std::uint64_t seed = 0;
    bool everything = false;

    CLI::App app("Plays Knockabout at random, and exits with 1 if something breaks.");
    app.add_option("--seed", seed, "The same seed gives the same run (0)")->option_text("N");
    app.add_option("--frames", options.frames, "Play at least so many (10000)")->option_text("N");
    app.add_option("--stay", options.stay, "Try to leave a sandbox within so many frames (4000)")->option_text("N");
    app.add_option("--scene", options.scene, "Keep putting it back in that scene")->option_text("NAME");
    app.add_option("--pictures", options.pictureFolder, "Keep the screenshots")->option_text("DIR");
    app.add_flag("--trace", options.trace, "Print each gesture before it is made");
    app.add_flag("--list", everything, "List every control, entry, exhibit and component that was reached");
    // On a bad option or a request for help, this macro returns from main itself.
    CLI11_PARSE(app, argc, argv);

    // The folder, the random numbers and the record live outside the loop, so a restarted game
    // finds its saved data, the monkey goes on with new choices and the frames keep adding up.
    const kb::TemporaryFolder data;
    kb::Random random(seed);
    kb::Record record;
    try {
        // When the monkey finds the way to quit, the game starts again with what it has saved.
        for (std::uint64_t start = 0; record.frames < options.frames; ++start) {
            // Each start gets its own engine seed, yet a repeated run gets the same ones: with
            // seed 7 the first start uses 7 and the second 8.
            kb::Engine engine({.dataFolder = data.path, .seed = seed + start}, kb::gameComponents());
            engine.log.recording = true;
            if (!(options.scene.empty() ? engine.loadScene(0) : engine.loadScene(options.scene))) return EXIT_FAILURE;
            kb::Monkey(engine, random, record, options).play();
        }
    } catch (const std::exception& error) {
        // An exception ends the run, but as a fault, so the record is still printed and the exit
        // code says failure.
        record.addFault(std::string("thrown: ") + error.what());
    }
    std::cout << "Seed " << seed << ": ";
    record.print(std::cout, everything);
    return record.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
