// The seven-day login rewards: a showcase and the rewards of each day.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct WelfareSevenRow {
    int name = 0;           ///< The day, 1 to 7.
    std::string desc;       ///< The power shown under the showcase; empty or "0" for none.
    std::string model_id;   ///< Empty, an entry of the beauty list (10 or less) or a window figure's id.
    std::string effect_id;  ///< Empty or an interface effect, shown when there is no `model_id`.
    std::string ratio;      ///< Empty or the figure's scale in percent.
    Point offset;           ///< Added to the showcase's place.
    Gains gain;             ///< At most five.
    Gains show;             ///< The first is drawn on the day's tab.
    FIELDS(name, desc, model_id, effect_id, ratio, offset, gain, show)
};

struct WelfareSevenTables {
    std::vector<WelfareSevenRow> DATA1;  ///< Day d is row d, counting from 1.
    FIELDS(DATA1)
};

extern const WelfareSevenTables& WelfareSevenData;

}  // namespace config
