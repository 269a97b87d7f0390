// The seven advancement lines: mount, weapon, wings, pet, pet weapon, pet ornament and soul.
#pragma once

#include "data/cfg/Records.h"
#include "game/base/BaseCtrl.h"

namespace game {

/// A grade of a line, as its own table gives it.
struct GrownGrade {
    std::string name;
    int color = 1;  ///< The quality whose colour the name takes.
    int skin = 0;
    config::Attrs attr;
};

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
    /// Null for a grade that the line's table lacks.
    const GrownGrade* getFirstGrade(int line) const;
};

}  // namespace game
