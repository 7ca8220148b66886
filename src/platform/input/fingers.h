#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/input/input.h"

namespace kb {

/// Turns the strokes that the system reports, at any rate, into touches that take one step a frame.
class Fingers {
public:
    /// What the system calls a finger.
    struct Source {
        std::int64_t device, finger;

        bool operator==(const Source&) const = default;
    };

    void report(Source source, Input::Stroke stroke, Vec2 position);
    /// Cancels every touch reported so far.
    void cancelAll();

    /// Moves on to the next frame.
    void advance();
    /// Adds this frame's touches to the list.
    void list(std::vector<Touch>& touches) const;
    /// No finger is down, ending or waiting to land.
    bool idle() const;

private:
    struct Report {
        Source source;
        std::optional<Input::Stroke> stroke;  ///< None cancels all.
        Vec2 position;
    };
    struct Finger {
        Source source;
        Touch touch;
        Vec2 latest;                         ///< Where it was last reported.
        std::optional<Touch::Phase> ending;  ///< Set once it is lifted or cancelled.
    };

    /// These two return false when the report has to wait for another frame.
    bool take(const Report& report);
    bool land(const Report& report);

    std::deque<Report> reports_;
    std::vector<Finger> fingers_;  ///< In order of id.
};

}  // namespace kb
