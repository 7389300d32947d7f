#include "allocations.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<long> gCount;
}

long allocationCount() { return gCount; }

extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) noexcept {
    ++gCount;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++gCount;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) noexcept {
    ++gCount;
    return __libc_realloc(memory, size);
}
}
