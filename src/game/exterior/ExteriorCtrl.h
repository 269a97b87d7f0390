// The seven advancement lines: mount, weapon, wings, pet, pet weapon, pet ornament and soul.
#pragma once

#include "data/cfg/Records.h"
#include "game/base/BaseCtrl.h"

namespace game {

struct GrownInfo {
    int type = 0;  ///< The line.
    int step = 0;
};

class ExteriorCtrl final : public BaseCtrl<ExteriorCtrl> {
public:
    /// Null until the server has reported that line.
    const GrownInfo* getGrownInfo(int line) const;
    /// Whether an item's "grown_step" condition is met.
    bool hasReached(const config::Condition& grownStep) const;
    /// The look of a line at a grade, from the line's own table.
    int getSkin(int line, int grade) const;
};

}  // namespace game
