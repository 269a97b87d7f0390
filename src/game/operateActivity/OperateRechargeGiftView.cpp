/*
 * Runs both gift pages through one base class, whose constructor takes the two texts that differ.
 * Opening draws the counts and the button, subscribes to their updates, and then draws the parts
 * that stay fixed. A touch takes an id out of the model's claimable list and sends it to the
 * controller, and the next gift update brings the button and the counts back in line with the
 * model.
 */
#include "game/operateActivity/OperateRechargeGiftView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/ChargePageTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

/// The gift's cells stand centred over the right-hand panel.
constexpr CellBand kGiftBand{.x = 510, .width = 660, .gap = 20, .scale = 1};

const OperatePageRegistration<OperateRechargeGiftView> kRechargeGift(OperateActivityType::ACT_RECHARGE_GIFT);
const OperatePageRegistration<OperateConsumeGiftView> kConsumeGift(OperateActivityType::ACT_CONSUME_GIFT);

}  // namespace

OperateRechargeGiftView::OperateRechargeGiftView()
    : GiftPage({.amount = ChargePageTexts::kRechargedSoFar, .perClaim = ChargePageTexts::kPerRecharge}) {}

OperateConsumeGiftView::OperateConsumeGiftView()
    : GiftPage({.amount = ChargePageTexts::kSpentSoFar, .perClaim = ChargePageTexts::kPerSpending}) {}

void GiftPage::init() {
    _uiPath = "src/data/ui/operateActivity/OperateRechargeGiftUI";
    on("getLoginGift", &GiftPage::getLoginGift);
}

void GiftPage::openViewCallBack() {
    setVisible("getImg1", false);
    // Drawn once directly, because the listener below only hears of later changes.
    updateInfo();
    listen(OperateActivityEvent::RECHARGE_GIFT_UPDATE, &GiftPage::updateInfo);
    setData();
}

void GiftPage::updateInfo() {
    const std::vector<uint32_t>* claimable = ctrl().getModel().getRechargeAwardData(actId());
    // A missing list and an empty one both leave the button disabled.
    button("getLoginBtn").setEnabled(claimable && !claimable->empty());
    // Before the event's data has come, both counts stand at 0.
    const RechargeGiftRecord* counts = model().getRechargeGiftServerData(actId());
    const RechargeGiftRecord none;
    // Binds to whichever record applies without copying it; `none` is a named local so that it
    // lives as long as this reference.
    const RechargeGiftRecord& shown = counts ? *counts : none;
    setText("Text_2", config::lang.format(ChargePageTexts::kClaimsToday, shown.getNum, shown.maxCount));
    setText("Text_1", config::lang.format(_texts.amount, shown.charge));
}

void GiftPage::setData() {
    const OperateActivityModel& events = model();
    const proto::U30891* look = events.getCfgData(actId());
    // Without a display row the period is set to an empty text, so that the layout's own wording
    // does not show.
    setText("timeRuleText",
            look ? util::Tools::formatPeriod(static_cast<int>(look->lang), events.getActStartTime(actId()),
                                             events.getActEndTime(actId()))
                 : std::string());
    setText("Text_1_0", config::lang.format(_texts.perClaim, events.getBaseNum(actId()).value_or(0)));
    showAd();
    const std::vector<proto::ActItem>* gift = events.getRechargeGiftItemData(actId());
    showItemCells(*this, gift ? itemsOf(*gift) : std::vector<ItemInfo>{},
                  {.prefix = "login_item_", .band = kGiftBand, .fullSizeCounts = true});
}

void GiftPage::getLoginGift() {
    // Nothing here enables the button again, even when there is nothing to claim; that is left to
    // `updateInfo`. With ids 4 and 7 claimable, the first touch sends 4 and leaves 7 in the model,
    // and the update that follows enables the button for 7.
    button("getLoginBtn").setEnabled(false);
    std::vector<uint32_t>* claimable = ctrl().getModel().getRechargeAwardData(actId());
    if (!claimable || claimable->empty()) return;
    // The id leaves the model's list too, so that a second touch before the answer cannot claim it again.
    const uint32_t lib = claimable->front();
    // The id was copied out first, since the erase shifts the rest forward and a reference to the
    // front would then name the next gift.
    claimable->erase(claimable->begin());
    ctrl().getCollectAward(lib);
}

}  // namespace game
