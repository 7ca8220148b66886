#pragma once

#include <optional>
#include <string>

namespace kb {

/// Something that a scene measured: one of its counters, or its "time" for one iteration in milliseconds.
struct Figure {
    std::string scene;  ///< The function's name, followed by "/argument" if it takes one.
    std::string counter = "time";
};

/// A line of the table that ends a run. Times differ from machine to machine, so bars are set on ratios and counts.
struct Row {
    std::string label;
    Figure figure;
    std::optional<Figure> over;  ///< What to divide it by.
    std::optional<double> bar;   ///< The most that it should come to.
};

/// Returns true, so that a file can add its rows as it registers its scenes: by initialising a constant.
bool addRows(std::initializer_list<Row> rows);

}  // namespace kb
