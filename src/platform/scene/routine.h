#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace kb {

/// What a routine waits for with `co_await`.
struct Wait {
    enum class Kind { Time, Step, EndOfFrame };
    Kind kind = Kind::Time;
    float seconds = 0;
};

/// Game time; never less than until the next frame.
constexpr Wait seconds(float duration) {
    return {Wait::Kind::Time, duration};
}
constexpr Wait nextFrame() {
    return seconds(0);
}
/// Until the next physics step and its contacts are over.
constexpr Wait nextStep() {
    return {Wait::Kind::Step};
}
/// Until this frame has been drawn.
constexpr Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A timed routine: a coroutine that a component starts with `run`. Give it its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started routine, to stop it.
enum class RoutineId : std::uint64_t { None };

}  // namespace kb
