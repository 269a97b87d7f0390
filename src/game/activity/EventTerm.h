// An event that lasts until a set time.
#pragma once

#include <cstdint>

namespace game {

struct EventTerm {
    int id = 0;
    int64_t end_time = 0;    ///< In the server's seconds; 0 once the server has closed it.
    int64_t start_time = 0;  ///< Shown by the pages that print both dates.
};

}  // namespace game
