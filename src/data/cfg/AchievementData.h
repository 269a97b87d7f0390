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

/// A goal of token awakening, or a group's award, which counts the group's goals instead.
struct TokenTaskRow {
    int group = 0;
    int s_id = 0;  ///< Its place within the group.
    int type = 0;  ///< The achievement progress that it counts.
    std::vector<AchievementRow::Requirement> require;
    /// The progress needed; for an award, the number of the group's goals.
    int req_val = 0;
    std::string req_desc;
    std::string icon;  ///< A frame of the common sheet without ".png"; empty or "0" for none.
    Gains show_item;
    std::string show_desc;
    FIELDS(group, s_id, type, require, req_val, req_desc, icon, show_item, show_desc)

    bool hasIcon() const { return !icon.empty() && icon != "0"; }
    /// The slot and the value that the progress lookup takes; 0 and 0 without a requirement.
    int target() const { return require.empty() ? 0 : require.front().target; }
    int targetValue() const { return require.empty() ? 0 : require.front().target_value; }
};

/// A group of token awakening: a tab of goals and the award that they lead to.
struct TokenGroupRow {
    int group = 0;
    int lgroup = 0;  ///< The group whose award must be within reach first; one without a row means none.
    std::string gName;
    int index = 0;  ///< Its tab's place.
    int id = 0;     ///< Its award, a row of `token`.
    int64_t fc = 0;
    std::string desc;
    std::string exdesc;
    /// The showcase: its kind, then its ids, place and scale (see `game/tools/Showcase.h`).
    std::vector<int> model;
    FIELDS(group, lgroup, gName, index, id, fc, desc, exdesc, model)
};

struct AchievementTables {
    Rows<int, AchievementRow> DATA1;
    Rows<int, AchievementLevel> DATA2;             ///< By consecutive keys, rising in points.
    Rows<int, std::vector<AchievementRow>> DATA3;  ///< By progress type: the rows that can be reached.
    Rows<int, TokenTaskRow> token;
    Rows<int, TokenGroupRow> group;
    FIELDS(DATA1, DATA2, DATA3, token, group)

    void checkReferences() const;
};

extern const AchievementTables& AchievementData;

}  // namespace config
