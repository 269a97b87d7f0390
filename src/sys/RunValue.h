// A value that belongs to one run of the game, declared next to the feature that owns it rather than in `Globals`, so
// that a new flag rebuilds only what reads it. The entry step sets each back to its defaults when the game starts:
//
//     struct ConcealFlags { bool FullViewOpen = false; };
//     inline sys::RunValue<ConcealFlags> concealFlags;
//     if (concealFlags.FullViewOpen) ...
#pragma once

#include <functional>

namespace sys {

namespace detail {
void addRunReset(std::function<void()> reset);
}

/// Sets every `RunValue` back to its defaults.
void resetRunValues();

template <class T>
struct RunValue : T {
    RunValue() {
        detail::addRunReset([this] { static_cast<T&>(*this) = T{}; });
    }
    RunValue(const RunValue&) = delete;
    RunValue& operator=(const RunValue&) = delete;
};

}  // namespace sys
