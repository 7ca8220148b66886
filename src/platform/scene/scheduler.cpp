/*
 * Runs routines and delayed method calls by the game clock. start takes a routine to its first
 * wait at once; resume, called with one kind of wait, then continues those that are due, and
 * makeDueCalls does the same for calls. Stopping only clears an entry's owner, and such entries
 * leave the lists in sweeps after the loops, so positions stay valid while handlers run.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/scene.h"
#include "platform/scene/type_info.h"

namespace kb {

bool Scheduler::Task::over() const {
    return !owner || owner->routineEpoch_ != epoch;
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().active()) return RoutineId::None;
    const RoutineId id{++lastId_};
    tasks_.push_back({std::move(routine), &owner, owner.routineEpoch_, id});
    advance(tasks_.size() - 1);
    return id;
}

void Scheduler::stop(RoutineId id) {
    const auto task = std::ranges::find(tasks_, id, &Task::id);
    if (task != tasks_.end()) task->owner = nullptr;
}

// The routine may start others, so no reference into the list is held while it runs.
void Scheduler::advance(std::size_t index) {
    const Routine::Handle handle = tasks_[index].routine.handle_;
    const Component& owner = *tasks_[index].owner;
    bool waiting = false;
    owner.scene().guard(owner, [&] {
        handle.resume();
        waiting = !handle.done();
    });

    Task& task = tasks_[index];
    // Besides a finished routine, this ends one in which guard has caught a missing reference.
    if (!waiting) {
        task.owner = nullptr;
        return;
    }
    const Wait wait = handle.promise().wait;
    task.kind = wait.kind;
    task.due = clock_.time + wait.seconds;
    task.waitingSince = wait.kind == Wait::Kind::Step ? clock_.steps : clock_.frame;
}

void Scheduler::resume(Wait::Kind kind) {
    // What is started during the pass has already run to its first wait and gets no second turn.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Task& task = tasks_[i];
        if (task.kind != kind) continue;
        // A routine that awaits nextFrame in frame 10 is due at once by time, so the frame count
        // holds it until frame 11.
        if (kind == Wait::Kind::Time && (clock_.time < task.due || clock_.frame == task.waitingSince)) continue;
        if (kind == Wait::Kind::Step && clock_.steps == task.waitingSince) continue;
        if (!task.over()) advance(i);
    }
    if (kind == Wait::Kind::EndOfFrame) std::erase_if(tasks_, [](const Task& task) { return task.over(); });
}

void Scheduler::schedule(Component& owner, std::string_view method, float delay, float interval) {
    if (!owner.typeInfo().method(method)) throwMissing("a described method to call");
    calls_.push_back({&owner, std::string(method), clock_.time + delay, interval});
}

void Scheduler::cancel(const Component& owner, std::string_view method) {
    for (TimedCall& call : calls_) {
        if (call.owner == &owner && call.method == method) call.owner = nullptr;
    }
}

void Scheduler::makeDueCalls() {
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!calls_[i].owner || clock_.time < calls_[i].due) continue;
        // A copy, because the method may schedule more and move the list. The next due time counts
        // from the last one, not from the clock: due 1.0 with interval 0.5 becomes 1.5 even if the
        // time is already 1.2.
        const TimedCall call = calls_[i];
        calls_[i].due += call.interval;
        if (call.interval <= 0) calls_[i].owner = nullptr;

        Component& owner = *call.owner;
        owner.scene().guard(owner, [&] { owner.typeInfo().call(owner, call.method); });
    }
    std::erase_if(calls_, [](const TimedCall& call) { return !call.owner; });
}

// Destroys the coroutine frames, so no routine may be running.
void Scheduler::clear() {
    tasks_.clear();
    calls_.clear();
}

}  // namespace kb
