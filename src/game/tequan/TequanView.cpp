/*
 * Shows the card's gift, outfit and price from the configuration, and its state from the
 * controller's model. Opening fills the fixed parts once, while `updatePanel` runs again for each
 * `UPDATE_INFO`. The two buttons only lead to requests, so the window changes when the server's
 * next state report arrives, not on the tap.
 */
#include "game/tequan/TequanView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TequanData.h"
#include "engine/ui/Button.h"
#include "game/common/Alerts.h"
#include "game/common/CommonPower.h"
#include "game/common/RewardCells.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tequan/TequanCtrl.h"
#include "game/tequan/TequanEvent.h"
#include "game/tequan/TequanTexts.h"
#include "game/tools/Costs.h"
#include "util/Sex.h"
#include "util/layout/Placement.h"
#include "util/tools/Attributes.h"

namespace game {
namespace {

constexpr float kPercent = 100;

/// The card's price in unbound gold: the count of the first entry of its price.
int64_t price() {
    // Later entries of the price are ignored; an empty one counts as 0.
    const config::Losses& loss = config::TequanData.tequan.loss.value;
    return loss.empty() ? 0 : loss.front().num;
}

}  // namespace

void TequanView::init() {
    _uiPath = "src/data/ui/tequan/TequanUI";
    ignore("blockTouch");
    on("activationClick", &TequanView::activationClick);
    on("rewardClick", &TequanView::rewardClick);
    on("btnCloseOnClick", [this] { close(); });
}

void TequanView::openViewCallBack() {
    showRewardCells(*this, config::TequanData.tequan.gift.value, {.prefix = "itemReward_", .keepPlaces = true});
    setText("need_price_txt", std::to_string(price()));
    setText("desc_txt", config::lang[TequanTexts::kPriceLabel]);
    setText("already_txt", config::lang[TequanTexts::kActivated]);
    setText("no_already_txt", config::lang[TequanTexts::kNotActivated]);
    showOutfit();
    updatePanel();
    listen(TequanEvent::UPDATE_INFO, &TequanView::updatePanel);
}

// Releases the figure; `showOutfit` builds another at the next opening.
void TequanView::closeViewCallBack() {
    _outfit.reset();
}

void TequanView::showOutfit() {
    const config::TequanTables::Settings& card = config::TequanData.tequan;
    const config::OutlookRow* look = HuanXingCtrl::findOutlookData(card.cloth.value);
    CommonPower& power = nested<CommonPower>("power");
    // Without an outlook row for the card's outfit there is neither a figure nor a power to show,
    // so the power display is hidden too.
    power.setVisible(look != nullptr);
    if (!look) return;
    // Before the main role exists, the woman's outfit, scale and offsets are used.
    const bool isWoman = !MainRoleVo::instance || MainRoleVo::instance->role_sex == WOMAN;
    engine::Node& holder = node("fashion_container");
    const std::optional<int>& scale = (isWoman ? card.lady_scale : card.man_scale).value;
    const std::optional<int>& dx = (isWoman ? card.lady_offset_x : card.man_offset_x).value;
    const std::optional<int>& dy = (isWoman ? card.lady_offset_y : card.man_offset_y).value;
    // The table gives percent: 80 becomes a scale of 0.8. An unset value keeps the scale that the
    // node has.
    if (scale) holder.setScale(static_cast<float>(*scale) / kPercent);
    holder.setPosition(holder.getPosition() +
                       engine::Vec2{static_cast<float>(dx.value_or(0)), static_cast<float>(dy.value_or(0))});
    _outfit = engine::make<ShowTemplate>(holder);
    _outfit->setData(Look{.skin_fashion = isWoman ? look->res_xx : look->res_xy});
    power.setNum(util::Tools::calcPower(look->attr));
}

void TequanView::updatePanel() {
    const TequanModel& card = TequanCtrl::instance->getModel();
    // Everything that depends on the state is hidden first, so that nothing from the previous
    // state remains when the card becomes active while the window is open.
    for (const std::string_view part : {"red_point", "already_txt", "no_already_txt", "activa_btn", "activa_img",
                                        "need_price_txt", "desc_txt", "Image_30"}) {
        setVisible(part, false);
    }
    engine::Button& gift = button("reward_btn");
    const bool active = card.isActive();
    const bool waits = card.giftWaits();
    setVisible(active ? "already_txt" : "no_already_txt", true);
    if (active) {
        setVisible("activa_img", true);
        setVisible("red_point", waits);
    } else {
        for (const std::string_view part : {"activa_btn", "need_price_txt", "desc_txt", "Image_30"}) {
            setVisible(part, true);
        }
        // Comes after the visibility changes, so the layout works with the parts as they now
        // stand.
        util::reflow(node("costGroup"));
    }
    // Three cases: active with a gift waiting reads `kClaim` and can be pressed; active with the
    // gift taken reads `kClaimed` and cannot; inactive reads `kClaim` and cannot.
    gift.setTitleText(config::lang[active && !waits ? TequanTexts::kClaimed : TequanTexts::kClaim]);
    gift.setEnabled(waits);
}

// Goes on only if `checkDiamond` accepts the cost, and sends the activation only from the alert's
// callback. The cost is read once, so the check and the question name the same amount.
void TequanView::activationClick() {
    const int64_t cost = price();
    if (!util::Tools::checkDiamond(cost)) return;
    util::Tools::showAlert({.str = config::lang.format(TequanTexts::kAskActivation, cost),
                            .callback = [] { TequanCtrl::instance->sendActivation(); }});
}

// Makes no check of its own; `updatePanel` enables the button only while a gift waits.
void TequanView::rewardClick() {
    TequanCtrl::instance->sendRewardList();
}

}  // namespace game
