#include "Allocations.h"

#include <cstdlib>
#include <new>

#include "engine/base/PackedHeap.h"

namespace {
thread_local size_t count = 0;
}

size_t bench::allocationCount() {
    // Nodes, actions and the game's objects come from a heap of their own.
    return count + engine::packed::allocationCount();
}

void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
