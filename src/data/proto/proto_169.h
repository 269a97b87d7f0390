// Messages 16900 to 16999: the escort.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Takes on an escort.
struct P16900 {
    MESSAGE(P16900)
};

/// Asks for the escort record.
struct P16901 {
    MESSAGE(P16901)
};

/// The escort record; a new one replaces the old whole.
struct U16902 {
    uint8_t escort_type = 0;
    uint8_t escort_color = 0;
    uint8_t play_times = 0;  ///< Escorts used today.
    uint8_t bless_times = 0;
    uint8_t blessed_times = 0;
    uint8_t bless_cnt = 0;
    uint32_t timeout = 0;  ///< Server time at which the running escort ends; 0 while none runs.
    MESSAGE(U16902, escort_type, escort_color, play_times, bless_times, blessed_times, bless_cnt, timeout)
};

/// Raises the painting to a higher colour, for escort tokens.
struct P16903 {
    uint8_t color = 0;
    MESSAGE(P16903, color)
};

/// Starts the escort.
struct P16904 {
    MESSAGE(P16904)
};

/// Asks other players to bless the running escort.
struct P16905 {
    MESSAGE(P16905)
};

/// Blesses another player's escort.
struct P16906 {
    Int64 rid;
    MESSAGE(P16906, rid)
};

/// Hands the escort in at its end.
struct P16907 {
    MESSAGE(P16907)
};

/// A robbery of an escort; the client shows nothing of it.
struct U16908 {
    std::string target_name;
    uint53 exp;
    uint8_t escort_color = 0;
    uint8_t left_times = 0;
    MESSAGE(U16908, target_name, exp, escort_color, left_times)
};

/// How an escort ended.
struct U16909 {
    static constexpr uint8_t kSucceeded = 1;
    /// An escort given up; it has no result screen.
    static constexpr uint8_t kAbandoned = 3;

    uint8_t escort_type = 0;
    uint8_t escort_color = 0;
    uint8_t escort_result = 0;
    std::string robber_name;
    uint16_t exp_rate = 0;
    uint53 exp;
    uint53 exp_ex;  ///< Beyond the escort's own.
    uint8_t left_times = 0;
    MESSAGE(U16909, escort_type, escort_color, escort_result, robber_name, exp_rate, exp, exp_ex, left_times)
};

}  // namespace proto
