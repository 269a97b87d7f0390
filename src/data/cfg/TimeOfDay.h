// A time on the clock, as tables write the opening and closing of an activity.
#pragma once

#include <optional>

#include "data/fields/Fields.h"

namespace config {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    std::optional<int> second;
    FIELDS(hour, minute, second)

    int sinceMidnight() const { return hour * 3600 + minute * 60 + second.value_or(0); }
};

}  // namespace config
