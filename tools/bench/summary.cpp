/*
 * Times work in the processor time of the calling thread, and turns what the scenes leave behind
 * into the closing table. `timeEach` and `timeInTurn` put their medians into the benchmark's
 * counters; `ReportRuns` files those under scene and counter as runs end; `Finalize` looks them up
 * for each row. Scene and counter names are the only link between a scene and its rows, so they
 * must match exactly.
 */
#include "summary.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/core/thread_time.h"

namespace kb {

double percentile(std::vector<double> values, double share) {
    // Sorts its own copy, so callers keep their order. Of 100 values, a share of 0.5 picks index
    // 50, the 51st smallest. An empty list or a share of 1 makes `at` throw.
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size()) * share));
}

void timeEach(benchmark::State& state, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(state.max_iterations);
    while (state.KeepRunning()) {
        const double start = threadSeconds();
        work();
        times.push_back((threadSeconds() - start) * 1000);
    }
    state.counters["median"] = percentile(times, 0.5);
    state.counters["p99"] = percentile(times, 0.99);
    state.counters["worst"] = std::ranges::max(times);
}

void timeInTurn(benchmark::State& state, const std::vector<Turn>& turns, const std::function<void()>& prepare) {
    std::vector<std::vector<double>> times(turns.size());
    // Each round starts one turn later: with four turns, 0123, then 1230. Each is first equally
    // often only if the iterations are a multiple of the turns, as 100 is of 4.
    for (std::size_t first = 0; state.KeepRunning(); first = (first + 1) % turns.size()) {
        if (prepare) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        for (std::size_t next = 0; next < turns.size(); ++next) {
            const std::size_t i = (first + next) % turns.size();
            const Turn& turn = turns[i];
            // Counts towards the benchmark's own "time", but not towards the medians left here.
            if (turn.warm) turn.warm();
            for (int time = 0; time < turn.times; ++time) {
                const double start = threadSeconds();
                turn.work();
                times[i].push_back((threadSeconds() - start) * 1000);
            }
        }
    }
    for (std::size_t i = 0; i < turns.size(); ++i) state.counters[turns[i].name] = percentile(times[i], 0.5);
}

void Summary::addScene(const std::string& name, int iterations, const std::function<void(benchmark::State&)>& scene) {
    // The fixed unit is what makes "time" come out in milliseconds, like the other counters.
    benchmark::RegisterBenchmark(name.c_str(), scene)->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

void Summary::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates of repeated runs are passed over, or their means and deviations would mix
        // with the measured values.
        if (run.run_type != Run::RT_Iteration) continue;
        // The bare function name, without the suffix for iterations that the printed name carries,
        // so that it equals the name given to `addScene`.
        auto& figures = figures_[run.run_name.function_name];
        figures["time"].push_back(run.GetAdjustedCPUTime());
        for (const auto& [name, counter] : run.counters) figures[name].push_back(counter.value);
    }
}

void Summary::Finalize() {
    int width = 0;
    for (const Row& row : rows_) width = std::max(width, static_cast<int>(row.label.size()));
    std::printf("\n%-*s %10s %6s\n", width, "", "measured", "bar");
    for (const Row& row : rows_) {
        // A row without a divisor is divided by 1 and so shows the figure itself. Rows whose
        // scenes were filtered out are skipped.
        const std::optional<double> figure = valueOf(row.figure), over = row.over ? valueOf(*row.over) : 1;
        if (!figure || !over) continue;
        const double value = *figure / *over;
        std::printf("%-*s %10.2f", width, row.label.c_str(), value);
        // Compares the unrounded value: 2.004 against a bar of 2 prints as 2.00, yet is missed.
        if (row.bar) std::printf(" %6g  %s", *row.bar, value <= *row.bar ? "met" : "MISSED");
        std::printf("\n");
    }
    std::printf("* Which includes its calls to the game's contact filter and listener.\n");
}

std::optional<double> Summary::valueOf(const Figure& figure) const {
    if (!figures_.contains(figure.scene)) return std::nullopt;
    const auto& figures = figures_.at(figure.scene);
    // A scene that has not run is normal, but one that ran without this counter means a wrong name
    // in a row, so it ends the table with an error.
    if (!figures.contains(figure.counter)) throw std::runtime_error(figure.scene + " has no " + figure.counter);
    return percentile(figures.at(figure.counter), 0.5);
}

}  // namespace kb
