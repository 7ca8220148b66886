#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kb {

/// A set with constant-time entry and exit. Each member keeps its own place in `slot`, -1 while it is outside. The
/// order depends only on the order of the calls.
template <class T, int T::*slot>
class Roster {
public:
    void add(T& member) {
        if (member.*slot >= 0) return;
        member.*slot = size();
        members_.push_back(&member);
    }

    void remove(T& member) {
        if (member.*slot < 0) return;
        members_[member.*slot] = members_.back();
        members_.back()->*slot = member.*slot;
        members_.pop_back();
        member.*slot = -1;
    }

    /// Visits and dismisses every member. The visit must not change this roster.
    template <class Visit>
    void drain(Visit&& visit) {
        for (T* member : members_) {
            member->*slot = -1;
            visit(*member);
        }
        members_.clear();
    }

    /// Visits every member, and meanwhile lets `far` ask the processor for what the visit of the member 8 ahead will
    /// read first, and `near` for what that leads to, 4 ahead: a large crowd does not fit its cache. GCC drops a call
    /// that only reads and prefetches, as one without effect, unless it is inlined, so make such lambdas
    /// `__attribute__((always_inline))`.
    template <class Visit, class Far, class Near>
    void sweep(Visit&& visit, Far&& far, Near&& near) const {
        constexpr int lead = 4;
        for (int i = 0; i < size(); ++i) {
            if (i + 2 * lead < size()) far(*members_[i + 2 * lead]);
            if (i + lead < size()) near(*members_[i + lead]);
            visit(*members_[i]);
        }
    }

    /// The same with only the stage 4 ahead.
    template <class Visit, class Ahead>
    void sweep(Visit&& visit, Ahead&& ahead) const {
        sweep(visit, askNothing, ahead);
    }

    /// Visits every member.
    template <class Visit>
    void sweep(Visit&& visit) const {
        sweep(visit, askNothing, askNothing);
    }

    int size() const { return static_cast<int>(members_.size()); }
    bool empty() const { return members_.empty(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    static constexpr auto askNothing = [](const T&) {};

    std::vector<T*> members_;
};

}  // namespace kb
