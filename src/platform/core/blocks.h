#pragma once

#include <cstddef>

namespace kb {

/// Memory for the many small things that are made on the game's thread, from pools of one size each. Those of one
/// size made one after another lie side by side, so a pass over every body or every muscle of a crowd reads memory in
/// order rather than a line here and a line there, and its pages stay few. Not shared between threads.
void* takeBlock(std::size_t size);
void returnBlock(void* block, std::size_t size) noexcept;

}  // namespace kb
