/*
 * Registers the advancement dungeon kind with its lobby, and runs the lobby's page. Opening picks
 * a dungeon, attaches the carousel and builds the list of open dungeons; the carousel then calls
 * fillCard for its cards, and the centre card sets _fbData. The controls below, entering and
 * resetting all work on _fbData, so they follow whichever card is in the centre. Entry counts
 * arriving from the server redraw the controls alone, not the list.
 */
#include "game/fuben/jinjie/FuBenJinjieView.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "engine/ui/Button.h"
#include "game/TaskOperations.h"
#include "game/base/Hud.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/fuben/info/FuBenJuqingInfoView.h"
#include "game/fuben/jinjie/FuBenJinjieItem.h"
#include "game/fuben/jinjie/SettlementJinjieView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "util/layout/Placement.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

// Before the main role exists the level reads 0, so dungeons that ask for a higher one count as
// closed.
int roleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

/// The advancement dungeons' kind brings the screen that the story, VIP and beauty-2 dungeons' won runs show too.
const FuBenKindWithLobby<FuBenJinjieView, SettlementJinjieView> kAdvance(
    SettlementType::jinjie,
    {
        .key = config::kAdvanceDungeon,
        .title = FuBenTexts::kAdvanceTitle,
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { return addTemplate<FuBenJuqingInfoView>(holder); },
        .wonScreen = FuBenKind::kItsScreen,
        .lobby = FuBenTab::kJinjie,
    },
    {
        // The first lobby tried, which also opens for a tab that is no lobby.
        .order = 10,
        .redDot =
            [] {
                const FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
                return std::ranges::any_of(
                    FuBenMainCtrl::rowsOfType(config::kAdvanceDungeon), [&](const config::DungeonRow& row) {
                        const proto::FubenEnterCount* entry = dungeons.getEnterDataById(row.id);
                        // The dot needs one dungeon that was not entered today and whose level and
                        // task are both met. No record from the server counts as not entered.
                        return (!entry || entry->count_day == 0) &&
                               FuBenMainCtrl::getCond(row.conds, "lev") <= roleLevel() && dungeons.taskDone(row);
                    });
            },
        // The choice looks at the level alone, not at the task.
        .offer =
            [] {
                return FuBenLobbyOffer::of(
                    FuBenMainCtrl::instance->firstOpenDungeon(config::kAdvanceDungeon, "lev", roleLevel()));
            },
        .redrawOn = {.counts = true, .level = true},
    });

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kFuBenJinjieViewOwnJump{.kind = 1, .id = Value(41)};

constexpr std::string_view kControls[] = {"resetGold", "resetImg",    "resetBtn",
                                          "enterBtn",  "resetVipImg", "hasResetImg"};

// Returns a reference into the table, or to a static empty list when the kind is absent, so
// callers may keep pointers to the rows.
const std::vector<config::DungeonRow>& advancementRows() {
    static const std::vector<config::DungeonRow> kNone;
    const auto* rows = config::DungeonData.dungeon.find(config::kAdvanceDungeon);
    return rows ? *rows : kNone;
}

bool isOpenToRole(const config::DungeonRow& row) {
    if (FuBenMainCtrl::getCond(row.conds, "lev") > roleLevel()) return false;
    // A row without a task is open on level alone.
    return !row.task_id || TaskRegistration::tasks().checkTaskIsFinish(*row.task_id);
}

}  // namespace

void FuBenJinjieView::init() {
    _uiPath = "src/data/ui/fuben/jinjie/JinjieView";
    on("enterFuben", &FuBenJinjieView::enterFuben);
    on("resetFuben", &FuBenJinjieView::resetFuben);
    on("prevFuben", [this] { _carousel.prev(); });
    on("nextFuben", [this] { _carousel.next(); });
}

void FuBenJinjieView::openViewCallBack() {
    // A numeric parameter wins over the page's own choice, even if that dungeon turns out not to
    // be in the list.
    _openId = _param.isNumber() ? std::optional(_param.asInt()) : chooseOpenId();
    _carousel.attach(
        node("chapterPanel"), {&node("point1"), &node("point2"), &node("point3"), &node("point4"), &node("point5")},
        [this](engine::Node& card, std::optional<size_t> index, bool centre) { fillCard(card, index, centre); },
        {.prevButton = node("prevBtn"), .nextButton = node("nextBtn")});
    // Registered before buildList, whose carousel call draws the controls for the first time.
    listen(FBEvent::FB_COUNT_UPDATE, &FuBenJinjieView::showReset);
    buildList();
    sys::fire(MainEvent::OPEN_VIEW, kFuBenJinjieViewOwnJump);
}

// Takes the first row in table order, not in sort_id order, that was not entered today and whose
// level is met. Tasks are not looked at, so the result may be missing from the list that buildList
// makes.
std::optional<int> FuBenJinjieView::chooseOpenId() const {
    for (const config::DungeonRow& row : advancementRows()) {
        const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(row.id);
        if ((!entry || entry->count_day == 0) && FuBenMainCtrl::getCond(row.conds, "lev") <= roleLevel()) {
            return row.id;
        }
    }
    return std::nullopt;
}

void FuBenJinjieView::buildList() {
    _fbList.clear();
    for (const config::DungeonRow& row : advancementRows()) {
        if (isOpenToRole(row)) _fbList.push_back(&row);
    }
    // Rows with equal sort_id keep their table order.
    std::ranges::stable_sort(_fbList, {}, &config::DungeonRow::sort_id);
    const auto opened =
        std::ranges::find_if(_fbList, [this](const config::DungeonRow* row) { return row->id == _openId; });
    // Cleared before the carousel fills its cards, because fillCard sets it again for the centre
    // one. With an empty list it must not keep pointing at the dungeon shown before.
    _fbData = nullptr;
    // An id that is not in the list falls back to the first card; one found third opens at index
    // 2.
    _carousel.show(_fbList.size(), opened == _fbList.end() ? 0 : static_cast<size_t>(opened - _fbList.begin()));
}

void FuBenJinjieView::fillCard(engine::Node& card, std::optional<size_t> index, bool centre) {
    const config::DungeonRow* row = index ? _fbList.at(*index) : nullptr;
    // Only the centre card shows its rewards. A place without an index gets no id, which empties
    // its card.
    getClass<FuBenJinjieItem>(card).setFbId(row ? std::optional(row->id) : std::nullopt, centre);
    if (!centre) return;
    // Set before showReset, which reads it; an empty centre stores null and so leaves the controls
    // hidden.
    _fbData = row;
    showReset();
}

void FuBenJinjieView::showReset() {
    // Everything is hidden first, so each branch below only has to show its own controls and
    // nothing remains from the previous dungeon.
    for (std::string_view name : kControls) setVisible(name, false);
    setText("resetVipText", "");
    if (!_fbData) return;

    const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(_fbData->id);
    // With a count of 2, a count_day of 1 still offers the challenge, and a count_day of 2 goes on
    // to the reset.
    if (!entry || entry->count_day < entry->count) {
        setVisible("enterBtn", true);
        util::Tools::addRedPoint(node("enterBtn"), true);
        return;
    }
    // Today's entries are used: a reset is offered while the day's resets last and the role's VIP level allows it.
    const config::DungeonResetLimit* limit = config::DungeonData.resetTime.find(_fbData->id);
    // Prices are looked up by the number of the coming reset: after one reset today, the price of
    // the second is read.
    const config::DungeonResetPrice* price = FuBenMainCtrl::getResetLossData(_fbData->id, entry->reset + 1);
    // With a limit of 3, a third reset is still offered at 2 used, and none at 3. A missing limit,
    // price or cost also counts as no reset.
    if (!limit || limit->count <= entry->reset || !price || price->loss.empty()) {
        setVisible("resetImg", true);
        return;
    }
    // The first condition of the price is taken as the VIP level; no condition means that level 0
    // is enough.
    const int vipNeeded = price->conds.empty() ? 0 : price->conds.front().target_value;
    const int vip = MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
    if (vip < vipNeeded) {
        setVisible("resetVipImg", true);
        setText("resetVipText", std::to_string(vipNeeded));
        return;
    }
    // Reached only when limit, price and VIP level all allow the reset, so these checks decide
    // whether the button appears.
    setVisible("resetBtn", true);
    setVisible("resetGold", true);
    setText("resetGoldText", std::to_string(price->loss.front().num));
    setVisible("hasResetImg", true);
}

void FuBenJinjieView::enterFuben() {
    if (_fbData) FuBenMainCtrl::instance->enterFuben(*_fbData);
}

void FuBenJinjieView::resetFuben() {
    if (!_fbData) return;
    const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(_fbData->id);
    // The price is worked out anew from the current record, by the same rule as in showReset, so
    // the gold check uses the coming reset's cost and not the number on screen.
    const config::DungeonResetPrice* price =
        FuBenMainCtrl::getResetLossData(_fbData->id, (entry ? entry->reset : 0) + 1);
    if (!price || price->loss.empty()) return;
    // A failed gold check ends the attempt before any request is sent.
    if (!util::Tools::checkGold(price->loss.front().num)) return;
    FuBenMainCtrl::instance->fubenReset(_fbData->id);
}

}  // namespace game
