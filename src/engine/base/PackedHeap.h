// Memory for the small objects that each frame walks over: nodes, their actions and the game's objects. They are kept
// side by side in large blocks of their own, apart from strings, tables and buffers, so that a frame over a crowd
// touches few pages of memory and few lines of cache. Safe from any thread; freed memory is reused for the next object
// of its size. Under the address sanitizer everything goes to the ordinary heap, where each use is checked.
#pragma once

#include <cstddef>
#include <new>

namespace engine {
namespace packed {

/// Aligned to 16 bytes.
void* allocate(std::size_t size);
/// `size` is the one that `allocate` was given.
void deallocate(void* block, std::size_t size) noexcept;

/// Bytes held by the small objects that it was asked for. Larger ones, which it hands on to the ordinary heap, are not
/// counted.
std::size_t bytesInUse();
/// How often this thread has asked for memory here, whichever heap gave it.
std::size_t allocationCount();

}  // namespace packed

/// For the containers that such an object keeps, so that they lie with it.
template <class T>
struct PackedAllocator {
    static_assert(alignof(T) <= 16);
    using value_type = T;

    PackedAllocator() = default;
    template <class U>
    PackedAllocator(const PackedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(packed::allocate(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) noexcept { packed::deallocate(items, count * sizeof(T)); }

    friend bool operator==(PackedAllocator, PackedAllocator) { return true; }
};

}  // namespace engine

/// Makes a class, and all that derive from it, in the packed heap.
#define ENGINE_PACKED_ALLOCATION                                                             \
    static void* operator new(std::size_t size) {                                            \
        return ::engine::packed::allocate(size);                                             \
    }                                                                                        \
    static void* operator new(std::size_t size, std::align_val_t align) {                    \
        return ::operator new(size, align);                                                  \
    }                                                                                        \
    static void operator delete(void* block, std::size_t size) noexcept {                    \
        ::engine::packed::deallocate(block, size);                                           \
    }                                                                                        \
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept { \
        ::operator delete(block, align);                                                     \
    }
