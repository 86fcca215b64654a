#include <windows.h>

#include "platform/pages.h"

void* AllocatePages(size_t bytes, size_t& size) {
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    const size_t page = info.dwPageSize != 0 ? info.dwPageSize : 4096;
    size = (bytes + page - 1) / page * page;
    return VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

void FreePages(void* memory, size_t /*size*/) {
    // MEM_RELEASE gives back the whole area and wants size 0.
    if (memory != nullptr)
        VirtualFree(memory, 0, MEM_RELEASE);
}
