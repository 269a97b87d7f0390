// The schedule's rows of the activities, found by id: for the reminders, the HUD's activity icons and the features
// whose windows show their activity's row.
#pragma once

#include <cstdint>

namespace config {
struct ActivityRow;
}

namespace game {

/// Whether it is held today or not. Null, with a line in the log, for an id without a row.
const config::ActivityRow* getCFGbyActId(int64_t id);

}  // namespace game
