/*
 * Draws the team dungeon's lobby from records that the controller holds, and redraws the matching
 * part when one of its events fires. The handlers take no data from an event: they read the
 * controller again, so a record has to be stored before its event goes out. On opening `setData`
 * runs first, because it picks the dungeon whose id, kept in `_curFbId`, decides the target,
 * entries and rewards. The two hosted views take turns, one hidden while the other shows, and
 * their pointers are set only between opening and closing.
 */
#include "game/multiFuben/MultiFubenMainView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMultiData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/Hud.h"
#include "game/common/ClaimRow.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/multiFuben/MultiFubenEvent.h"
#include "game/multiFuben/MultiFubenRunTexts.h"
#include "game/multiFuben/MultiFubenStep.h"
#include "game/multiFuben/MultiFubenTeamListView.h"
#include "game/multiFuben/MultiFubenTeamView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tips/TipCtrl.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const MultiFubenPageRegistration<MultiFubenMainView> kPage(MultiFubenCtrl::kLobbyTab);

constexpr double kListPollMs = 5000;
/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kOwnJump{.kind = 1, .id = Value(72)};
constexpr CellBand kPassBand{.x = 238, .width = 200, .gap = 14, .scale = 0.7F};
constexpr CellBand kTargetBand{.x = 228, .width = 200, .gap = 14, .scale = 0.7F};
/// Grades of the target: S, SS, SSS; none below S is shown.
constexpr int kS = 4;
constexpr int kSS = 5;
constexpr int kSSS = 6;
/// Past this many entries a day the target rewards are the smaller ones.
constexpr int kFullRewardEntries = 5;

// What the target panel shows. The two flags are never both set; with both false the grade is
// still to be reached.
struct Target {
    int grade = kS;
    bool canClaim = false;
    bool claimedAll = false;
};

/// The target shown for the day's best grade `most` and the grade up to which its rewards were claimed, `claimed`.
Target targetOf(int most, int claimed) {
    // The lowest unclaimed grade comes first: with `most` 6 and `claimed` 4, SS is shown as
    // claimable although SSS is reached too. With `most` 3 and `claimed` 0, S is shown but can't
    // be claimed.
    if (claimed < most) {
        return {.grade = claimed < kS ? kS : claimed == kS ? kSS : kSSS, .canClaim = most >= kS};
    }
    // Nothing waits to be claimed, so the next grade to reach is shown: 5 and 5 give SSS, not
    // claimable, while 6 and 6 stay at SSS with everything claimed.
    return {.grade = most < kS ? kS : most == kS ? kSS : kSSS, .claimedAll = most == kSSS};
}

}  // namespace

void MultiFubenMainView::init() {
    _uiPath = "src/data/ui/multiFuben/MultiFubenView";
    addResource("res/newui/ditai/ditai_2.csprite");
    addResource("res/newui/fuben/public.csprite");
    on("getReward", &MultiFubenMainView::getReward);
    on("showRule", &MultiFubenMainView::showRule);
}

void MultiFubenMainView::openViewCallBack() {
    // The two hosted views go with the layout, so each opening builds them again.
    _teamListView = &nested<MultiFubenTeamListView>("teamList");
    _teamView = &nested<MultiFubenTeamView>("teamView");
    listen(MultiFubenEvent::SYNC_FUBEN_INFO, [this] { showDailyTarget(); });
    listen(MultiFubenEvent::COUNT_UPDATE, [this] { showChallengeTimes(); });
    listen(MultiFubenEvent::SET_MULTI_FUBEN_BTN, [this] { showReadPoint(); });
    listen(MultiFubenEvent::TEAM_LIST, [this] { updateTeamList(); });
    listen(MultiFubenEvent::TEAM_INFO, [this] { showTeamView(); });
    listen(MultiFubenEvent::LEAVE_TEAM, [this] { showTeamListView(); });

    setData();
    // Asked for on each opening; until the reply comes, a list held from before is what gets
    // drawn.
    MultiFubenCtrl::instance->getTeamList();
    if (MultiFubenCtrl::instance->getSelfTeam()) {
        showTeamView();
    } else {
        showTeamListView();
    }
    sys::fire(MainEvent::OPEN_VIEW, kOwnJump);
}

void MultiFubenMainView::closeViewCallBack() {
    _cover.clear();
    disposeTime();
    _teamListView = nullptr;
    _teamView = nullptr;
    // At 0 `showDailyTarget` returns early, so a later opening that finds no dungeon doesn't draw
    // the target of the last one.
    _curFbId = 0;
}

void MultiFubenMainView::setData() {
    const auto* row = multi_fuben::stepRowOfRole();
    if (!row) {
        const int64_t level = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
        engine::logInfo("多人副本没有{}转的配置", util::Tools::convertStep(level));
        return;
    }
    _cover.show(image("cover_img"), util::CoverPicture::kChapterCovers, row->img_id);
    const config::DungeonRow* dungeon = FuBenMainCtrl::instance->getBaseDataById(row->dun_id);
    if (!dungeon) return;
    // Set only once the dungeon's row is found, and before `showDailyTarget`, which draws nothing
    // while the id is 0.
    _curFbId = row->dun_id;
    setText("fbNameText", dungeon->name);
    showRewardCells(*this, dungeon->pass, {.prefix = "pass_item_", .band = kPassBand});
    showDailyTarget();
    showChallengeTimes();
    showReadPoint();
}

void MultiFubenMainView::showDailyTarget() const {
    const proto::U21000* info = MultiFubenCtrl::instance->getFbInfo();
    if (!info || _curFbId == 0) return;
    const Target target = targetOf(info->grade_max, info->grade_gain);
    // The controller keeps the button's dot, which `showReadPoint` draws.
    showClaimState(*this, claimStateOf(target.claimedAll, target.canClaim),
                   {.button = "getBtn", .stamp = "getImg", .dot = false});
    image("targetGrade").loadCSprite("res/newui/settlement.csprite", util::Tools::gradeFrame(target.grade));
    if (const auto* time = config::DungeonMultiData.DATA2.find(target.grade)) {
        setText("targetTime",
                config::lang.format(MultiFubenRunTexts::kWithin,
                                    util::Tools::formatTime(time->minute, util::Tools::TimeForm::Compact)));
    }

    const config::DungeonMultiTables::GradeReward* reward =
        config::DungeonMultiData.gradeReward(_curFbId, target.grade);
    if (!reward) return;
    const proto::FubenEnterCount* entries = FuBenMainCtrl::instance->getEnterDataById(_curFbId);
    // No record counts as no entries used. With a count of 5, 2 used reads "3/5", and 7 used reads
    // "0/5" instead of a negative number.
    const int used = entries ? entries->count_day : 0;
    setText("challengeTimeText", fmt::format("{}/{}", std::max(reward->count - used, 0), reward->count));
    util::reflow(node("countRow"));
    // With exactly 5 entries used the full rewards still show; from 6 on the smaller set does.
    showRewardCells(*this, used > kFullRewardEntries ? reward->count_gain : reward->gain,
                    {.prefix = "target_item_", .band = kTargetBand});
}

void MultiFubenMainView::showReadPoint() const {
    util::Tools::addRedPoint(node("getBtn"), MultiFubenCtrl::instance->showRewardRedPoint());
}

void MultiFubenMainView::showTeamView() {
    const proto::U21006* team = MultiFubenCtrl::instance->getSelfTeam();
    // Both view pointers are set and cleared together, so testing one covers the other.
    if (!team || !_teamView) return;
    disposeTime();
    _teamListView->root().setVisible(false);
    _teamView->root().setVisible(true);
    _teamView->setData(*team);
}

void MultiFubenMainView::showTeamListView() {
    if (!_teamListView) return;
    _teamListView->root().setVisible(true);
    _teamView->root().setVisible(false);
    updateTeamList();
}

void MultiFubenMainView::updateTeamList() {
    // A list reply leads back here through `TEAM_LIST`, so the old timer goes first; otherwise
    // each reply would leave one more repeating timer running. The 5 s therefore count from the
    // latest call.
    disposeTime();
    _listTimeId = addTimer(
        kListPollMs, [] { MultiFubenCtrl::instance->getTeamList(); }, sys::kRepeat);
    const proto::U21002* list = MultiFubenCtrl::instance->teamList();
    // Before the first reply there is no list to hand over, but the poll is already running.
    if (_teamListView && list) _teamListView->setTeamList(*list);
}

void MultiFubenMainView::getReward() {
    MultiFubenCtrl::instance->getReward();
}

void MultiFubenMainView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[MultiFubenRunTexts::kRules]);
}

void MultiFubenMainView::disposeTime() {
    if (_listTimeId) sys::Scope::removeTimer(_listTimeId);
    // Clearing the id lets this be called again with no timer running, as closing the page may do.
    _listTimeId = 0;
}

}  // namespace game
