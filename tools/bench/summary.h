#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace kb {

/// Something that a scene measured: one of its counters, or the processor "time" of one iteration in milliseconds.
struct Figure {
    std::string scene;
    std::string counter = "time";
};

/// A line of the table that ends a run. Times differ from machine to machine, so bars are set on ratios and counts.
struct Row {
    std::string label;
    Figure figure;
    std::optional<Figure> over;  ///< What to divide it by.
    std::optional<double> bar;   ///< The most that it should come to.
};

/// Prints each scene as it runs, and at the end the rows whose scenes have run.
class Summary final : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_None) {}

    /// Scenes run in the order they are added, each for so many iterations.
    static void addScene(const std::string& name, int iterations, const std::function<void(benchmark::State&)>& scene);
    void addRow(Row row) { rows_.push_back(std::move(row)); }

private:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    /// The median, if the scene was repeated; none if it has not run.
    std::optional<double> valueOf(const Figure& figure) const;

    std::vector<Row> rows_;
    std::map<std::string, std::map<std::string, std::vector<double>>> figures_;  ///< By scene, then by counter.
};

/// The value that so large a share of the values stays below.
double percentile(std::vector<double> values, double share);

/// Times the work once for each of the benchmark's iterations, in this thread's processor time. Leaves the counters
/// "median", "p99" and "worst", in milliseconds.
void timeEach(benchmark::State& state, const std::function<void()>& work);
/// A piece of work that `timeInTurn` times.
struct Turn {
    std::string name;
    std::function<void()> work;
    int times = 1;                    ///< Timed, one after another, in each of its turns.
    std::function<void()> warm = {};  ///< Untimed, at the start of each turn, so that the turn finds its data at hand.
};

/// Times several pieces of work in turn, each as often and each first as often, after `prepare`, which is not timed:
/// what else the machine does meanwhile, and what one leaves in the cache, fall on all of them alike. Leaves the median
/// of each under its name, in milliseconds.
void timeInTurn(benchmark::State& state, const std::vector<Turn>& turns, const std::function<void()>& prepare = {});

}  // namespace kb
