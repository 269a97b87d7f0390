/*
 * Brings three sources together in one window: the stored reward configuration, read once on
 * opening; the board and the own place, asked from the rank controller and drawn when their events
 * come; and the look of the first player, asked for once the board names one. `_firstRid` and
 * `_model` carry that last step across the wait for its answer. `disposeModel` clears the figure
 * before another is made and on closing.
 */
#include "game/crossActivity/CrossXiaoFeiView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/common/CommonTexts.h"
#include "game/common/PlayerLook.h"
#include "game/common/RankList.h"
#include "game/crossActivity/CrossXiaoFeiRules.h"
#include "game/crossActivity/CrossXiaoFeiTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateEventKinds.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/rank/RankCtrl.h"
#include "game/rank/RankEvent.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

// The events' controller keeps the ranking's window and opens it once at a time.
const OperateKindRegistration kCrossXiaoFeiKind(OperateActivityType::ACT_CROSS_XIAOFEI, {.openWindow = [] {
                                                    OperateActivityCtrl& ctrl = *OperateActivityCtrl::instance;
                                                    const auto* made = ctrl.madeView<CrossXiaoFeiView>();
                                                    // A window still loading counts as open, so a second
                                                    // call during the load does nothing. When `madeView`
                                                    // gives null, the opening goes ahead.
                                                    if (made && (made->isOpen() || made->isLoading())) return;
                                                    ctrl.view<CrossXiaoFeiView>().open();
                                                }});

/// The board of the consumption ranking among the rank lists.
constexpr int kBoard = 14;
/// Each list makes at most one more row than this.
constexpr int kListRows = 6;

const OperateActivityModel& events() {
    return OperateActivityCtrl::instance->model();
}

}  // namespace

void CrossXiaoFeiView::init() {
    _uiPath = "src/data/ui/crossActivity/CrossXiaoFei";
    on("closeButtonOnClick", [this] { close(); });
    on("showRule", &CrossXiaoFeiView::showRule);
}

void CrossXiaoFeiView::openViewCallBack() {
    // Both lists have to exist before anything below fills them, `updateRank` included.
    _tiers = util::Tools::listViewOptimize<CrossXiaoFeiRewardItem>(get<engine::ListView>("rewardList"), kListRows);
    _board = util::Tools::listViewOptimize<CrossXiaoFeiRankItem>(get<engine::ListView>("rankList"), kListRows);
    _banner.attach(*this);

    const std::optional<proto::U30859>& rewards = events().getCrossCostReward();
    const proto::U30891* look = rewards ? events().getCfgData(rewards->act_id) : nullptr;
    // Picture, tiers and countdown need both the rewards and the activity's configuration. Without
    // either they are passed over, but the board is still asked for.
    if (rewards && look) {
        _banner.showAd(look->res_id);
        _tiers->initItems(rewards->reword);
        startCountdown(CrossXiaoFeiRules::boardEnd(events().getActEndTime(rewards->act_id), rewards->showday));
    }
    // The message itself is not read: `updateRank` takes the board from the rank model, as any
    // other caller would.
    listen(RankEvent::UPDATE_INFO, [this](const proto::U16701&) { updateRank(); });
    listen(RankEvent::SYNC_SELF_DATA, &CrossXiaoFeiView::updateSelf);
    // Sent after the listeners are in place, so that the answers find them.
    RankCtrl::send16700(kBoard, 1);
    RankCtrl::send16702(kBoard);
}

void CrossXiaoFeiView::closeViewCallBack() {
    disposeModel();
    _banner.clear();
}

void CrossXiaoFeiView::startCountdown(int64_t boardEnd) {
    engine::Text& line = text("timeText");
    // `closed` may run long after this function has returned. It refers to the text node itself,
    // not to a local copy, so the countdown must not outlive that node.
    const auto closed = [&line] { line.setString(config::lang[CrossXiaoFeiTexts::kBoardClosed]); };
    // A board that is already over gets its closing text at once, and no countdown is started.
    if (boardEnd - sys::Time::instance->getServerTime() <= 0) return closed();
    _countdown.toServerTime(boardEnd, util::Countdown::timeLeftInto(line, util::ToolTexts::kEventTimeLeft), closed);
}

void CrossXiaoFeiView::updateRank() {
    const RankBoard* board = RankCtrl::instance->getModel().getRankDataByType(kBoard);
    if (!board) return;
    // The board stops at the first place missing from it.
    std::vector<proto::RankRecord> rows = heldFromTop(board);
    setVisible("rankHolder", false);
    _board->initItems(rows);
    // Without a first place there is nobody to name and no figure to ask for.
    if (rows.empty() || rows.front().rank != 1) {
        setText("firstName", "");
        return;
    }
    setText("firstName", rows.front().name);
    setVisible("modelHolder", false);
    // The figure goes before the new answer comes, so that a former first does not stand above the
    // new name during the wait.
    disposeModel();
    // Only the answer for the first place last asked makes a figure, and none lands after the closing.
    _firstRid = rows.front().rid;
    PlayerInfoCtrl::instance->getPlayerInfo(rows.front().rid, guard([this](const proto::U17302& player) {
                                                if (player.rid != _firstRid) return;
                                                // Needed a second time: two board updates with the
                                                // same first send two requests, and both answers
                                                // pass the test on `_firstRid`. The later one
                                                // replaces the figure of the earlier.
                                                disposeModel();
                                                _model = engine::make<ShowTemplate>(node("modelNode"));
                                                _model->setData(lookOf(player.show_arg));
                                                _model->setmountVisible(false);
                                                _model->setwingVisible(false);
                                            }));
}

// Place and spending come from different records. The place is written as soon as the rank model
// has it; the spending line stays untouched while the event's data is missing or its list is
// empty.
void CrossXiaoFeiView::updateSelf() {
    const std::optional<proto::RankRecord>& self = RankCtrl::instance->getModel().getSelfData();
    if (!self) return;
    setText("rankText", config::lang.format(CrossXiaoFeiTexts::kOwnRank, RankRules::getRankText(self->rank)));
    const std::optional<proto::U30804>& record = events().getCrossCostData();
    if (const std::optional<int64_t> spent = record ? CrossXiaoFeiRules::ownSpending(*record) : std::nullopt)
        setText("costText", config::lang.format(CrossXiaoFeiTexts::kOwnSpending, *spent));
}

void CrossXiaoFeiView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[CrossXiaoFeiTexts::kRuleContent]);
}

// Also called when no figure is held, for example on closing before an answer came.
void CrossXiaoFeiView::disposeModel() {
    ShowTemplate::drop(_model);
}

}  // namespace game
