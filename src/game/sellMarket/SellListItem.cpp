/*
 * Draws one of the player's own listings in one of two states, chosen by updateOutTimeState().
 * While it is on sale, one count runs down to its end and the shared button shouts the listing,
 * with a rest after each shout. Once it has expired, both counts stop and the same button puts it
 * up for sale again. Withdrawing has its own button, which asks first.
 */
#include "game/sellMarket/SellListItem.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/common/Alerts.h"
#include "game/common/GameItem.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketTexts.h"
#include "sys/Time.h"
#include "util/layout/LayoutHelper.h"
#include "util/tools/QualityPlate.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using config::lang;

constexpr engine::Vec2 kTipPoint{510, 410};

int64_t now() {
    return sys::Time::instance->getServerTime();
}

}  // namespace

void SellListItem::init() {
    _uiPath = "src/data/ui/sellMarket/SelfSellItem";
    on("noticeClick", &SellListItem::noticeClick);
    on("outSellClick", &SellListItem::outSellClick);
}

void SellListItem::onFlush() {
    // Counts started for the row's previous listing would go on writing into this one.
    _remain.stop();
    _noticeCd.stop();
    const proto::MarketListing& listing = data();
    ItemInfo raw(listing.base_id, listing.quantity, listing.bind);
    raw.lev = listing.lev;
    raw.exattr = listing.exattr;
    const std::optional<ItemRecord> record = BagCtrl::initItem(raw);
    auto& cell = nested<GameItem>("manItem1");
    cell.setTipPos(kTipPoint);
    cell.setData(record ? std::optional<ItemInfo>(*record) : std::nullopt);
    util::Tools::setQualityPlate(node("bg_2_4"), record ? record->color : 1);
    setText("Text_1", record ? record->name() : std::string());
    setText("Text_2_0", lang.format(SellMarketTexts::kUnitPrice, listing.price));
    setText("Text_2_1", lang.format(SellMarketTexts::kTotal, totalPrice(listing)));
    updateOutTimeState();
}

bool SellListItem::isOnSale() const {
    // The end itself counts as expired: with end_ts 1000, time 999 is on sale and 1000 is not.
    return data().end_ts > now();
}

void SellListItem::updateOutTimeState() {
    if (!isOnSale()) return showExpired();
    engine::Text& remain = text("textRemain");
    _remain.toServerTime(
        data().end_ts,
        [&remain](int64_t left) {
            util::LayoutHelper::setText(
                remain,
                lang.format(SellMarketTexts::kTimeLeft, util::Tools::formatTime(left, util::Tools::TimeForm::Compact)));
        },
        [this] { showExpired(); });
    updateNoticeBtnState();
}

void SellListItem::showExpired() {
    _remain.stop();
    // Otherwise the shout's count would write its title over the relist title. That rest may also
    // have disabled the button, hence the setEnabled() below.
    _noticeCd.stop();
    engine::Button& notice = button("btnNotice");
    notice.setEnabled(true);
    notice.setTitleText(lang[SellMarketTexts::kRelist]);
    setText("textRemain", lang[SellMarketTexts::kExpired]);
}

void SellListItem::updateNoticeBtnState() {
    // Kept under the listing's index, not in the row, so listings rest separately and a redrawn
    // row picks its count up again.
    const int64_t lastClick = SellMarketCtrl::instance->getBtnClickTime(SellMarketModel::shoutKey(data().index));
    engine::Button& notice = button("btnNotice");
    const std::string title = lang[SellMarketTexts::kShout];
    // Usable only once more than the rest has passed: the count shows 0 for a whole second before it is.
    if (lastClick == 0 || now() - lastClick > kFlushCd) {
        notice.setEnabled(true);
        notice.setTitleText(title);
        return;
    }
    notice.setEnabled(false);
    // With a rest of 60 and a click at 1000 the count ends at 1061: it shows 60 at 1000 and 0 at
    // 1060, where 60 > 60 still fails; at 1061 the last callback comes back here and enables the
    // button.
    _noticeCd.toServerTime(
        lastClick + kFlushCd + 1,
        [&notice, title](int64_t left) {
            if (left > 0) notice.setTitleText(title + std::to_string(left - 1));
        },
        [this] { updateNoticeBtnState(); });
}

void SellListItem::noticeClick() {
    SellMarketCtrl& ctrl = *SellMarketCtrl::instance;
    const uint32_t index = data().index;
    if (!isOnSale()) return ctrl.sendReOnSell(index);
    // updateNoticeBtnState() reads this time back, so it must be stored first or the button stays
    // usable.
    ctrl.setClickTime(SellMarketModel::shoutKey(index), now());
    ctrl.sendNotice(index);
    updateNoticeBtnState();
}

void SellListItem::outSellClick() {
    util::Tools::showAlert(
        {.str = lang[SellMarketTexts::kConfirmWithdraw], .callback = guard([this] { sendOutSell(); })});
}

void SellListItem::sendOutSell() const {
    SellMarketCtrl::instance->sendCloseSell(data().index);
}

}  // namespace game
