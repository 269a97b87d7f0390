/*
 * Keeps the reset function of each `RunValue` and runs them in the order they were added.
 */
#include "sys/RunValue.h"

#include <vector>

namespace sys {
namespace {

std::vector<std::function<void()>>& resets() {
    // Made on first use, so a global `RunValue` in any source file can register before `main`.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

namespace detail {
void addRunReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}
}  // namespace detail

void resetRunValues() {
    for (const auto& reset : resets()) reset();
}

}  // namespace sys
