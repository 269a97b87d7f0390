// The daily schedule of activities.
#pragma once

#include "game/base/BaseCtrl.h"

namespace config {
struct ActivityRow;
}

namespace game {

class ActiveHallCtrl final : public BaseCtrl<ActiveHallCtrl> {
public:
    /// Whether it is held today or not. Null, with a line in the log, for an id without a row.
    static const config::ActivityRow* getCFGbyActId(int64_t id);
};

}  // namespace game
