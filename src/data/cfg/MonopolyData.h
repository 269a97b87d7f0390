// The board game: its constants, the lap bonuses, the routes of coloured cells, the monster figures on the board, the
// rewards that the preview and the end box show, and the rewards that a landing grants, by reward id.
#pragma once

#include <map>

#include "data/cfg/Records.h"
#include "data/fields/Value.h"

namespace config {

struct MonopolyBonusRow {
    int type = 0;
    std::string title;
    std::string desc;
    Value value;  ///< A number, or a list for the bonus that rewards the piece and its double.
    FIELDS(type, title, desc, value)
};

struct MonopolyMonsterLook {
    int model_id = 0;  ///< The monster model whose standing animation shows.
    int scale = 100;   ///< Percent.
    int posX = 0;      ///< From the cell.
    int posY = 0;
    FIELDS(model_id, scale, posX, posY)
};

struct MonopolyShowRow {
    Gains rewardList;
    FIELDS(rewardList)
};

struct MonopolyRewardRow {
    Gains gain;
    FIELDS(gain)
};

/// A route's cells by the names "cell_1" to "cell_25": a colour mark, or a list whose first element is the colour
/// mark of a cell that holds a monster.
using MonopolyRoute = std::map<std::string, Value>;

struct MonopolyTables {
    struct Settings {
        Constant<int> max_cell;
        Constant<int> one_rmb;
        Constant<int> one_item;  ///< The dice item; each throw takes one.
        Constant<int> free_times;
        Constant<int> max_cycles;
        Constant<int> blue_cell;
        Constant<int> purple_cell;
        Constant<int> orange_cell;
        Constant<int> red_cell;
        Constant<int> blue_rew;
        Constant<int> purple_rew;
        Constant<int> orange_rew;
        Constant<int> red_rew;
        Constant<int> reset_need;  ///< Ingots that a reset costs; 0 is free.
        FIELDS(max_cell, one_rmb, one_item, free_times, max_cycles, blue_cell, purple_cell, orange_cell, red_cell,
               blue_rew, purple_rew, orange_rew, red_rew, reset_need)

        void checkReferences() const;
    };

    Settings monopoly;
    Rows<int, MonopolyBonusRow> draw;
    Rows<int, MonopolyRoute> cell;
    std::vector<MonopolyMonsterLook> showMonster;
    Rows<int, MonopolyShowRow> showReward;
    Rows<int, MonopolyRewardRow> reward;
    FIELDS(monopoly, draw, cell, showMonster, showReward, reward)
};

extern const MonopolyTables& MonopolyData;

}  // namespace config
