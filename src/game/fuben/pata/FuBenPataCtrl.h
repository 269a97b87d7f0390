// The tower's part of the dungeons: the climb's record, which it asks for at login and after a sweep and writes into
// the dungeons' model, and the milestone floors that each floor leads to.
#pragma once

#include <map>
#include <optional>

#include "data/proto/proto_135.h"
#include "game/base/BaseCtrl.h"

namespace game {

class FuBenPataCtrl final : public BaseCtrl<FuBenPataCtrl> {
public:
    /// Asks for the climb's record; `FBEvent::FB_TOWER_DATA_UPDATE` follows.
    void getTowerData();
    /// The next milestone floor above `cell`: `cell` itself at the top floor, none past the last milestone.
    std::optional<int> getTowerTurnDataByCell(int cell) const;

private:
    void init() override;

    void fubenTowerData(const proto::U13517& record);

    std::map<int, int> _towerTurnData;
};

}  // namespace game
