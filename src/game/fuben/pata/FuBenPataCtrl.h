// The tower's part of the dungeons: the climb's record, which it asks for at login and after a sweep, the milestone
// floors that each floor leads to, and the tower's lobby, whose red dot lights while the next floor is within reach.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "data/proto/proto_135.h"
#include "game/base/BaseCtrl.h"
#include "game/guide/GuideConst.h"

namespace game {

namespace FuBenTab {
inline constexpr std::string_view kPata = "PataFuben";
}  // namespace FuBenTab

/// The challenge button of the first card of the tower's lobby.
inline constexpr GuideTarType PATAFUBRN_FIRST_BTN{19};

class FuBenPataCtrl final : public BaseCtrl<FuBenPataCtrl> {
public:
    /// Asks for the climb's record; `FBEvent::FB_TOWER_DATA_UPDATE` follows.
    void getTowerData();
    /// The climb as the server last told it; null before it has.
    const proto::U13517* towerData() const { return _towerData ? &*_towerData : nullptr; }
    /// The last floor cleared in the climb; 0 before the climb's record has come.
    int getTowerCell() const { return _towerData ? _towerData->cell : 0; }
    /// The next milestone floor above `cell`: `cell` itself at the top floor, none past the last milestone.
    std::optional<int> getTowerTurnDataByCell(int cell) const;
    /// The floor after the last one cleared exists and the role's level and power reach it.
    bool towerFloorReachable() const;

private:
    void init() override;

    void fubenTowerData(const proto::U13517& record);

    std::optional<proto::U13517> _towerData;
    std::map<int, int> _towerTurnData;
};

}  // namespace game
