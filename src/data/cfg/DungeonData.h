// The dungeons: each kind's rows, and what entries, resets and results cost or last.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// The kinds of dungeon, as `DungeonRow::type` gives them.
enum DungeonType {
    kExpDungeon = 1,
    kAdvanceDungeon = 2,
    kTowerDungeon = 3,
    kStoryDungeon = 4,
    kVipDungeon = 5,
    kRebirthDungeon = 7,
    kTeamDungeon = 8,
    kBeautyTowerDungeon = 9,
    kCoupleDungeon = 11,
    kBeauty2Dungeon = 12,
};

struct DungeonRow {
    /// Where the role stands on entering.
    struct Place {
        int map = 0;
        int x = 0;
        int y = 0;
        FIELDS(map, x, y)
    };
    struct Monster {
        int id = 0;
        int num = 0;
        FIELDS(id, num)
    };

    int id = 0;
    std::string name;
    int type = 0;
    int sort_id = 0;                 ///< Its place among the rows of its kind.
    std::optional<int> cover_image;  ///< The number of its cover picture's sheet.
    std::string desc;
    std::string limit;
    std::optional<int> task_id;  ///< A task to finish before it is offered.
    int maps = 0;
    Place enter_point;
    int total_time = 0;  ///< Seconds.
    Monster mon_show;
    /// "dun_count" (entries a day), "lev" (the role level needed, whole in `target_value`) and "vip".
    Conditions conds;
    Gains first;     ///< Until it has been done once.
    Gains pass;      ///< Afterwards.
    Gains fixation;  ///< Certain to fall.
    Gains odds;      ///< May fall.
    FIELDS(id, name, type, sort_id, cover_image, desc, limit, task_id, maps, enter_point, total_time, mon_show, conds,
           first, pass, fixation, odds)

    void checkReferences() const;
};

/// The price of a day's n-th purchase or reset.
struct DungeonResetPrice {
    int count = 0;     ///< From 1.
    Conditions conds;  ///< The first one's `target_value` is the VIP level that it needs.
    Losses loss;       ///< The first one is the price.
    FIELDS(count, conds, loss)
};

struct DungeonResetLimit {
    int count = 0;  ///< The most resets or purchases of one day.
    FIELDS(count)
};

/// The most entry purchases of one day at a VIP level.
struct DungeonBuyCount {
    int beauty_count = 0;
    int jingyan_count = 0;  ///< Of the experience dungeon.
    FIELDS(beauty_count, jingyan_count)
};

struct DungeonResultSeconds {
    int sec = 0;
    FIELDS(sec)
};

struct DungeonTables {
    Rows<int, std::vector<DungeonRow>> dungeon;           ///< By kind, in their order.
    Rows<int, std::vector<DungeonResetPrice>> resetLoss;  ///< By dungeon, in the order of purchase.
    Rows<int, DungeonResetLimit> resetTime;               ///< By dungeon.
    Rows<int, DungeonBuyCount> buyCount;                  ///< By VIP level.
    Rows<std::string, DungeonResultSeconds> sec;          ///< By the dungeon and "_3": "4_3".
    FIELDS(dungeon, resetLoss, resetTime, buyCount, sec)

    void checkReferences() const;
};

extern const DungeonTables& DungeonData;

}  // namespace config
