// Messages 20700 to 20799: the rebirth of the role and of the beauty line, and the beauty companions.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the beauty rebirth state.
struct P20700 {
    MESSAGE(P20700)
};

/// A points milestone of the beauty rebirth.
struct RebirthMilestone {
    uint32_t target = 0;  ///< The points it needs; also the key of its reward row and what claims it.
    uint8_t status = 0;   ///< 0 below the target, 1 claimable, anything else claimed.
    FIELDS(target, status)
};

/// The beauty rebirth state.
struct U20701 {
    uint8_t step = 0;      ///< From 0.
    uint8_t step_lev = 0;  ///< 0 to 10 within the step.
    uint32_t value = 0;    ///< Points gathered towards the milestones.
    std::vector<RebirthMilestone> list;
    MESSAGE(U20701, step, step_lev, value, list)
};

/// Raises the beauty line by a level, or into its next step; answered by a new state.
struct P20702 {
    MESSAGE(P20702)
};

/// Asks for the points that can be retrieved.
struct P20703 {
    MESSAGE(P20703)
};

/// Points missed that can still be bought back with gold; 0 for none.
struct U20704 {
    uint32_t value = 0;
    MESSAGE(U20704, value)
};

/// Buys back the missed points for their gold price.
struct P20705 {
    MESSAGE(P20705)
};

/// Asks for the lucky tasks' progress.
struct P20706 {
    MESSAGE(P20706)
};

struct LuckyTaskProgress {
    uint8_t id = 0;     ///< Its row in the lucky-task catalogue.
    uint8_t count = 0;  ///< Done today.
    uint8_t max = 0;    ///< A day's most; 0 and 0 for a task that is not open.
    FIELDS(id, count, max)
};

/// The lucky tasks' progress.
struct U20707 {
    std::vector<LuckyTaskProgress> list;
    MESSAGE(U20707, list)
};

/// Asks for the role's rebirth state.
struct P20708 {
    MESSAGE(P20708)
};

/// The role's rebirth state and its experience furnace.
struct U20709 {
    uint8_t step = 0;     ///< Rebirths done, 0 to 10.
    uint32_t exp = 0;     ///< Experience of one collection.
    uint32_t exp_ts = 0;  ///< Server time in seconds from which the next collection can be made.
    uint8_t count = 0;    ///< Collections left today.
    MESSAGE(U20709, step, exp, exp_ts, count)
};

/// Collects the furnace's experience; the client sends 1.
struct P20710 {
    uint8_t type = 0;
    MESSAGE(P20710, type)
};

/// Claims the milestone of that target.
struct P20711 {
    uint32_t type = 0;
    MESSAGE(P20711, type)
};

/// Asks for the owned beauties.
struct P20720 {
    MESSAGE(P20720)
};

struct MeiRenEntry {
    uint8_t id = 0;
    uint8_t step = 0;  ///< Stage, from 1.
    uint8_t lev = 0;   ///< 0 to 10 within the stage.
    uint8_t star = 0;
    FIELDS(id, step, lev, star)
};

/// Every owned beauty; also how a newly activated one arrives.
struct U20721 {
    std::vector<MeiRenEntry> list;
    MESSAGE(U20721, list)
};

/// One beauty's new stage and level after a level-up or a breakthrough.
struct U20722 {
    uint8_t id = 0;
    uint8_t step = 0;
    uint8_t lev = 0;
    MESSAGE(U20722, id, step, lev)
};

/// Levels up that beauty, or breaks it through into its next stage.
struct P20723 {
    uint8_t id = 0;
    MESSAGE(P20723, id)
};

}  // namespace proto
