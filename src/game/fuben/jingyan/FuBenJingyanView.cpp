/*
 * Runs the experience dungeon's page: entries left, the wait before the next challenge, buying
 * entries and entering. Opening draws what is already known, then listens for count, history and
 * cooldown events that redraw it. counts() is the one source of the entry numbers, read both by
 * the display and by the check before entering.
 */
#include "game/fuben/jingyan/FuBenJingyanView.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jingyan/FuBenJingyanCtrl.h"
#include "game/fuben/meiren2/FuBenBuyView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/StepNumerals.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kJingyanOwnJump{.kind = 1, .id = Value(51)};
constexpr int kDungeonId = FuBenMainCtrl::kExpDungeonId;

}  // namespace

void FuBenJingyanView::init() {
    _uiPath = "src/data/ui/fuben/jingyan/JingyanView";
    on("enterFuben", &FuBenJingyanView::enterFuben);
    on("addBtnClick", &FuBenJingyanView::addBtnClick);
    on("showRule", &FuBenJingyanView::showRule);
}

void FuBenJingyanView::openViewCallBack() {
    setText("cdText", "");
    // Without a main role the badge is drawn for level 0.
    util::Tools::setStepBadge(node("stepImg"),
                              util::Tools::convertStep(MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0));
    FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    FuBenJingyanCtrl::instance->getFubenHisExp();
    setData();
    listen(FBEvent::FB_JY_UPDATE_HIS_EXP, &FuBenJingyanView::setData);
    listen(FBEvent::FB_COUNT_UPDATE, &FuBenJingyanView::setData);
    listen(FBEvent::FB_SYNC_CD, &FuBenJingyanView::syncCd);
    // Asked for only after syncCd is listening, so that the answer finds its handler even if it
    // comes at once.
    dungeons.getFubenCD(kDungeonId);
    // Fired last, when the page is filled and its listeners stand, because the tutorial acts on
    // it.
    sys::fire(MainEvent::OPEN_VIEW, kJingyanOwnJump);
}

std::pair<int, int> FuBenJingyanView::counts() const {
    if (const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(kDungeonId)) {
        // The second number is the sum of both fields: a count of 2 with a count_day of 1 shows as
        // "2/3".
        return {entry->count, entry->count + entry->count_day};
    }
    // Before the server has counted, the day's entries are all left.
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(kDungeonId);
    // The daily number is read from the row's first condition, whatever its kind, so the order of
    // the conditions in the table matters. A missing row or an empty list gives 0/0, which also
    // bars entering.
    const int daily = row && !row->conds.empty() ? row->conds.front().target_value : 0;
    return {daily, daily};
}

void FuBenJingyanView::setData() {
    const auto [left, total] = counts();
    setText("enterCountText", fmt::format("{}/{}", left, total));
    util::reflow(node("countRow"));
    util::Tools::addRedPoint(node("buy1_0"), left > 0);
}

void FuBenJingyanView::syncCd(const proto::U13532& record) {
    // The old countdown must end first, otherwise it would go on writing to the line after a
    // record whose time has passed has cleared it.
    _countdown.stop();
    engine::Text& line = text("cdText");
    if (record.time <= sys::Time::instance->getServerTime()) return line.setString("");
    // The callback holds a handle and tests it on each tick, since the text may be gone by then.
    // At zero it clears the line.
    _countdown.toServerTime(record.time, [line = engine::Handle<engine::Text>(line)](int64_t left) {
        if (!line) return;
        line->setString(
            left > 0 ? config::lang.format(FuBenLobbyTexts::kChallengeAgainIn, util::Tools::formatTime2(left)) : "");
    });
}

void FuBenJingyanView::enterFuben() {
    // The button stays tappable with no entries left, so the refusal and its notice happen here.
    if (counts().first <= 0) return showNotice(FuBenLobbyTexts::kNoEntryLeft);
    if (const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(kDungeonId)) {
        FuBenMainCtrl::instance->enterFuben(*row);
    }
}

void FuBenJingyanView::addBtnClick() {
    // A popup that is still open swallows further taps, which keeps a second one from being
    // stacked on it.
    if (_buyView && !_buyView->isClose()) return;
    FuBenBuyView& popup = FuBenMainCtrl::instance->addView<FuBenBuyView>();
    popup.open({.id = kDungeonId});
    _buyView = popup;
}

void FuBenJingyanView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[FuBenLobbyTexts::kExpRules]);
}

}  // namespace game
