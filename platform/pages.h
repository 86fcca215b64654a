// Whole pages of read-write memory from the system, for buffers that live as long as a thread.
#pragma once

#include <cstddef>

// At least `bytes`, rounded up to whole pages; null when the system has none to give. `size`
// receives the rounded size, which FreePages wants back.
void* AllocatePages(size_t bytes, size_t& size);
void FreePages(void* memory, size_t size);
