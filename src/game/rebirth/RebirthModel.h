// What the server has said of the rebirth, and the rules that the rebirth's tabs and dots read from it and from the
// tables: the level that the next role rebirth needs, the furnace's state, the beauty line's next level and the price
// of buying missed points back.
//
// Levels are counted as the role's level is: step x 100 + level within the step.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "data/cfg/Records.h"
#include "data/proto/proto_207.h"

namespace config {
struct GrowthLevel;
}

namespace game {

/// The beauty rebirth state and the lucky tasks' progress, as they came last; absent before they come.
struct RebirthBeautyInfo {
    std::optional<proto::U20701> info;
    std::optional<proto::U20707> lucky;
};

/// What the beauty tab's dot is made of.
struct BeautyWork {
    bool red = false;
    bool hasNext = false;  ///< The line has a level above the present one.
};

class RebirthModel {
public:
    static constexpr int kMaxRoleStep = 10;
    static constexpr int kMaxStepLevel = 10;

    // The tables

    /// The first "lev" condition of the list as a level; 0 when it has none.
    static int levelCondition(const config::Conditions& conds);
    /// The level that the rebirth dungeon of role step `step` needs; 0 when the step, its dungeon or the dungeon's
    /// level condition is missing.
    static int rebirthLevel(int step);
    /// Whether the rebirth dungeon of that step names a level at all.
    static bool hasRebirthLevel(int step);
    /// The highest step of the beauty line's table; 0 for an empty table.
    static int maxBeautyStep();
    /// The beauty line's level after (step, level): the next step's level 0 after level 10 below the top step, else
    /// the next level (11 at the very top, which no row has).
    static std::pair<int, int> nextBeautyLevel(int step, int stepLev);
    /// Null where the table has no row.
    static const config::GrowthLevel* beautyLevel(int step, int stepLev);
    /// The gold that buys `value` missed points back: rounded up, at the table's points per gold.
    static int64_t retrievalGold(int64_t value);

    // What the server said

    const proto::U20709* roleData() const { return _roleData ? &*_roleData : nullptr; }
    const RebirthBeautyInfo& beautyInfo() const { return _beautyInfo; }
    const proto::U20704* findInfo() const { return _findInfo ? &*_findInfo : nullptr; }
    /// Once the player has opened the retrieval, what can be retrieved adds no dot for the rest of the run.
    bool noShowFind() const { return _noShowFind; }

    /// Keeps the furnace's state; true when the record starts a new interval, after which the ready state is to be
    /// told again. The first record of a run counts an interval that has already run out as told.
    bool takeRoleData(const proto::U20709& record, uint32_t now);
    void takeBeautyInfo(const proto::U20701& record) { _beautyInfo.info = record; }
    void takeLucky(const proto::U20707& record) { _beautyInfo.lucky = record; }
    void takeFindInfo(const proto::U20704& record) { _findInfo = record; }
    void markFindShown() { _noShowFind = true; }

    /// Whether the furnace has a collection ready now.
    bool canCollect(uint32_t now) const;
    /// Whether the role's level reaches the next rebirth, below the last step.
    bool canRebirth(int64_t roleLev) const;
    /// Marks the ready state as told; true the first time in an interval.
    bool tellReady();

    /// Whether the beauty tab has something to do: points to retrieve, a milestone to claim or a next level within
    /// reach. None before its state has come.
    BeautyWork beautyWork(int64_t roleLev, int64_t jiyuan) const;

    void clear();

private:
    std::optional<proto::U20709> _roleData;
    RebirthBeautyInfo _beautyInfo;
    std::optional<proto::U20704> _findInfo;
    bool _noShowFind = false;
    bool _roleTip = false;  ///< The ready state of the present interval has been told.
};

}  // namespace game
