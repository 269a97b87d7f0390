// What the server last told of the player's climb of one of the two towers, and the answers that the tower's screens
// read from it and from the tower's table. Each record replaces the one before it whole; nothing clears them but a
// restart, so a later entry first shows what the last visit left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/cfg/TowerData.h"
#include "data/proto/proto_173.h"

namespace game {

class TowerModel {
public:
    /// The first-placed player of the last run; an empty name when there was none.
    struct Champion {
        Int64 rid;
        std::string name;
        int lev = 0;
        int64_t fc = 0;
        std::vector<proto::ShowArg> show_arg;
    };

    struct Layer {
        int cell = 0;      ///< The present layer, from 1.
        int cell_max = 0;  ///< The highest reached in this run.
        int64_t score = 0;
        int kill = 0;  ///< Counted on the present layer.
        bool operator==(const Layer&) const = default;
    };

    struct RankEntry {
        int64_t rank = 0;
        Int64 rid;
        std::string name;
        int64_t score = 0;
    };

    struct ScoreRank {
        int64_t rank_self = 0;  ///< 0 while the player is not ranked.
        int64_t score_self = 0;
        std::vector<RankEntry> list;  ///< By rising rank.
    };

    struct Honours {
        Int64 first_rid;
        std::string first_name;  ///< The first to reach the top; empty while nobody has.
        int64_t first_time = 0;  ///< Seconds that climb took.
        Int64 gold_rid;
        std::string gold_name;  ///< The holder of the gold honour; empty while nobody holds it.
        int64_t gold_time = 0;  ///< The server time at which it is settled.
    };

    /// The layers of either tower.
    static constexpr int kLayerCount = 9;

    explicit TowerModel(const config::TowerTables& tables) : _tables(tables) {}

    const config::TowerTables& tables() const { return _tables; }

    void setLastFirstRole(Champion champion) { _lastFirstRoleInfo = std::move(champion); }
    const Champion* getLastFirstRole() const { return _lastFirstRoleInfo ? &*_lastFirstRoleInfo : nullptr; }

    /// The present record becomes the previous one.
    void setTowerInfo(const Layer& layer);
    const Layer* getTowerInfo() const { return _curTowerInfo ? &*_curTowerInfo : nullptr; }
    const Layer* getLastTowerInfo() const { return _lastTowerInfo ? &*_lastTowerInfo : nullptr; }

    /// Whether the latest change of layer went down.
    void checkIsDown(bool down) { _isDown = down; }
    /// Before a record of layer `cell` is taken: whether it lies below the layer that the panel last showed a change
    /// to, or, while it has shown none, below the present record. A record of the same layer leaves it.
    void judgeDirection(int cell);
    bool getIsDown() const { return _isDown; }
    /// The layer that the in-scene panel last showed a change to; 0 before it has shown one.
    int getCurLayer() const { return _curLayer; }
    void setCurLayer(int layer) { _curLayer = layer; }

    /// Sorts the list by rising rank.
    void setScoreRank(ScoreRank rank);
    const ScoreRank* getScoreRank() const { return _rankInfo ? &*_rankInfo : nullptr; }

    void setHonorShowInfo(Honours honours) { _honorInfo = std::move(honours); }
    const Honours* getHonorShowInfo() const { return _honorInfo ? &*_honorInfo : nullptr; }

    /// The rewards that the lobby shows.
    const config::Gains& getRewardShowList() const { return _tables.show_cfg.show_reward.value; }
    /// Null for a layer that the table lacks.
    const config::TowerLayer* getLayerCfg(int cell) const;
    /// Whether a death on the present layer drops the player a layer; false before any record.
    bool isFallLayer() const;
    /// The layer that the player climbs to next: 1 before any record, never past the top.
    int getNextRewardLayer() const;
    /// The first-arrival reward to show: the top layer's own once it is reached, else that of the first layer above
    /// the highest reached that has one. Null when none is left.
    const config::Gains* getNextFirstUpRewardList() const;
    /// Whether the highest layer reached is the table's last.
    bool isAttainMaxLayer() const;
    /// Whether the highest layer reached is the top.
    bool isInMaxLayer() const;
    /// The next score threshold; the last one once all are passed, 0 before any record.
    int getNextRewardScore() const;
    /// The reward of that threshold; null for a threshold without one.
    const config::Gains* getNextScoreRewardList() const;
    bool isGetAllScoreReward() const;
    void clean() {}

private:
    int64_t score() const { return _curTowerInfo ? _curTowerInfo->score : 0; }

    const config::TowerTables& _tables;
    std::optional<Champion> _lastFirstRoleInfo;
    std::optional<Layer> _curTowerInfo;
    std::optional<Layer> _lastTowerInfo;
    std::optional<ScoreRank> _rankInfo;
    std::optional<Honours> _honorInfo;
    bool _isDown = false;
    int _curLayer = 0;
};

}  // namespace game
