#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>

namespace kb {

/// What the monkey has done and found so far. It outlasts a restart of the game.
struct Record {
    using Counts = std::map<std::string, int>;

    int frames = 0, steps = 0, pictures = 0, mostBodies = 0;
    Counts gestures;
    Counts scenes;    ///< Frames in each.
    Counts visits;    ///< Loads of each.
    Counts controls;  ///< Presses, by path.
    Counts entries, exhibits;
    std::set<std::string> components;  ///< Those that have been in a scene.
    std::set<std::string> exits;       ///< Controls that have left the scene or quit, by path.
    std::set<std::string> starters;    ///< Controls that have brought time back to its full speed.
    Counts missingReferences, faults;

    /// Prints it too, the first time.
    void addFault(const std::string& text);
    /// With `everything`, also each control, entry, exhibit and component by name.
    void print(std::ostream& out, bool everything) const;
};

}  // namespace kb
