/*
 * Draws the egg event from what TurnEggCtrl holds and sends the player's presses back to it; the
 * prices, the count and the claims are read from there at each draw. Opening fills the prize strip
 * and the milestone column from the event's config and starts the countdown. A later data change
 * arrives at setData, which redraws the prices and the dots itself and fires UpdateGift, on which
 * the milestone rows read their count and claim again. The two lists are not refilled then.
 */
#include "game/turnEgg/TurnEggView.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/common/ClaimRow.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/OperatePage.h"
#include "game/tips/TipCtrl.h"
#include "game/turnEgg/TurnEggCtrl.h"
#include "game/turnEgg/TurnEggEvent.h"
#include "game/turnEgg/TurnEggTexts.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

/// Cells of the prize strip and rows of the milestone column in view at once; each list keeps one more.
constexpr int kShownPrizes = 10;
constexpr int kShownMilestones = 5;
/// A milestone row shows this many of its gifts.
constexpr size_t kGiftCells = 3;

// The controller's instance must exist before a view here opens or hears an event.
TurnEggCtrl& ctrl() {
    return *TurnEggCtrl::instance;
}

/// "name×count" of a price, in the text given; an item without a row is named by nothing.
std::string costText(int textId, const std::optional<proto::ActItem>& cost) {
    // Without a price the text is empty, so the label is cleared rather than left with an earlier
    // price.
    if (!cost) return {};
    const config::ItemRow* row = config::ItemData.DATA1.find(static_cast<int>(cost->base_id));
    return config::lang.format(textId, row ? row->name : std::string(), cost->quantity);
}

}  // namespace

// The milestone row -----------------------------------------------------------------------------------------------

void TurnEggGift::init() {
    _uiPath = "src/data/ui/turnegg/TurnEggGift";
    on("onClickBtn", &TurnEggGift::onClickBtn);
}

void TurnEggGift::openViewCallBack() {
    // The row does not listen to DATA_CHANGED itself; the window's setData passes the change on.
    listen(TurnEggViewEvent::UpdateGift, &TurnEggGift::refresh);
    reset(getParam());
}

// The milestone comes by value, so the opening can hand in the row's own parameter and still have
// it moved into _param. The static part, the gift cells, is drawn here; refresh draws what
// changes.
void TurnEggGift::reset(proto::U30858::Milestone milestone) {
    _param = std::move(milestone);
    const auto& gifts = _param.gain;
    // The span only points into _param.gain and is cut to its size: two gifts give two entries,
    // five give three.
    const std::span<const proto::ActItem> first(gifts.data(), std::min(gifts.size(), kGiftCells));
    showItemCells(*this, itemsOf(first), {.prefix = "item", .keepPlaces = true});
    refresh();
}

void TurnEggGift::refresh() {
    const auto& milestone = getParam();
    const int64_t twists = ctrl().getTurnNum();
    // Equality is enough: a milestone of 10 is reached at 10 twists, not at 9.
    const bool reached = twists >= milestone.num;
    const bool claimed = ctrl().has(milestone.id);
    setText("desc", config::lang.format(TurnEggTexts::kTwistsNeeded, milestone.num));
    engine::Text& count = text("num");
    count.setString(util::Tools::progressText(twists, milestone.num));
    count.setTextColor(util::ColorTools::coveredColor(reached));
    showClaimState(*this, claimStateOf(claimed, reached), {.button = "btn", .stamp = "has"});
}

void TurnEggGift::onClickBtn() {
    // Nothing is redrawn here; the row changes once new data makes the window fire UpdateGift.
    ctrl().reqGift(getParam().id);
}

// The prize cell ---------------------------------------------------------------------------------------------------

void TurnEggShow::init() {
    _uiPath = "src/data/ui/turnegg/TurnEggShow";
}

void TurnEggShow::openViewCallBack() {
    nested<GameItem>("item").setSwallowTouches(false);
    reset(getParam());
}

void TurnEggShow::reset(const std::optional<ItemInfo>& prize) {
    _param = prize;
    nested<GameItem>("item").setData(prize);
}

// The window -------------------------------------------------------------------------------------------------------

void TurnEggView::init() {
    _uiPath = "src/data/ui/turnegg/TurnEggUI";
    ignore("blockTouch");
    on("onClickTips", [] {
        TipCtrl::instance->openDesc(config::lang[TurnEggTexts::kRulesTitle], config::lang[TurnEggTexts::kRules]);
    });
    on("onClickClose", [this] { close(); });
    // Neither price nor time is tested here; the press goes straight to the controller.
    on("onClickOne", [] { ctrl().turn(TurnEggCtrl::kOnce); });
    on("onClickTen", [] { ctrl().turn(TurnEggCtrl::kTen); });
}

void TurnEggView::openViewCallBack() {
    listen(TurnEggEvent::DATA_CHANGED, &TurnEggView::setData);
    setShow();
    setGift();
    setCost();
    setBtn();
    // It counts down to 0 and stops once the end has passed, leaving the label as it last drew it.
    engine::Text& time = text("time");
    // The callback keeps a reference to the label, so the countdown must not outlast the layout.
    _countdown.toServerTime(
        ctrl().getEndTime(),
        [&time](int64_t left) {
            // A negative rest, such as -1, is drawn as 0.
            time.setString(config::lang.format(TurnEggTexts::kTimeLeft,
                                               util::Tools::formatTime2(std::max<int64_t>(left, 0), {.padded = true})));
        },
        {}, {.last = -1, .keepsLastDrawn = true});
}

void TurnEggView::setData() {
    sys::fire(TurnEggViewEvent::UpdateGift);
    setCost();
    setBtn();
}

void TurnEggView::setShow() {
    auto& strip = util::Tools::listViewOptimize<TurnEggShow>(get<engine::ListView>("showList"), kShownPrizes);
    std::vector<std::optional<ItemInfo>> prizes;
    // Without a config the strip is still given a list, an empty one.
    if (ctrl().getCfg()) {
        for (const ItemInfo& prize : itemsOf(ctrl().getCfg()->show_gain)) prizes.emplace_back(prize);
    }
    strip.initItems(std::move(prizes));
}

void TurnEggView::setGift() {
    auto& column = util::Tools::listViewOptimize<TurnEggGift>(get<engine::ListView>("giftList"), kShownMilestones);
    // The conditional yields a copy of the config's milestones, so the column gets a list of its
    // own; without a config it gets an empty one.
    column.initItems(ctrl().getCfg() ? ctrl().getCfg()->gain : std::vector<proto::U30858::Milestone>{});
}

void TurnEggView::setCost() {
    setText("costOne", costText(TurnEggTexts::kTwistCost, ctrl().getOneCost()));
    setText("costTen", costText(TurnEggTexts::kTwistCost, ctrl().getTenCost()));
}

void TurnEggView::setBtn() {
    // The dot marks a price set in an item other than kYuanbao. How many the player owns is not
    // asked here, and a missing price gives no dot. New data can change the price, so setData
    // calls this again.
    const auto paidByItems = [](const std::optional<proto::ActItem>& cost) {
        return cost && cost->base_id != TurnEggCtrl::kYuanbao;
    };
    util::Tools::addRedPoint(button("btnOne"), paidByItems(ctrl().getOneCost()));
    util::Tools::addRedPoint(button("btnTen"), paidByItems(ctrl().getTenCost()));
}

}  // namespace game
