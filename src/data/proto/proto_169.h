// Messages 16900 to 16999: the escort.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Takes on an escort.
struct P16900 {
    MESSAGE(P16900)
};

/// How an escort ended.
struct U16909 {
    static constexpr uint8_t kSucceeded = 1;
    /// An escort given up; it has no result screen.
    static constexpr uint8_t kAbandoned = 3;

    uint8_t escort_result = 0;
    uint53 exp;
    uint53 exp_ex;  ///< Beyond the escort's own.
    MESSAGE(U16909, escort_result, exp, exp_ex)
};

}  // namespace proto
