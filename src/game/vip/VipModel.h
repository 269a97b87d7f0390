// The VIP levels as the table gives them, which levels' gifts the server says are claimed, and the rules that pick a
// level to show and decide the red dot.
#pragma once

#include <map>
#include <optional>

#include "data/cfg/VipData.h"
#include "data/proto/proto_124.h"

namespace game {

class VipModel {
public:
    /// Stores each level that the list names; the others keep what they were told last.
    void setVipLevelInfo(const proto::U12401& info);
    /// By level, the last status the server gave; a level never named counts as unclaimed.
    const std::map<int, int>& getVipLevelInfo() const { return _vipInfoList; }
    bool isGiftHaveReceive(int level) const;

    /// Null for a level that the table lacks, so the level after the highest gives none.
    const config::VipRow* getVipLevelCfg(int level) const { return config::VipData.DATA1.find(level); }
    const config::Rows<int, config::VipRow>& getVipLevelCfg() const { return config::VipData.DATA1; }
    int getMaxVipLevel() const { return static_cast<int>(config::VipData.DATA1.size()); }

    /// The first level up to `ownLevel` whose gift waits; none when every reached gift is claimed.
    std::optional<int> firstUnclaimed(int ownLevel) const;
    /// Whether a reached level's gift waits: the red dot.
    bool hasGiftWaiting(int ownLevel) const { return firstUnclaimed(ownLevel).has_value(); }

    /// The level that the window shows as it opens: the own level (level 1 below VIP 1) unless its gift is claimed,
    /// then the first waiting gift, else the next level; always a level of the table.
    int openingLevel(int ownLevel) const;
    /// The level to show after a claim: the first waiting gift, else the next level, else the top.
    int levelAfterClaim(int ownLevel) const;

    void clean() { _vipInfoList.clear(); }

private:
    int withinTable(int level) const;

    std::map<int, int> _vipInfoList;
};

}  // namespace game
