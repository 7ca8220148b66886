// Feeds the game spoilt files. It may refuse them, but never crash or hang. See docs/robustness.md.

#include <sys/wait.h>

#include <chrono>
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/core/files.h"
#include "platform/core/value.h"
#include "shared/temporary_folder.h"
#include "shared/watchdog.h"
#include "subjects.h"

namespace {

enum class Outcome { Accepted, Refused, Failed };

// Must differ from EXIT_SUCCESS and EXIT_FAILURE, since the exit status is all that tells the
// parent a refusal from a crash.
constexpr int refusedStatus = 77;
constexpr int longestTrial = 30;  // Seconds.

/// Runs the trial in a child process, which writes to the transcript.
Outcome attempt(const kb::Trial& trial, std::uint64_t seed, const std::string& transcript) {
    // Text still buffered at the fork would be copied into the child and could be written twice.
    std::cout.flush();
    if (fork() == 0) {
        // Opening with "w" empties the file, so it holds the words of the latest trial alone.
        if (!std::freopen(transcript.c_str(), "w", stdout)) std::abort();
        dup2(STDOUT_FILENO, STDERR_FILENO);
        // Set after the fork, so that it watches over this trial and not over the whole run.
        kb::abortIfBusyFor(longestTrial);
        try {
            kb::Random random(seed);
            // Returning normally means that the spoilt file was accepted. A `ContentError` is the
            // proper way to refuse one; other exceptions count as failures.
            trial(random);
        } catch (const kb::ContentError& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(refusedStatus);
        } catch (const std::exception& error) {
            std::cerr << "Thrown: " << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
        // Each path of the child ends in `_Exit` or a crash. Returning would let it carry on with
        // the parent's loop, and a plain `exit` would run exit handlers inherited from the parent.
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A child killed by a signal, as by `abort` or a bad memory access, has not exited and so has
    // failed. A fork that fails ends here too, as there is then no child to wait for.
    if (wait(&status) < 0 || !WIFEXITED(status)) return Outcome::Failed;
    if (WEXITSTATUS(status) == refusedStatus) return Outcome::Refused;
    return WEXITSTATUS(status) == EXIT_SUCCESS ? Outcome::Accepted : Outcome::Failed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, kb::Trial (*)(const std::string&)> subjects{
        {"trees", kb::treeTrial}, {"fields", kb::fieldTrial}, {"svg", kb::svgTrial},
        {"png", kb::pngTrial},    {"wav", kb::soundTrial},    {"skins", kb::skinTrial}};
    std::string subject;
    std::uint64_t firstSeed = 0, trials = UINT64_MAX;
    int seconds = 180;
    bool verbose = false;

    CLI::App app("Feeds Knockabout spoilt files, and exits with 1 if it crashes or hangs.");
    app.add_option("SUBJECT", subject, "What to spoil")->required()->check(CLI::IsMember(subjects));
    app.add_option("--seed", firstSeed, "Of the first trial; the others count on (0)")->option_text("N");
    app.add_option("--trials", trials, "Stop after so many")->option_text("N");
    app.add_option("--seconds", seconds, "Stop after so long (180)")->option_text("N");
    app.add_flag("--verbose", verbose, "Print what every trial says, not only those that fail");
    CLI11_PARSE(app, argc, argv);

    const kb::TemporaryFolder folder;
    const std::string transcript = folder.path + "/transcript";
    // Made once, in the parent. Each child works on its own copy of the memory, so what one trial
    // changes there does not reach the next; files in the folder are shared.
    const kb::Trial trial = subjects.at(subject)(folder.path);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::map<Outcome, int> counts;
    std::uint64_t seed = firstSeed;
    // `--seed 40 --trials 3` runs seeds 40, 41 and 42. The clock is read only between trials, so
    // the last may run past the end.
    for (; seed - firstSeed < trials && std::chrono::steady_clock::now() < end; ++seed) {
        const Outcome outcome = attempt(trial, seed, transcript);
        ++counts[outcome];
        if (outcome != Outcome::Failed && !verbose) continue;
        // The seed is enough to repeat a trial: pass it as `--seed` with `--trials 1`.
        std::cout << (outcome == Outcome::Failed ? "FAILED" : "Passed") << " with seed " << seed << ": "
                  << kb::readFile(transcript).value_or("") << '\n';
    }
    std::cout << subject << ": " << seed - firstSeed << " trials, " << counts[Outcome::Accepted] << " accepted, "
              << counts[Outcome::Refused] << " refused, " << counts[Outcome::Failed] << " failed\n";
    // Refusals do not count against the game.
    return counts[Outcome::Failed] == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
