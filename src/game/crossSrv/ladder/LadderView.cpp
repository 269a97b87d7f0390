/*
 * Draws the lobby from the player's ladder record and from the ranking of that player's zone.
 * Opening asks for the record; its arrival fills the page and sends the request for the ranking,
 * whose update event in turn draws the rows and asks for the first player's look. The figure
 * therefore comes last, through a callback, and is dropped whenever the ranking is redrawn or the
 * page closes. The buttons pass on to the controller or to the lobby's windows.
 */
#include "game/crossSrv/ladder/LadderView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "game/common/CommonTexts.h"
#include "game/common/PlayerLook.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderEvent.h"
#include "game/crossSrv/ladder/LadderRankView.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/crossSrv/ladder/LadderWindows.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/rank/RankCtrl.h"
#include "game/rank/RankEvent.h"
#include "game/tips/TipCtrl.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr int kRankRows = 15;

}  // namespace

void LadderView::init() {
    _uiPath = "src/data/ui/ladder/LadderUI";
    addResource("res/newui/common.csprite");
    addResource("res/newui/ditai/ditai_5.csprite");
    addResource("res/newui/ladder.csprite");
    on("matchRole", &LadderView::matchRole);
    on("showBuffView", &LadderView::showBuffView);
    on("showPrevRank", &LadderView::showPrevRank);
    on("showCurRank", &LadderView::showCurRank);
    on("showRule", &LadderView::showRule);
    on("rewardClick", &LadderView::rewardClick);
    on("fabaoClick", &LadderView::fabaoClick);
}

// The list is made before the listeners are set, since setRankData fills it, and the listeners
// before the requests, so that no answer finds the page deaf.
void LadderView::openViewCallBack() {
    _rows = util::Tools::listViewOptimize<LadderRankItem>(get<engine::ListView>("ListView_5"), kRankRows);
    _rows->setEmptyHint(node("noRank"));
    listen(LadderEvent::SYNC_SELF_INFO, &LadderView::setSelfInfo);
    listen(LadderEvent::SYNC_FAQI_STATUS, &LadderView::setFaqiBtnStatus);
    listen(RankEvent::UPDATE_INFO, [this](const proto::U16701&) { setRankData(); });
    // The page shows the layout until the record that it asks for comes.
    LadderCtrl::instance->getSelfInfo();
    LadderCtrl::instance->getFirstOpen();
}

void LadderView::closeViewCallBack() {
    disposeModel();
    ladder_windows::closeAll();
}

// Runs on each new record and asks for the ranking again each time, so the rows follow the
// player's own changes. Without a record the page stays as it is.
void LadderView::setSelfInfo() {
    const proto::U32501* self = LadderCtrl::instance->selfInfo();
    if (!self) return;
    util::Tools::addRedPoint(button("rewardBtn"), self->is_reward == proto::U32501::kRewardOpen);
    setFaqiBtnStatus();

    const config::LadderGrade& grade = LadderCtrl::getLevelGradeByScore(self->jifen);
    setText("levelName", grade.name);
    util::reflow(node("gradeLine"));
    auto& bar = get<engine::LoadingBar>("Image_3");
    // The bar runs from 0, not from the grade's own threshold.
    if (const config::LadderGrade* next = LadderModel::nextGrade(grade); next && next->jifen > 0) {
        // With 1250 points and the next grade at 2000 the text reads "1250/2000" and the bar
        // stands at 62, rounded down from 62.5. The cast matters: an integer division would give 0
        // until the next grade is reached.
        setText("Text_18", fmt::format("{}/{}", self->jifen, next->jifen));
        bar.setPercent(std::floor(static_cast<double>(self->jifen) / next->jifen * 100));
    } else {
        // Reached when there is no higher grade, and also when the next one has a threshold of 0,
        // which could not be divided by.
        setText("Text_18", config::lang[LadderTexts::kTopGrade]);
        bar.setPercent(100);
    }

    // A zone that the table lacks, as 0 below every zone, has no line, no ranking and no rewards.
    const config::LadderZone* zone = LadderCtrl::instance->model().selfZone();
    setVisible("myAreaName", zone != nullptr);
    if (zone) {
        setText("myAreaName",
                config::lang.format(LadderTexts::kZoneLine, self->zone, util::Tools::convertStep(zone->lev_s),
                                    util::Tools::convertStep(zone->lev_e)));
    }
    setText("timeText", LadderModel::seasonLine(LadderTexts::kSeasonDates, *self));
    // The ranking's id comes from the zone's row, so without a zone nothing is asked for.
    if (zone) RankCtrl::send16700(zone->rank_id, 1);
    setText("gainDescText", config::lang.format(LadderTexts::kCountedFights, config::LadderData.DATA1.fight_max.value));
    setText("dailyNumText", config::lang.format(LadderTexts::kTodayChallenges, self->count));
}

// Stands apart from setSelfInfo because the artefact status also arrives by an event of its own,
// which needs only this red point redrawn.
void LadderView::setFaqiBtnStatus() {
    util::Tools::addRedPoint(button("fqBtn"), LadderCtrl::instance->faqiGetStatus());
}

// The update event does not tell this method which ranking changed, so the rows are read from the
// rank model by the own zone's id. While the rank window is open the page behind it is left alone.
void LadderView::setRankData() {
    if (ladder_windows::isRankOpen()) return;
    const config::LadderZone* zone = LadderCtrl::instance->model().selfZone();
    if (!zone) return;
    std::vector<proto::RankRecord> rows = heldFromTop(RankCtrl::instance->getModel().getRankDataByType(zone->rank_id));
    const bool empty = rows.empty();
    setVisible("nameBg", !empty);
    // The placeholder gives way as soon as there are rows, before the figure has arrived; the
    // first player's name fills the wait.
    setVisible("noRole", empty);
    _rows->initItems(rows);
    if (empty) return disposeModel();

    // Dropped before the request, so that the former first player's figure does not stand over the
    // new name while the answer is on its way.
    disposeModel();
    setText("nameText", rows.front().name);
    PlayerInfoCtrl::instance->getPlayerInfo(rows.front().rid, guard([this](const proto::U17302& player) {
                                                // Dropped again here: two ranking updates can both
                                                // send a request before either is answered, and the
                                                // second answer then finds the first one's figure in
                                                // place.
                                                disposeModel();
                                                _model = engine::make<ShowTemplate>(node("roleNode"));
                                                _model->setData(lookOf(player.show_arg));
                                                _model->setmountVisible(false);
                                                setVisible("noRole", false);
                                            }));
}

// Called also when no figure is held, as on the first ranking of an opening, so it must accept an
// empty `_model`.
void LadderView::disposeModel() {
    ShowTemplate::drop(_model);
}

// The buttons

void LadderView::matchRole() {
    LadderCtrl::instance->requestLineUp();
}

void LadderView::showBuffView() {
    ladder_windows::openBuff();
}

void LadderView::showPrevRank() {
    showRankView(LadderRankMode::kLastSeason);
}

void LadderView::showCurRank() {
    showRankView(LadderRankMode::kZone);
}

void LadderView::showRankView(int mode) {
    ladder_windows::openRank(mode);
}

void LadderView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[LadderTexts::kRules]);
}

void LadderView::rewardClick() {
    ladder_windows::openReward();
}

void LadderView::fabaoClick() {
    ladder_windows::openFabao();
}

}  // namespace game
