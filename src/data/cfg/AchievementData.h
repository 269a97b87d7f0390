// The catalogue of achievements, the levels that their points reach, and the tasks of token awakening, which share
// the achievements' ids.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct AchievementRow {
    struct Requirement {
        std::string label;
        std::string record;
        int target = 0;  ///< For token tasks, an equipment slot.
        int target_value = 0;
        FIELDS(label, record, target, target_value)
    };
    struct Reward {
        int base_id = 0;
        int bind = 0;
        int64_t num = 0;
        std::string record;
        FIELDS(base_id, bind, num, record)

        void checkReferences() const;
    };

    int id = 0;
    int group = 0;  ///< From 1, without gaps.
    std::string gName;
    int s_id = 0;  ///< Its sub-group within the group, from 1.
    std::string name;
    std::string desc;
    std::string icon;  ///< A frame of the achievement sheet, without ".png".
    std::string label;
    int point = 0;
    int type = 0;  ///< The progress that it counts.
    int count = 0;
    std::vector<Requirement> require;  ///< The first entry's `target_value` is the threshold.
    std::vector<Reward> items;
    FIELDS(id, group, gName, s_id, name, desc, icon, label, point, type, count, require, items)

    /// 0 without a requirement.
    int threshold() const { return require.empty() ? 0 : require.front().target_value; }
};

struct AchievementLevel {
    int lev = 0;
    int point = 0;  ///< Needed to reach it.
    Attrs attr;
    FIELDS(lev, point, attr)
};

/// A task of token awakening.
struct TokenTaskRow {
    int group = 0;
    int s_id = 0;
    int type = 0;
    std::vector<AchievementRow::Requirement> require;
    int req_val = 0;
    std::string req_desc;
    int icon = 0;
    Gains show_item;
    std::string show_desc;
    FIELDS(group, s_id, type, require, req_val, req_desc, icon, show_item, show_desc)
};

struct TokenGroupRow {
    int group = 0;
    int index = 0;  ///< Its tab's place.
    int id = 0;     ///< The group's last task.
    FIELDS(group, index, id)
};

struct AchievementTables {
    Rows<int, AchievementRow> DATA1;
    Rows<int, AchievementLevel> DATA2;             ///< By consecutive keys, rising in points.
    Rows<int, std::vector<AchievementRow>> DATA3;  ///< By progress type: the rows that can be reached.
    Rows<int, TokenTaskRow> token;
    Rows<int, TokenGroupRow> group;
    FIELDS(DATA1, DATA2, DATA3, token, group)
};

extern const AchievementTables& AchievementData;

}  // namespace config
