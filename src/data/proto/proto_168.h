// Messages 16800 to 16899: the status of the scheduled activities.
#pragma once

#include "data/wire/Message.h"

namespace proto {

struct ActivityStatus {
    int16_t act_id = 0;
    int8_t act_status = 0;  ///< See `config::ACTIVITY`.
    int32_t end_ts = 0;     ///< The server time at which this status ends.
    FIELDS(act_id, act_status, end_ts)
};

/// One activity's status has changed.
struct U16800 {
    ActivityStatus activity;
    MESSAGE(U16800, activity)
};

/// Asks for every status.
struct P16801 {
    MESSAGE(P16801)
};

struct U16802 {
    std::vector<ActivityStatus> list;
    MESSAGE(U16802, list)
};

/// The client does nothing with it.
struct U16803 {
    MESSAGE(U16803)
};

}  // namespace proto
