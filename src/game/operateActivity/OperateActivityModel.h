// What the client holds of the draw events and the turntable: their prizes and prices as the server describes them.
#pragma once

#include <cstdint>
#include <map>

#include "data/proto/proto_308.h"

namespace game {

class OperateActivityModel {
public:
    void setTreasureCfg(const proto::U30853& config) { _treasureCfgData.insert_or_assign(config.act_id, config); }
    /// Null until the event's description has come.
    const proto::U30853* getTreasureCfg(uint32_t actId) const;

    /// The one turntable; a newer description replaces it.
    void setTurnTableCfgData(const proto::U30861& config) { _turnTableCfgData = config; }
    /// Empty (act id 0) until the first description.
    const proto::U30861& getTurnTableCfgData() const { return _turnTableCfgData; }

private:
    std::map<uint32_t, proto::U30853> _treasureCfgData;
    proto::U30861 _turnTableCfgData;
};

/// How many of a price's item the role holds: a currency from its record, else the bag's copies, of which a draw
/// event's price marked bound counts the bound ones only and an unbound one every copy. The turntable's prices carry
/// no such mark: `anyCopy` counts every copy.
int64_t heldOf(const proto::ActItem& price, bool anyCopy = false);

/// The first entry of a price list, which alone counts; null for an empty one.
inline const proto::ActItem* firstOf(const std::vector<proto::ActItem>& prices) {
    return prices.empty() ? nullptr : &prices.front();
}

}  // namespace game
