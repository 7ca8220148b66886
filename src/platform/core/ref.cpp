#include "platform/core/ref.h"

namespace kb {

void throwMissing(const char* what) {
    throw MissingReference{what};
}

void detail::release(Life* life) noexcept {
    delete life;
}

Entity::Entity() : life_(new detail::Life{this, 1}) {}

Entity::~Entity() {
    life_->entity = nullptr;
    if (--life_->holders == 0) detail::release(life_);
}

}  // namespace kb
