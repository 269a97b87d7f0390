// The daily schedule of activities: which are held on which days, at what hours, and what they give.
#pragma once

#include "data/cfg/Records.h"
#include "data/cfg/TimeOfDay.h"
#include "data/fields/Value.h"

namespace config {

/// A place on a map, in map pixels.
struct MapPoint {
    int map = 0;
    int x = 0;
    int y = 0;
    FIELDS(map, x, y)
};

struct ActivityRow {
    int id = 0;
    int type = 0;  ///< See `ACTIVITY::Type`; also picks the sheet of its title picture.
    std::string name;
    std::string activity_desc;  ///< The reminder's text.
    std::string des;            ///< Its rules, a numbered line each.
    int isHave = 0;             ///< 0: it is reached through the schedule's tab; otherwise through `deply`.
    /// A number N: from the server's N-th day on, where 0 means only on a merged server. A list: only on those days.
    Value open_day = 1;
    /// As `open_day`, counted from the merge, with 0 for any day; it does not matter on a server never merged.
    Value merge_day = 0;
    std::vector<int> week = {0};  ///< 1 Monday to 7 Sunday; 0 every day.
    std::vector<TimeOfDay> time;  ///< Its start and its end.
    Gains award;
    Jump deply;
    std::vector<MapPoint> urlInfo;  ///< Places to walk to before the jump, one chosen at random; empty for none.
    FIELDS(id, type, name, activity_desc, des, isHave, open_day, merge_day, week, time, award, deply, urlInfo)

    void checkReferences() const;
};

/// The opening hours that a feature's own window shows.
struct HallTime {
    std::string timestr;
    int type = 0;
    FIELDS(timestr, type)
};

struct ActiveHallTables {
    std::vector<ActivityRow> DATA1;  ///< In the order in which the schedule lists them.
    Rows<int, HallTime> DATA2;       ///< By `ACT_HALL_TYPE`.
    FIELDS(DATA1, DATA2)
};

extern const ActiveHallTables& ActiveHallData;

}  // namespace config
