// Runs the scenes of this folder, and sums them up in a table.

#include <cstdlib>
#include <iostream>

#include "scenes.h"
#include "summary.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    kb::Summary summary;
    // These two need a process in which no graphics driver has been loaded yet.
    kb::addMemoryScenes(summary);
    kb::addStartScenes(summary);
    kb::addCrowdScenes(summary);
    kb::addDamageScenes(summary);
    try {
        return benchmark::RunSpecifiedBenchmarks(&summary) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
