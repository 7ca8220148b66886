#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kb {

/// Keeps the routines and timed calls that are waiting, and resumes them in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    /// Repeats when the interval is above 0.
    void schedule(Component& owner, std::string_view method, float delay, float interval);
    void cancel(const Component& owner, std::string_view method);

    void resume(Wait::Kind kind);
    void makeDueCalls();
    void clear();

private:
    struct Task {
        Routine routine;
        Ref<Component> owner;  ///< None once it has been stopped.
        std::uint32_t epoch;
        RoutineId id;
        Wait::Kind kind = Wait::Kind::Time;
        float due = 0;
        std::uint64_t waitingSince = 0;  ///< The count of steps if it waits for one, else of frames.

        bool over() const;
    };
    struct TimedCall {
        Ref<Component> owner;
        std::string method;
        float due, interval;
    };

    void advance(std::size_t index);

    const Clock& clock_;
    std::vector<Task> tasks_;
    std::vector<TimedCall> calls_;
    std::uint64_t lastId_ = 0;
};

}  // namespace kb
