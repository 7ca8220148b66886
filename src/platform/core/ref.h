#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

#include "platform/core/blocks.h"

namespace kb {

class Entity;

/// Thrown by using a `Ref` that is none. The engine catches it round every handler, so it ends just that handler.
struct MissingReference {
    const char* what;
};

[[noreturn]] void throwMissing(const char* what);

namespace detail {
/// Outlives its entity for as long as anything refers to it. Not shared between threads.
struct Life {
    Entity* entity;
    int holders;
};
void release(Life* life) noexcept;
}  // namespace detail

/// What a `Ref` can refer to: an object or a component. Made and destroyed on the game's thread only.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// While a tree is being copied, this entity's counterpart in the copy; otherwise null.
    Entity* twin() const { return twin_; }

    static void* operator new(std::size_t size) { return takeBlock(size); }
    static void operator delete(void* entity, std::size_t size) noexcept { returnBlock(entity, size); }

protected:
    Entity();

private:
    template <class>
    friend class Ref;
    friend class Scene;

    detail::Life* life_;
    mutable Entity* twin_ = nullptr;
};

/// A reference that reads as none once its target is destroyed. Test it where absence is normal; where it is not,
/// just use it: using none ends the running handler quietly.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target ? target->Entity::life_ : nullptr) {}
    Ref(const Ref& other) : Ref(other.life_) {}
    Ref(Ref&& other) noexcept : life_(std::exchange(other.life_, nullptr)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.life_) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(life_, other.life_);
        return *this;
    }

    ~Ref() {
        if (life_ && --life_->holders == 0) detail::release(life_);
    }

    explicit operator bool() const { return entity() != nullptr; }
    T* get() const { return static_cast<T*>(entity()); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!entity()) throwMissing(typeid(T).name());
        return get();
    }

    Entity* entity() const { return life_ ? life_->entity : nullptr; }
    /// Asks the processor to fetch what `entity` reads.
    [[gnu::always_inline]] void prefetch() const { __builtin_prefetch(life_); }
    bool operator==(const Ref& other) const { return entity() == other.entity(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class>
    friend class Ref;

    explicit Ref(detail::Life* life) : life_(life) {
        if (life_) ++life_->holders;
    }

    detail::Life* life_ = nullptr;
};

}  // namespace kb
