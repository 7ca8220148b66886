/*
 * Counts what happened by name and prints the totals as rows of title, count and name, separated
 * by tabs.
 */
#include "record.h"

#include <iostream>

namespace kb {

void Record::addFault(const std::string& text) {
    // A new text starts at zero, so only its first occurrence is printed. Later ones just raise
    // the count, even if the fault recurs in every frame.
    if (faults[text]++ == 0) std::cerr << "At frame " << frames << ": " << text << '\n';
}

void Record::print(std::ostream& out, bool everything) const {
    const auto list = [&](const char* title, const Counts& counts) {
        for (const auto& [name, count] : counts) out << title << '\t' << count << '\t' << name << '\n';
    };
    out << frames << " frames, " << steps << " physics steps, " << pictures << " pictures, up to " << mostBodies
        << " bodies; different ones: " << controls.size() << " controls, " << entries.size() << " menu entries, "
        << exhibits.size() << " exhibits, " << components.size() << " components\n";
    list("frames", scenes);
    list("visits", visits);
    list("gesture", gestures);
    if (everything) {
        list("control", controls);
        list("entry", entries);
        list("exhibit", exhibits);
        // Components are kept as a set without counts. The fixed 1 gives these rows the same three
        // columns as the others.
        for (const std::string& name : components) out << "component\t1\t" << name << '\n';
    }
    list("missing", missingReferences);
    list("FAULT", faults);
}

}  // namespace kb
