// Messages 20600 to 20699: the world bosses of a timed activity.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the world bosses.
struct P20600 {
    MESSAGE(P20600)
};

struct WorldBossState {
    uint32_t boss_id = 0;  ///< A row of `WorldBossData.DATA1`.
    uint32_t hp = 0;
    uint32_t max_hp = 0;
    uint16_t fire_num = 0;  ///< Players in its scene.
    std::string killer;     ///< "" while never killed.
    FIELDS(boss_id, hp, max_hp, fire_num, killer)
};

struct U20601 {
    uint32_t sec = 0;  ///< Not used.
    std::vector<WorldBossState> boss_list;
    MESSAGE(U20601, sec, boss_list)
};

/// Challenges the world boss of that `WorldBossData.DATA1` row.
struct P20602 {
    uint32_t base_id = 0;
    MESSAGE(P20602, base_id)
};

/// Who has done the most damage to world boss `f_id` so far.
struct U20604 {
    uint32_t f_id = 0;
    Int64 id;
    std::string name;
    uint32_t hurt = 0;
    MESSAGE(U20604, f_id, id, name, hurt)
};

/// Asks for the world-boss tokens.
struct P20605 {
    MESSAGE(P20605)
};

/// The world-boss tokens; while none is left the world bosses' monsters are no enemies.
struct U20606 {
    uint16_t num = 0;
    MESSAGE(U20606, num)
};

}  // namespace proto
