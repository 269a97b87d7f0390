/*
 * Sells the first row of the `hundredReturn` table as a single bundle. `init` takes the price from
 * that row; each opening draws its rewards, derives the displayed title from the first of them and
 * starts a countdown that closes the window. The buy button leads through a confirmation and a
 * balance check to the request. The stamp is driven separately, by the model's completed mark,
 * which is read again at each OPEN_CLOSE_EVENT.
 */
#include "game/openActivity/returns/HundredReturnView.h"

#include <fmt/format.h>

#include "data/cfg/ActSrvData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TitleData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/common/CommonPower.h"
#include "game/common/RewardCells.h"
#include "game/effect/EffectCtl.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/title/TitleCtrl.h"
#include "game/tools/Costs.h"
#include "sys/PathDefine.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr int kConfirmBuy = 725;  ///< (price)
constexpr int kRequestSent = 726;
/// What plays for every title that has an effect, whichever its row names.
constexpr int kTitleEffect = 57001;
inline constexpr int64_t kPurchase = libOf(ACT_HUNDRED_RETURN, 1);

// Null when the table is empty, so callers must check it; the window then opens with no rewards
// and a price of 0.
const config::HundredReturnRow* bundle() {
    const auto& rows = config::ActSrvData.hundredReturn;
    return rows.empty() ? nullptr : &rows.front();
}

/// The title that a card grants; 0 for none.
int titleOf(const config::ItemRow* card) {
    // A missing card and a card without a "title" effect both give 0, so `showTitle` needs no
    // separate case for them.
    if (!card) return 0;
    const auto title = card->effect.find("title");
    return title == card->effect.end() ? 0 : title->second;
}

}  // namespace

void HundredReturnView::init() {
    _uiPath = "src/data/ui/hundredReturn/HundredReturnUI";
    ignore("blockTouch");
    on("btnCloseOnClick", &HundredReturnView::close);
    on("buyClickCallBack", &HundredReturnView::buyClickCallBack);
    const config::HundredReturnRow* row = bundle();
    _buyCount = row && !row->loss.empty() ? row->loss.front().num : 0;
}

void HundredReturnView::openViewCallBack() {
    const config::HundredReturnRow* row = bundle();
    const config::Gains gains = row ? row->gain : config::Gains{};
    showRewardCells(*this, gains, {.prefix = "n_item_", .keepPlaces = true});

    // The order of the gains matters: the first one decides the card's name, the title and the
    // power shown.
    const config::ItemRow* card = gains.empty() ? nullptr : config::ItemData.DATA1.find(gains.front().base_id);
    setText("show_name_txt_1", util::Tools::getVerticalName(card ? card->name : ""));
    showTitle(titleOf(card));

    // The text must be converted before `updateTimeTxt`, which hands it to the countdown as the
    // place to write.
    _richTxt = util::Tools::ConvertTextToRichText(text("t_2"), "", true).richText;
    updateTimeTxt();
    // The server's answer to the purchase marks the event completed.
    listen(OpenActivityEvent::OPEN_CLOSE_EVENT, [this](const std::vector<EventTerm>&, bool) { showBought(); });
    // The listener reacts to later events; this call draws the state that already holds at
    // opening.
    showBought();
}

void HundredReturnView::closeViewCallBack() {
    // The countdown was given the text held in `_richTxt`, so it stops before that handle is let
    // go.
    _downTime.stop();
    _effect.reset();
    _richTxt = {};
}

void HundredReturnView::showTitle(int titleId) {
    const config::TitleRow* title = TitleCtrl::GetTitleCfgById(titleId);
    nested<CommonPower>("power").setNum(title ? util::Tools::calcPower(title->attr) : 0);
    engine::Node& holder = node("effect_contianer");
    // The old effect is let go before the holder's children are removed, so that the slot does not
    // outlast the node its effect plays in.
    _effect.reset();
    holder.removeAllChildren();
    const bool hasEffect = TitleCtrl::GetTitleEffectById(titleId).has_value();
    setVisible("imgTitle", !hasEffect);
    holder.setVisible(hasEffect);
    if (hasEffect) {
        _effect = EffectCtl::playUiEff(kTitleEffect, holder, {}, 1);
    } else if (title) {
        image("imgTitle").loadCSprite(sys::PathDefine::getEffPath("title"), fmt::format("{}.png", title->icon));
    }
}

void HundredReturnView::updateTimeTxt() {
    const std::optional<EventTerm> term = OpenActivityCtrl::instance->getModel().getOpenAcTimeData(ACT_HUNDRED_RETURN);
    // Without a term for this event the end time passed on is 0.
    _downTime.toServerTime(term ? term->end_time : 0, util::Countdown::richTimeInto(_richTxt.get()),
                           guard(&HundredReturnView::close));
}

void HundredReturnView::showBought() {
    const bool complete = OpenActivityCtrl::instance->getModel().isHundredComplate();
    setVisible("hasGot_1", complete);
    // The button is hidden here but never shown, so an event that arrives before the purchase is
    // complete leaves it as `okCallBack` set it.
    if (complete) setVisible("Button_5", false);
}

void HundredReturnView::buyClickCallBack() {
    util::Tools::showAlert(
        {.str = config::lang.format(kConfirmBuy, _buyCount), .callback = guard(&HundredReturnView::okCallBack)});
}

void HundredReturnView::okCallBack() {
    // When the check fails nothing is sent and the button stays, so the player can try again.
    if (!util::Tools::checkDiamond(_buyCount)) return;
    OpenActivityCtrl::sendReceive(kPurchase, ACT_HUNDRED_RETURN);
    // Hidden at once against a second purchase; the stamp waits for the server's answer.
    setVisible("Button_5", false);
    showNotice(kRequestSent);
}

}  // namespace game
