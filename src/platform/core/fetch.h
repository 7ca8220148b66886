#pragma once

#include <cstddef>

namespace kb {

/// Asks the processor for every cache line of a thing, ahead of reading it. Always inlined: GCC takes a function that
/// does nothing but prefetch for one without effect, and drops its calls.
template <class T>
[[gnu::always_inline]] inline void fetchWhole(const T& thing) {
    constexpr std::size_t line = 64;
    const auto* bytes = reinterpret_cast<const char*>(&thing);
    for (std::size_t at = 0; at < sizeof(T); at += line) __builtin_prefetch(bytes + at);
}

}  // namespace kb
