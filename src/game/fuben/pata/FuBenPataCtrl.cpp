#include "game/fuben/pata/FuBenPataCtrl.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "game/GameEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/pata/FuBenPataInfoView.h"
#include "game/fuben/pata/FuBenPataTexts.h"
#include "game/fuben/pata/SettlementPataView.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenPataCtrl> kFuBenPataCtrlModule("fubenTower");

const FuBenKindWithScreen<SettlementPataView> kTower(SettlementType::pata,
                                                     {
                                                         .key = config::kTowerDungeon,
                                                         .title = FuBenPataTexts::kTitle,
                                                         .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& {
                                                             auto& panel =
                                                                 FuBenMainCtrl::instance->view<FuBenPataInfoView>();
                                                             panel.setLayer(holder);
                                                             panel.open();
                                                             return panel;
                                                         },
                                                         .entering =
                                                             [](FubenRecord& run) {
                                                                 sys::fire(FBEvent::FB_TOWER_FLOOR_NEXT);
                                                                 // The first floor of a climb leads on to the next, not
                                                                 // back to the lobby.
                                                                 if (FuBenMainCtrl::instance->getTowerCell() == 1)
                                                                     run.showView = false;
                                                             },
                                                         .wonScreen = SettlementType::pata,
                                                         .lobby = FuBenTab::kPata,
                                                     });

}  // namespace

void FuBenPataCtrl::init() {
    // Each floor leads to the lowest milestone above it; floors at or above the last milestone lead nowhere.
    const int floors = static_cast<int>(config::DungeonTowerData.DATA1.size());
    for (int floor = 1, previous = 0; floor <= floors; ++floor) {
        if (!config::DungeonTowerData.DATA2.contains(floor)) continue;
        for (int below = previous; below < floor; ++below) _towerTurnData[below] = floor;
        previous = floor;
    }

    listen(GameEvent::INIT_ROLE_INFO, &FuBenPataCtrl::getTowerData);
    registerGameNetCallback(&FuBenPataCtrl::fubenTowerData);
}

void FuBenPataCtrl::getTowerData() {
    sendGameNetProto(proto::P13516{});
}

std::optional<int> FuBenPataCtrl::getTowerTurnDataByCell(int cell) const {
    if (cell == static_cast<int>(config::DungeonTowerData.DATA1.size())) return cell;
    const auto next = _towerTurnData.find(cell);
    return next == _towerTurnData.end() ? std::nullopt : std::optional(next->second);
}

void FuBenPataCtrl::fubenTowerData(const proto::U13517& record) {
    FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    dungeons.model()._towerData = record;
    dungeons.checkRedPoint(FuBenTab::kPata);
    sys::fire(FBEvent::FB_TOWER_DATA_UPDATE);
}

}  // namespace game
