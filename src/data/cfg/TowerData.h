// The tower of the player's own server, and the one across servers: the same shape over their own rows.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TowerLayer {
    int cell = 0;
    int kill = 0;           ///< Kills on this layer that lift the player to the next; 0 on the top layer.
    int is_fall = 0;        ///< 1: a death here drops the player a layer.
    int dead_count = 0;     ///< The server's; the client reads none of it.
    Gains first_gain;       ///< For the first arrival here; empty for a layer without one.
    Point way_finding_pos;  ///< Where automatic battle waits.
    FIELDS(cell, kill, is_fall, dead_count, first_gain, way_finding_pos)
};

struct TowerScoreReward {
    int index = 0;
    int score = 0;  ///< The threshold.
    Gains gain;
    FIELDS(index, score, gain)
};

struct TowerShowList {
    Gains value;
    FIELDS(value)
};

struct TowerShowCfg {
    TowerShowList show_reward;       ///< The four that the lobby shows.
    TowerShowList first_top_reward;  ///< The prize of the first to reach the top.
    TowerShowList gem_reward;        ///< The prize of the gold honour.
    FIELDS(show_reward, first_top_reward, gem_reward)
};

struct TowerTables {
    std::vector<TowerScoreReward> score_reward;  ///< By rising threshold.
    std::vector<TowerLayer> layer_cfg;           ///< From the lowest layer up.
    TowerShowCfg show_cfg;
    FIELDS(score_reward, layer_cfg, show_cfg)
};

/// A type of its own, because a table is kept by the type of its contents.
struct CrossTowerTables : TowerTables {};

extern const TowerTables& TowerData;
extern const CrossTowerTables& CrossTowerData;

}  // namespace config
