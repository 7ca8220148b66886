#pragma once

#include <cstddef>

namespace kb {

inline constexpr std::size_t cacheLine = 64;

/// Asks the processor to fetch so many bytes from there on. A large crowd does not fit its cache, so a pass over it
/// asks for what it will read before it needs it.
inline void fetch(const void* start, std::size_t size) {
    if (!start) return;
    for (std::size_t at = 0; at < size; at += cacheLine) __builtin_prefetch(static_cast<const char*>(start) + at);
}

}  // namespace kb
