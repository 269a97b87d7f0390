/*
 * Shows the rewards of a won floor until the player goes on, leaves, or lets the count run out.
 * countDown decides from the map and the climb which buttons stand and where the count begins. The
 * leave button sends the exit itself; other closings rely on closeViewCallBack, which sends it at
 * the leaving floor, and _left keeps both from sending.
 */
#include "game/fuben/pata/SettlementPataView.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/MapData.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenRecords.h"
#include "game/fuben/ResultCountdown.h"
#include "game/fuben/pata/FuBenPataCtrl.h"
#include "game/fuben/pata/FuBenPataTexts.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

constexpr CellBand kBand{.x = 540, .width = 200, .gap = 14, .scale = 0.7F};
constexpr int kGuideViewKind = 1;

inline constexpr GuideTarType JIESUAN_CON_BTN{22};
inline constexpr GuideTarType JIESUAN_QUIT_BTN{23};
// The button is looked up when the tutorial asks for it, so the target yields null while the
// screen is not open.
const GuideTargetRegistration kContinue(JIESUAN_CON_BTN,
                                        [](const Value&) { return SettlementPataView::getPataBtn("nextBtn"); });
const GuideTargetRegistration kQuit(JIESUAN_QUIT_BTN,
                                    [](const Value&) { return SettlementPataView::getPataBtn("sureBtn"); });

}  // namespace

engine::Node* SettlementPataView::getPataBtn(std::string_view name) {
    const auto* screen = SettlementCtrl::instance->shown<SettlementPataView>();
    return screen ? screen->getBtn(name) : nullptr;
}

void SettlementPataView::init() {
    _uiPath = "src/data/ui/settlement/SettlementPataView";
    on("continueFight", &SettlementPataView::continueFight);
    on("closeView", &SettlementPataView::leave);
    ignore("blockTouch");
}

void SettlementPataView::openViewCallBack() {
    // This form of any_cast gives null instead of throwing when the record carries something else;
    // the dungeon id is then 0.
    const auto* result = std::any_cast<FubenResult>(&_param.others);
    _dungeonId = result ? result->id : 0;
    _left = false;
    showRewardCells(*this, _param.list, {.band = kBand});
    countDown();
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = kGuideViewKind, .id = Value("pata")});
}

void SettlementPataView::closeViewCallBack() {
    // At a restart the dungeons have gone before the result screens, and there is nothing to leave.
    if (!FuBenMainCtrl::instance || _left) return;
    // Covers the closings that did not come through leave(): at floor 2 of the climb the player is
    // taken out, at floor 3 he stays in the dungeon.
    if (FuBenPataCtrl::instance->getTowerCell() == kLeavingCell) FuBenMainCtrl::instance->exitFuben();
}

void SettlementPataView::countDown() {
    const int64_t own = defaultSeconds(_dungeonId);
    // Going on takes both a dungeon map and a floor other than the leaving one. Otherwise sureBtn
    // replaces the two buttons, and the count starts from the dungeon's own seconds instead of the
    // synced start.
    const bool goesOn = MapCtl::instance->isMapType(config::SceneType::DUNGEON) &&
                        FuBenPataCtrl::instance->getTowerCell() != kLeavingCell;
    setVisible("nextBtn", goesOn);
    setVisible("exitBtn", goesOn);
    setVisible("sureBtn", !goesOn);
    _countdown.start(text("timeText"), goesOn ? syncedStart(own, kClosingValue) : own,
                     guard(&SettlementPataView::close), kClosingValue);
}

// A refusal only shows a notice: the screen stays open and its count runs on.
void SettlementPataView::continueFight() {
    const auto& floors = config::DungeonTowerData.DATA1;
    const int cleared = FuBenPataCtrl::instance->getTowerCell();
    if (cleared + 1 >= std::ssize(floors)) return showNotice(FuBenPataTexts::kTopReached);
    const config::DungeonTowerTables::Floor& next = floors[static_cast<size_t>(cleared)];
    // Only the first condition is read as the level needed; a floor without conditions needs level
    // 0.
    const int needed = next.conds.empty() ? 0 : next.conds.front().target_value;
    if (MainRoleVo::instance->role_lev < needed) return showNotice(FuBenPataTexts::kLevelTooLowForNextFloor);
    if (const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(_dungeonId)) {
        FuBenMainCtrl::instance->enterFuben(*row, next.cell != kLeavingCell);
    }
    close();
}

void SettlementPataView::leave() {
    FuBenMainCtrl::instance->exitFuben();
    // Set before close(), because the closing reads it to tell whether an exit is still owed.
    _left = true;
    close();
}

}  // namespace game
