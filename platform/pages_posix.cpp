/*
 * Takes zeroed private pages from mmap; munmap later needs the size reported here.
 */
#include <sys/mman.h>
#include <unistd.h>

#include "platform/pages.h"

void* AllocatePages(size_t bytes, size_t& size) {
    const long page = sysconf(_SC_PAGESIZE);
    const size_t pageSize = page > 0 ? static_cast<size_t>(page) : 4096;
    // With 4096-byte pages, 5000 becomes 8192; 0 stays 0, which mmap refuses, giving null.
    size = (bytes + pageSize - 1) / pageSize * pageSize;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void FreePages(void* memory, size_t size) {
    if (memory != nullptr)
        munmap(memory, size);
}
