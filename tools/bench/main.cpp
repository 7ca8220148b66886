// Runs the scenes that the files of this folder register, and sums them up in a table.

#include <cstdio>
#include <iostream>
#include <map>

#include <benchmark/benchmark.h>

#include "summary.h"

namespace kb {
namespace {

std::vector<Row>& allRows() {
    static std::vector<Row> rows;
    return rows;
}

/// Prints each scene as usual, and at the end the rows whose scenes have run.
class Summary final : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string& arguments = run.run_name.args;
            auto& figures = figures_[run.run_name.function_name + (arguments.empty() ? "" : '/' + arguments)];
            figures["time"] = run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
        }
    }

    void Finalize() override {
        std::printf("\n%-68s %10s %8s\n", "", "measured", "bar");
        for (const Row& row : allRows()) {
            if (!figures_.contains(row.figure.scene) || (row.over && !figures_.contains(row.over->scene))) continue;
            const double value = valueOf(row.figure) / (row.over ? valueOf(*row.over) : 1);
            std::printf("%-68s %10.2f", row.label.c_str(), value);
            if (row.bar) std::printf(" %8g  %s", *row.bar, value <= *row.bar ? "met" : "MISSED");
            std::printf("\n");
        }
    }

private:
    double valueOf(const Figure& figure) const {
        const auto& figures = figures_.at(figure.scene);
        if (!figures.contains(figure.counter)) throw std::runtime_error(figure.scene + " has no " + figure.counter);
        return figures.at(figure.counter);
    }

    std::map<std::string, std::map<std::string, double>> figures_;  ///< By scene, then by counter.
};

}  // namespace

bool addRows(std::initializer_list<Row> rows) {
    allRows().insert(allRows().end(), rows);
    return true;
}

}  // namespace kb

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        kb::Summary summary;
        return benchmark::RunSpecifiedBenchmarks(&summary) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
