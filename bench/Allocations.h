// Counts heap allocations, for the benchmarks that promise to make none.
#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `new`.
size_t allocationCount();

}  // namespace bench
