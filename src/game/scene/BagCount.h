// What the scene asks of the bag, which stands above it and answers from its own source:
//
//     const BagCountRegistration kBagCtrlBagCount([](int64_t baseId) { return BagCtrl::instance->getItemNum(baseId);
//     });
//
// While nothing answers, the bag holds nothing. A registration counts for as long as it lives.
#pragma once

#include <cstdint>

#include "sys/Registry.h"

namespace game {

struct BagCountSource {
    /// How many of the item the bag holds, bound or not.
    int64_t (*getItemNum)(int64_t baseId) = nullptr;
};

struct BagCountRegistration : sys::Registration<BagCountSource> {
    using Count = int64_t (*)(int64_t baseId);

    explicit BagCountRegistration(Count getItemNum) : Registration(BagCountSource{getItemNum}) {}
};

namespace BagCount {

/// 0 while nothing answers; the newest registration answers.
int64_t getItemNum(int64_t baseId);

}  // namespace BagCount
}  // namespace game
