// The team dungeon: the dungeon of each role step, the clearing time of each grade and the daily grade rewards.
#pragma once

#include <string>

#include "data/cfg/Records.h"

namespace config {

struct DungeonMultiTables {
    struct Step {
        int count_day = 0;  ///< Entries a day.
        int dun_id = 0;     ///< The team dungeon of the step.
        int img_id = 0;     ///< The lobby's cover.
        int lev = 0;        ///< The same as the key.
        FIELDS(count_day, dun_id, img_id, lev)
    };

    struct Grade {
        int minute = 0;  ///< The longest clearing time that still earns the grade, in seconds.
        FIELDS(minute)
    };

    struct GradeReward {
        int count = 0;  ///< The daily entries shown beside it.
        int grade = 0;
        Gains gain;
        Gains count_gain;  ///< Shown instead of `gain` after the day's fifth entry.
        FIELDS(count, grade, gain, count_gain)
    };

    Rows<int, Step> DATA1;                 ///< By step x 100, from 100.
    Rows<int, Grade> DATA2;                ///< By grade, 1 "C" to 6 "SSS".
    Rows<std::string, GradeReward> DATA3;  ///< By "dungeon id_grade", for grades 4 to 6.
    FIELDS(DATA1, DATA2, DATA3)

    void checkReferences() const;

    /// The reward row of a dungeon's grade; none outside the rewarded grades.
    const GradeReward* gradeReward(int dunId, int grade) const;
};

extern const DungeonMultiTables& DungeonMultiData;

}  // namespace config
