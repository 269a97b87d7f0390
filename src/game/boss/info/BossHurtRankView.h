// The damage ranking beside a boss fight, for every kind of boss that ranks damage: the three players who have done
// the most, each with the share of the boss's hp taken off and the reward of that place, and the player's own place
// and share. Each kind gives the table that knows its bosses:
//
//     class RankBossInfoView final : public BossHurtRankView {
//     public:
//         RankBossInfoView() : BossHurtRankView(BossRankTable::of(config::LevBossData)) {}
//     };
//
// A ranking of a boss that the table does not know, or whose monster has no usable full hp, is ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/cfg/Records.h"
#include "game/boss/BossInfoPanel.h"
#include "util/tools/SlidingPanel.h"

namespace config {
struct MonsterRow;
}

namespace game {

/// What the panel reads of a boss's row.
struct BossRankRow {
    int mon_id = 0;
    config::Gains rank_gain;  ///< The rewards of places 1 to 3.
};

struct BossRankTable {
    std::function<std::optional<BossRankRow>(uint32_t bossId)> find;

    /// A table whose `DATA1` holds rows with `mon_id` and `rank_gain` by boss id.
    template <class Tables>
    static BossRankTable of(const Tables& tables) {
        return {[&tables](uint32_t bossId) -> std::optional<BossRankRow> {
            const auto* row = tables.DATA1.find(static_cast<int>(bossId));
            if (!row) return std::nullopt;
            return BossRankRow{.mon_id = row->mon_id, .rank_gain = row->rank_gain};
        }};
    }
};

class BossHurtRankView : public BossInfoPanel {
public:
    /// The places with a reward and a name of their own.
    static constexpr int kPlaces = 3;
    static constexpr float kSlideSeconds = 0.1f;

    /// The share of `hp_max` that a damage takes off, as the panel writes it: "1.23%", or "<1%" for no damage.
    static std::string shareText(int64_t hurt, int64_t hpMax);

    void setHurtList(const proto::U13047& record) override;
    void setMyHurt(const proto::U13048& record) override;
    void showInfo();
    void hideInfo();

    bool isShownIn() const { return _slide.isIn(); }

protected:
    explicit BossHurtRankView(BossRankTable table) : _table(std::move(table)) {}

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _isSetData = false; }

    BossRankTable _table;
    bool _isSetData = false;
    /// The full hp of the boss of the last ranking taken.
    std::optional<int64_t> _mon_data;
    engine::Size _size;
    util::SlidingPanel _slide;
};

}  // namespace game
