#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace kb {

/// The running components of one class, in the order they began to run. Each has a flag `enrolled_` for it.
template <class T>
class Roster {
public:
    void add(T& member) {
        if (!std::exchange(member.enrolled_, true)) members_.emplace_back(&member);
    }

    /// Calls `update` on all, also on those added meanwhile, and drops those that have stopped running.
    void update() {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            T* member = members_[i].get();
            if (!member) continue;
            if (member->running()) {
                member->scene().guard(*member, [member] { member->update(); });
            } else {
                member->enrolled_ = false;
                members_[i] = nullptr;
            }
        }
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
    }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace kb
