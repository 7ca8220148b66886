#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace kb {

/// A member whose type is declared elsewhere, kept inside its owner rather than in a heap block of its own: reaching it
/// costs no extra load, and it shares the owner's cache lines. Make and destroy the owner where `T` is complete; a
/// `T` larger than `size` fails to compile there.
template <class T, std::size_t size, std::size_t align = alignof(std::max_align_t)>
class InPlace {
public:
    template <class... Args>
    explicit InPlace(Args&&... args) {
        static_assert(sizeof(T) <= size && alignof(T) <= align, "InPlace needs room for its member");
        ::new (bytes_) T(std::forward<Args>(args)...);
    }
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;
    ~InPlace() { get().~T(); }

    T& get() const { return *std::launder(reinterpret_cast<T*>(bytes_)); }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }

private:
    alignas(align) mutable std::byte bytes_[size];
};

}  // namespace kb
