/*
 * Keeps the record of the tower's climb and registers the tower as a dungeon kind with its lobby.
 * The arrival of the role's data sends the request; the answer lands in `fubenTowerData`, which
 * stores it, has the red dot checked and then tells the listeners. Until the first answer the
 * floor reads 0 and nothing counts as within reach. One test, `towerFloorReachable`, decides both
 * the dot and whether the lobby is offered. The milestone map is built once in `init` from the
 * configuration.
 */
#include "game/fuben/pata/FuBenPataCtrl.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/GuideData.h"
#include "engine/ui/Button.h"
#include "game/GameEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/pata/FuBenPataEvent.h"
#include "game/fuben/pata/FuBenPataInfoView.h"
#include "game/fuben/pata/FuBenPataTexts.h"
#include "game/fuben/pata/FuBenPataView.h"
#include "game/fuben/pata/SettlementPataView.h"
#include "game/guide/GuideRegistration.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenPataCtrl> kFuBenPataCtrlModule("fubenTower");

const FuBenKindWithLobby<FuBenPataView, SettlementPataView> kTower(
    SettlementType::pata,
    {
        .key = config::kTowerDungeon,
        .title = FuBenPataTexts::kTitle,
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& {
            // The panel is a view got from the main controller, not a template added to the
            // holder, so it is given its layer before it opens.
            auto& panel = FuBenMainCtrl::instance->view<FuBenPataInfoView>();
            panel.setLayer(holder);
            panel.open();
            return panel;
        },
        .entering =
            [](FubenRecord& run) {
                // Fired on each entry, whatever the floor; only the return to the lobby depends on
                // the floor.
                sys::fire(FBEvent::FB_TOWER_FLOOR_NEXT);
                // The first floor of a climb leads on to the next, not back to the lobby.
                if (FuBenPataCtrl::instance->getTowerCell() == 1) run.showView = false;
            },
        .wonScreen = FuBenKind::kItsScreen,
        .lobby = FuBenTab::kPata,
    },
    {
        .order = 30,
        .redDot = [] { return FuBenPataCtrl::instance->towerFloorReachable(); },
        .offer = [] { return FuBenLobbyOffer::when(FuBenPataCtrl::instance->towerFloorReachable()); },
        .redrawOn = {.level = true},
    },
    {PATAFUBRN_FIRST_BTN, [](const FuBenPataView& lobby) -> engine::Node* { return &lobby.getFirstBtn(); }});

const GuideLimitRegistration kNotThisTowerFloor(GuideLimitKind::NOT_THIS_TOWER_FLOOR,
                                                [](const config::GuideLimit& limit) {
                                                    // True while the last floor cleared differs from the
                                                    // limit's value; before the record has come that
                                                    // floor is 0.
                                                    return FuBenPataCtrl::instance->getTowerCell() != limit.value;
                                                });

}  // namespace

void FuBenPataCtrl::init() {
    // Each floor leads to the lowest milestone above it; floors at or above the last milestone lead nowhere.
    const int floors = static_cast<int>(config::DungeonTowerData.DATA1.size());
    // `previous` starts at 0 so that a climb with nothing cleared has a milestone too. With
    // milestones at 5 and 10, floors 0 to 4 lead to 5, floors 5 to 9 lead to 10, and 10 gets no
    // entry.
    for (int floor = 1, previous = 0; floor <= floors; ++floor) {
        if (!config::DungeonTowerData.DATA2.contains(floor)) continue;
        for (int below = previous; below < floor; ++below) _towerTurnData[below] = floor;
        previous = floor;
    }

    // The request waits for the role's data instead of going out from `init`.
    listen(GameEvent::INIT_ROLE_INFO, &FuBenPataCtrl::getTowerData);
    registerGameNetCallback(&FuBenPataCtrl::fubenTowerData);
}

void FuBenPataCtrl::getTowerData() {
    sendGameNetProto(proto::P13516{});
}

std::optional<int> FuBenPataCtrl::getTowerTurnDataByCell(int cell) const {
    // Tested before the map, which has no entry for the top floor. In a tower of 100 floors whose
    // last milestone is 90, floor 100 gives 100 and floor 95 gives none.
    if (cell == static_cast<int>(config::DungeonTowerData.DATA1.size())) return cell;
    const auto next = _towerTurnData.find(cell);
    return next == _towerTurnData.end() ? std::nullopt : std::optional(next->second);
}

bool FuBenPataCtrl::towerFloorReachable() const {
    if (!_towerData || !MainRoleVo::instance) return false;
    const auto& floors = config::DungeonTowerData.DATA1;
    // Counted from 1: with 7 floors cleared the next is 8, found at index 7. At the top it passes
    // the table's size, and nothing is left to reach.
    const size_t next = size_t{_towerData->cell} + 1;
    if (next > floors.size()) return false;
    const auto& floor = floors[next - 1];
    return floor.need_lev <= MainRoleVo::instance->role_lev && floor.fc <= MainRoleVo::instance->role_fc;
}

void FuBenPataCtrl::fubenTowerData(const proto::U13517& record) {
    // Stored first, since the dot's test and the listeners of the event read the record from here.
    _towerData = record;
    // The registration redraws the dot for level changes alone, so a new record has to ask for the
    // check itself.
    FuBenMainCtrl::instance->checkRedPoint(FuBenTab::kPata);
    sys::fire(FBEvent::FB_TOWER_DATA_UPDATE);
}

}  // namespace game
