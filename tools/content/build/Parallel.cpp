/*
 * Hands out indices from one atomic counter to the helper threads and the calling thread, and
 * holds back exceptions until all work is done.
 */
#include "content/build/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace content {

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // One slot for each index: no two threads write the same element, so no lock is needed.
    std::vector<std::exception_ptr> errors(count);
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        const size_t threadCount = std::min<size_t>(count, std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers;
        // Starts at 1 because the caller drains too; if hardware_concurrency() returns 0, it does
        // everything alone.
        for (size_t i = 1; i < threadCount; ++i) helpers.emplace_back(drain);
        drain();
    }
    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace content
