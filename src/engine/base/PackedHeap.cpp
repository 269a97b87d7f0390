#include "engine/base/PackedHeap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_PACKED_HEAP_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_PACKED_HEAP_OFF 1
#endif
#endif

namespace engine::packed {
namespace {

constexpr std::size_t kGrain = 16;
/// Larger objects are rare, and go to the ordinary heap.
constexpr std::size_t kLargest = 2048;
/// A huge page, which the system may back a whole block with.
constexpr std::size_t kBlockSize = std::size_t{2} << 20;

std::atomic<std::size_t> inUse{0};
thread_local std::size_t allocations = 0;

std::size_t roundedUp(std::size_t size) {
    return std::max<std::size_t>((size + kGrain - 1) / kGrain, 1) * kGrain;
}

struct FreeBlock {
    FreeBlock* next;
};

/// Lists of free pieces, one for each size, carved from blocks that are never given back. Pieces of a size that is
/// freed wait for the next object of that size.
class Heap {
public:
    void* allocate(std::size_t bytes) {
        const std::lock_guard lock(_mutex);
        if (FreeBlock*& free = freeList(bytes)) return std::exchange(free, free->next);
        if (static_cast<std::size_t>(_end - _next) < bytes) grow();
        return std::exchange(_next, _next + bytes);
    }

    void deallocate(void* piece, std::size_t bytes) noexcept {
        const std::lock_guard lock(_mutex);
        give(static_cast<std::byte*>(piece), bytes);
    }

private:
    FreeBlock*& freeList(std::size_t bytes) { return _free[bytes / kGrain - 1]; }

    void give(std::byte* piece, std::size_t bytes) noexcept {
        FreeBlock*& free = freeList(bytes);
        free = new (piece) FreeBlock{free};
    }

    void grow() {
        // What is left at the end of the block before goes to the lists of the sizes that it holds.
        while (_next != _end) {
            const auto bytes = std::min(static_cast<std::size_t>(_end - _next), kLargest);
            give(std::exchange(_next, _next + bytes), bytes);
        }
        // Mapped at twice the size, then trimmed to a block that starts on a huge page's boundary.
        void* mapped = mmap(nullptr, 2 * kBlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        auto* start = static_cast<std::byte*>(mapped);
        const std::size_t lead = (kBlockSize - reinterpret_cast<std::uintptr_t>(start) % kBlockSize) % kBlockSize;
        if (lead != 0) munmap(start, lead);
        munmap(start + lead + kBlockSize, kBlockSize - lead);
#ifdef MADV_HUGEPAGE
        madvise(start + lead, kBlockSize, MADV_HUGEPAGE);
#endif
        _next = start + lead;
        _end = _next + kBlockSize;
    }

    std::mutex _mutex;
    std::array<FreeBlock*, kLargest / kGrain> _free{};
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
};

[[maybe_unused]] Heap& heap() {
    // Never destroyed: objects with static lifetime may give their memory back while the process ends.
    static Heap& heap = *new Heap;
    return heap;
}

}  // namespace

void* allocate(std::size_t size) {
    ++allocations;
    const std::size_t bytes = roundedUp(size);
    if (bytes <= kLargest) {
        inUse.fetch_add(bytes, std::memory_order_relaxed);
#ifndef ENGINE_PACKED_HEAP_OFF
        return heap().allocate(bytes);
#endif
    }
    // The ordinary heap, where the address sanitizer, when it is built in, checks every use.
    return ::operator new(size);
}

void deallocate(void* piece, std::size_t size) noexcept {
    if (!piece) return;
    const std::size_t bytes = roundedUp(size);
    if (bytes <= kLargest) {
        inUse.fetch_sub(bytes, std::memory_order_relaxed);
#ifndef ENGINE_PACKED_HEAP_OFF
        return heap().deallocate(piece, bytes);
#endif
    }
    ::operator delete(piece);
}

std::size_t bytesInUse() {
    return inUse.load(std::memory_order_relaxed);
}

std::size_t allocationCount() {
    return allocations;
}

}  // namespace engine::packed
