/*
 * Fills the tower's side panel from the fight reports that come to setData. A report without a
 * total renews the kill count, but the floor, target, rewards and milestone are drawn again only
 * when its floor is above _prevCell. FB_TOWER_FLOOR_NEXT hides the panel between floors, and the
 * first report of a higher floor shows it again.
 */
#include "game/fuben/pata/FuBenPataInfoView.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/Lang.h"
#include "game/common/GameItem.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "game/fuben/pata/FuBenPataCtrl.h"
#include "game/fuben/pata/FuBenPataEvent.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

/// The tower's row of rewards starts a little further right than the other panels'.
constexpr float kRowLeft = 44;

// Floors count from 1 and table places from 0, so floor 1 is entry 0; a number below 1 or past the
// table gives null.
const config::DungeonTowerTables::Floor* fuBenPataInfoViewFloorOf(int cell) {
    const auto& floors = config::DungeonTowerData.DATA1;
    return cell >= 1 && cell <= std::ssize(floors) ? &floors[static_cast<size_t>(cell - 1)] : nullptr;
}

}  // namespace

void FuBenPataInfoView::init() {
    _uiPath = "src/data/ui/fuben/info/PataInfoView";
    FuBenInfoFrame::init();
}

void FuBenPataInfoView::openViewCallBack() {
    FuBenInfoFrame::openViewCallBack();
    listen(FBEvent::FB_TOWER_FLOOR_NEXT, &FuBenPataInfoView::resetPataInfoView);
}

// _prevCell stays as it was, so a late report of the old floor does not bring the panel back:
// after floor 3 it takes floor 4 or higher.
void FuBenPataInfoView::resetPataInfoView() {
    _isSetData = false;
    hideInfo();
}

void FuBenPataInfoView::closeViewCallBack() {
    FuBenInfoFrame::closeViewCallBack();
    // Without this, a later opening at the same or a lower floor would get no further than the
    // kill count in setData.
    _prevCell = 0;
}

void FuBenPataInfoView::setData(const FubenFightInfo& info) {
    if (info.hasTotal) return;
    fuben_info::showKillCount(*this, info);
    util::reflow(node("targetRow"));
    if (info.cell <= _prevCell) return;
    _prevCell = info.cell;
    _isSetData = true;
    showInfo();
    showFloor(info);
}

void FuBenPataInfoView::showFloor(const FubenFightInfo& info) const {
    setText("cellText", fmt::format("{}", info.cell));
    fuben_info::showTargetName(*this, info);
    util::reflow(node("targetRow"));
    const proto::U13517* tower = FuBenPataCtrl::instance->towerData();
    const int bestCell = tower ? tower->cell_his : 0;
    const auto* floor = fuBenPataInfoViewFloorOf(info.cell);
    // A floor that the tables lack promises nothing.
    static const config::Gains kNone;
    // With a best floor of 5, floor 6 shows its first-clear gains and floor 5 its pass gains.
    // Before a tower record has come the best is 0, so floor 1 counts as new.
    const config::Gains& rewards = !floor ? kNone : bestCell < info.cell ? floor->first : floor->pass;
    fuben_info::showRewardRow(*this, "item_", rewards, kRowLeft);
    showMilestone(info.cell, bestCell);
}

void FuBenPataInfoView::showMilestone(int cell, int bestCell) const {
    const std::optional<int> milestone = FuBenPataCtrl::instance->getTowerTurnDataByCell(bestCell);
    const auto* row = milestone ? config::DungeonTowerData.DATA2.find(*milestone) : nullptr;
    // Past the last milestone below the top floor there is nothing to aim at.
    for (const std::string_view name : {"itemNameText", "itemNumText", "gainItem"}) setVisible(name, row != nullptr);
    if (!row) return;
    setText("itemNameText", config::lang.format(FuBenInfoTexts::kMilestone, *milestone));
    setText("itemNumText", fmt::format("({}/{})", cell, *milestone));
    util::reflow(node("milestoneRow"));
    auto& item = nested<GameItem>("gainItem");
    row->gain.empty() ? item.clearData() : item.setData(ItemInfo(row->gain.front()));
    setVisible("gainItem", item.getData().has_value());
}

}  // namespace game
