// The daily schedule of activities.
#pragma once

#include "data/cfg/Records.h"
#include "data/cfg/TimeOfDay.h"

namespace config {

struct ActivityRow {
    int id = 0;
    int type = 0;
    std::string name;
    std::string activity_desc;    ///< The reminder's text.
    int isHave = 0;               ///< 0: it is reached through the schedule's tab; otherwise through `deply`.
    std::vector<TimeOfDay> time;  ///< Its start and its end.
    Jump deply;
    FIELDS(id, type, name, activity_desc, isHave, time, deply)
};

struct ActiveHallTables {
    std::vector<ActivityRow> DATA1;
    FIELDS(DATA1)
};

extern const ActiveHallTables& ActiveHallData;

}  // namespace config
