// What stands beside the quick purchase panel when the feature that offers it has something for the item's
// advancement line, registered from that feature's own source:
//
//     const QuickPurchaseSideRegistration kSide({.offers = ..., .open = ..., .close = ...});
//
// The panel asks it as it opens, moves aside to make room when it offers, and closes it as the panel closes.
#pragma once

#include <optional>

#include "sys/Registry.h"

namespace game {

struct QuickPurchaseSide {
    /// Whether it has something for a purchase of that advancement line now.
    bool (*offers)(std::optional<int> advanceType) = nullptr;
    void (*open)() = nullptr;
    void (*close)() = nullptr;
};

using QuickPurchaseSideRegistration = sys::Registration<QuickPurchaseSide>;

}  // namespace game
