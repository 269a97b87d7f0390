// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace content {

/// Calls `work(0)` to `work(count - 1)` and waits for them all. Rethrows the exception of the lowest index that threw.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace content
