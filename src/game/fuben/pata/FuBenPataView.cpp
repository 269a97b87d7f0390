/*
 * Shows four tower floors at a time on two slots that take turns on screen, and keeps the page in
 * step with the tower record. Opening measures the slots' places, then setData picks the page and
 * sets the arrows, milestone and sweep; a tower update runs it again. Arrows and swipes both go
 * through toPrev and toNext, which check the range before slideTo swaps the slots.
 */
#include "game/fuben/pata/FuBenPataView.h"

#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/pata/FuBenPataBossItem.h"
#include "game/fuben/pata/FuBenPataCtrl.h"
#include "game/fuben/pata/FuBenPataEvent.h"
#include "game/fuben/pata/FuBenPataListView.h"
#include "game/fuben/pata/FuBenPataRules.h"
#include "game/fuben/pata/FuBenPataTexts.h"
#include "game/rank/RankModel.h"
#include "util/layout/Placement.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/RingCarousel.h"

namespace game {
namespace {

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kFuBenPataViewOwnJump{.kind = 1, .id = Value(52)};

/// The id that a sweep of the tower is asked by; the server sweeps every floor up to the best one.
constexpr int kTowerSweepId = 4;
constexpr double kSlideSeconds = 0.3;
// Marks the slides, so that stopping one leaves a slot's other actions alone.
constexpr int kSlideAction = 0x50415441;
/// How far left of the page area a page waits, beyond its own width.
constexpr float kParkedLeftMargin = 100;

}  // namespace

void FuBenPataView::init() {
    _uiPath = "src/data/ui/fuben/pata/PataView";
    addResource("res/newui/fuben/pata.csprite");
    addResource("res/newui/fuben/public.csprite");
    on("toPrev", &FuBenPataView::toPrev);
    on("toNext", &FuBenPataView::toNext);
    on("harvestAward", &FuBenPataView::harvestAward);
    on("openRankView", &FuBenPataView::openRankView);
}

void FuBenPataView::openViewCallBack() {
    _shownSlot = 1;
    // slideTo steers by these three places, so they are taken before the arrows or a swipe can
    // turn the page. A slot 900 wide waits on the left at x = -1000: its width and the margin.
    _shownAt = node("boss_view_1").getPosition();
    _parkedRight = node("boss_view_2").getPosition();
    _parkedLeft = {-(node("boss_view_1").getContentSize().width + kParkedLeftMargin), _shownAt.y};
    util::listenForSwipes(node("bossLayout"), {.straightLine = true}, guard([this](util::Turn turn, engine::Vec2) {
                              if (turn == util::Turn::Next) toNext();
                              if (turn == util::Turn::Prev) toPrev();
                          }));
    listen(FBEvent::FB_TOWER_DATA_UPDATE, &FuBenPataView::setData);
    setData();
    // Fired last, so that whoever waits for the page finds its cards already filled.
    sys::fire(MainEvent::OPEN_VIEW, kFuBenPataViewOwnJump);
}

void FuBenPataView::closeViewCallBack() {
    // showMilestone makes this text at run time, so it is taken down here and the handle emptied.
    if (_progressText) _progressText->removeFromParent();
    _progressText = {};
    _curPage = _maxPage = 1;
}

FuBenPataListView& FuBenPataView::slot(int index) const {
    return nested<FuBenPataListView>(index == 1 ? "boss_view_1" : "boss_view_2");
}

FuBenPataListView& FuBenPataView::shownPage() const {
    return slot(_shownSlot);
}

engine::Button& FuBenPataView::getFirstBtn() const {
    return slot(1).getFirstBtn();
}

void FuBenPataView::setData() {
    const proto::U13517 climb = pata::towerRecord();
    const int pages = std::max(pata::pageCount(), 1);
    _curPage = pata::pageOfNextFloor(climb.cell);
    // The player may look one page ahead, if there is one: with 5 floors climbed of 12, the page
    // is 2 and the last to turn to is 3. With fewer than four floors in the table both are 1.
    _maxPage = std::min(_curPage + 1, pages);
    shownPage().setCell(_curPage);
    setArrows();
    setText("harvestCountText", std::to_string(climb.cell_his));
    util::reflow(node("harvestRow"));
    showMilestone(climb.cell_his);
    // The sweep is offered only while this climb is behind the best: best 8 with climb 3 enables
    // the button, best 8 with climb 8 does not.
    button("Button_13").setEnabled(climb.cell_his > 0 && climb.cell < climb.cell_his);
}

void FuBenPataView::setArrows() {
    setVisible("prevGrade", _curPage > 1);
    setVisible("nextGrade", _curPage < _maxPage);
}

void FuBenPataView::showMilestone(int best) {
    // A call that finds a milestone makes a new rich text, so the previous one goes first, or the
    // texts would pile up with every tower record.
    if (_progressText) _progressText->removeFromParent();
    _progressText = {};
    const std::optional<int> milestone = FuBenPataCtrl::instance->getTowerTurnDataByCell(best);
    const auto* row = milestone ? config::DungeonTowerData.DATA2.find(*milestone) : nullptr;
    // Past the last milestone below the top there is nothing to climb toward.
    setVisible("progressNode", row != nullptr);
    if (!row) return;
    const std::string progress = config::lang.format(FuBenPataTexts::kBestAndMilestone, best, *milestone);
    _progressText = util::Tools::ConvertTextToRichText(text("progressText"), progress, true).richText;
    GameItem& cell = nested<GameItem>("gainItem");
    if (row->gain.empty()) {
        cell.setData(std::nullopt);
    } else {
        cell.setData(row->gain.front());
    }
    nested<CommonPower>("powPanel").setNum(row->power);
}

void FuBenPataView::toPrev() {
    if (_curPage <= 1) return;
    slideTo(_curPage - 1, Slide::FromLeft);
}

void FuBenPataView::toNext() {
    if (_curPage >= _maxPage) return;
    slideTo(_curPage + 1, Slide::FromRight);
}

// Expects a page within range, which toPrev and toNext have checked. Turning from page 2 to 3 with
// slot 1 on screen puts slot 2 at the right-hand place, sends slot 1 off to the left and brings
// slot 2 in; turning back mirrors this.
void FuBenPataView::slideTo(int page, Slide direction) {
    _curPage = page;
    setArrows();
    // Taken before _shownSlot changes, since shownPage answers by that number.
    FuBenPataListView& leaving = shownPage();
    _shownSlot = _shownSlot == 1 ? 2 : 1;
    FuBenPataListView& coming = shownPage();
    const bool fromLeft = direction == Slide::FromLeft;
    using namespace engine::action;
    const auto move = [](engine::Node& moving, engine::Vec2 to) {
        moving.stopActionByTag(kSlideAction);
        moving.runAction(moveTo(kSlideSeconds, to), kSlideAction);
    };
    // A quick second turn can catch this slot still sliding out. That slide has to end before the
    // slot is placed, or it would go on moving it from its new start.
    coming.root().stopActionByTag(kSlideAction);
    coming.root().setPosition(fromLeft ? _parkedLeft : _parkedRight);
    move(leaving.root(), fromLeft ? _parkedRight : _parkedLeft);
    move(coming.root(), _shownAt);
    coming.setCell(page);
}

void FuBenPataView::harvestAward() {
    const proto::U13517 climb = pata::towerRecord();
    if (climb.cell_his == 0) return showNotice(FuBenPataTexts::kNothingToSweep, NoticeChannel::SPECIAL_NOTICE);
    FuBenMainCtrl::instance->fubenHarvest(kTowerSweepId);
    // The page refreshes when the climb that the sweep brings comes back.
    FuBenPataCtrl::instance->getTowerData();
}

void FuBenPataView::openRankView() {
    CommonCtrl::instance->openContainer("Rank", RankListType::kTower);
}

}  // namespace game
