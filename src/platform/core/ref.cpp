#include "platform/core/ref.h"

#include <memory>
#include <vector>

namespace kb {
namespace {

/// Hands out lives from blocks of many, so that those of entities made together share cache lines: a crowd's handlers
/// follow many references each step, and each would otherwise reach a line of its own. Freed lives are used again
/// first.
class Lives {
public:
    detail::Life* make(Entity* entity) {
        if (free_.empty()) grow();
        detail::Life* life = free_.back();
        free_.pop_back();
        *life = {entity, 1};
        return life;
    }

    void release(detail::Life* life) { free_.push_back(life); }

private:
    static constexpr std::size_t perBlock = chunkSize / sizeof(detail::Life);

    // From the chunks on huge pages, which are never given back, as lives are not.
    void grow() {
        auto* block = static_cast<detail::Life*>(takeChunk());
        std::uninitialized_value_construct_n(block, perBlock);
        free_.reserve(++blocks_ * perBlock);  // So that a release never allocates.
        // Backwards, so that they are handed out in order of place.
        for (std::size_t i = perBlock; i-- > 0;) free_.push_back(block + i);
    }

    std::size_t blocks_ = 0;
    std::vector<detail::Life*> free_;
};

/// Never destroyed: entities that outlive the others at exit still let go of their lives.
Lives& lives() {
    static Lives& all = *new Lives;
    return all;
}

}  // namespace

void throwMissing(const char* what) {
    throw MissingReference{what};
}

void detail::release(Life* life) noexcept {
    lives().release(life);
}

Entity::Entity() : life_(lives().make(this)) {}

Entity::~Entity() {
    life_->entity = nullptr;
    if (--life_->holders == 0) detail::release(life_);
}

}  // namespace kb
