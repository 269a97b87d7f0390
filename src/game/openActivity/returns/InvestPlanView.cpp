/*
 * Sorts the plan's table into a purchase price and two rows for each day, then draws one of two
 * layers, depending on whether the model says that the plan is bought. `_curDay` ties the parts
 * together: `changeTab` or a click on a tab sets it, `flush` redraws for it, and `flushBuyLayer`
 * stores the row ids that the claim buttons send. Buying and claiming only send requests; the
 * window changes when INFO_UPDATE leads back into `changeTab`.
 */
#include "game/openActivity/returns/InvestPlanView.h"

#include <fmt/format.h>

#include "data/cfg/ActSrvData.h"
#include "data/table/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/Alerts.h"
#include "game/common/ClaimRow.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "game/vip/VipCtrl.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr int kDays = 7;
/// The offer shows two rewards of each day, three of the last.
constexpr int kOfferCells = 2;
constexpr int kLastDayOfferCells = 3;
// The `%s` is filled by `config::formatText`, not by fmt, whose placeholders are braces.
constexpr std::string_view kInvestPlanViewConfirmBuy = "是否花费%s元宝投资？";
constexpr std::string_view kClaim = "领取奖励";
constexpr std::string_view kRaiseVip = "提升VIP";

std::string numbered(std::string_view prefix, int n) {
    return fmt::format("{}{}", prefix, n);
}

OpenActivityModel& model() {
    return OpenActivityCtrl::instance->getModel();
}

}  // namespace

void InvestPlanView::init() {
    _uiPath = "src/data/ui/investPlan/InvestPlanView";
    ignore("blockTouch");
    on("btnCloseOnClick", &InvestPlanView::close);
    on("buyClickCallBack", &InvestPlanView::buyClickCallBack);
    on("normalBtnClick", &InvestPlanView::normalBtnClick);
    on("vipBtnClick", &InvestPlanView::vipBtnClick);

    for (const auto& [key, row] : config::ActSrvData.investPlan) {
        // The purchase shares the table with the daily rewards. Its row is told apart by its
        // library id, yields the price and never enters `_cfg`.
        if (libOf(ACT_INVEST_PLAN, key) == kInvestPlanPurchase) {
            _buyCount = row.loss.empty() ? 0 : row.loss.front().num;
        } else if (row.day >= 1 && row.day <= kDays) {
            // `_cfg` keeps pointers to the table's own rows, so the loop must bind `row` by
            // reference; pointers to a copy would dangle after each pass.
            if (row.type == config::InvestPlanRow::kForEverybody) _cfg[row.day].normal = &row;
            if (row.type == config::InvestPlanRow::kForVip) _cfg[row.day].vip = &row;
        }
    }
    // The address of the model's state is kept, not a copy, so each redraw reads the present
    // claims without fetching them again.
    _infoList = &model().getInvestPlanData();
}

void InvestPlanView::openViewCallBack() {
    get<engine::TextAtlas>("rechage_num").setString(std::to_string(_buyCount));
    // The badge names the level from which the VIP rewards can be claimed.
    get<engine::TextAtlas>("vipNumber1").setString(std::to_string(kInvestVipLevel));
    _richTxt = util::Tools::ConvertTextToRichText(text("t_2"), "", true).richText;
    for (int day = 1; day <= kDays; ++day) {
        // Every tab starts unselected; `changeTab` below then selects one.
        showTab(day, false);
        // Both looks of a tab carry the day as their tag, so a click means the same day whichever
        // look is visible.
        for (const std::string_view look : {"day_n_", "day_s_"}) {
            engine::Widget& tab = widget(numbered(look, day));
            tab.setTouchEnabled(true);
            tab.setTag(day);
            tab.addClickEventListener([this](engine::Widget& sender) { onClickHandler(sender); });
        }
    }
    updateTimeTxt();
    listen(PlanEvent::INFO_UPDATE, &InvestPlanView::changeTab);
    // Draws the first state, as the listener above only answers later updates.
    changeTab();
}

void InvestPlanView::closeViewCallBack() {
    _downTime.stop();
    _richTxt = {};
    // Makes the next opening fill the offer's cells again.
    _isFlushNotBuyLayer = false;
}

void InvestPlanView::updateTimeTxt() {
    const std::optional<EventTerm> term = model().getOpenAcTimeData(ACT_INVEST_PLAN);
    // It counts in both layers, though only the offer shows it, and closes the window at the end.
    _downTime.toServerTime(term ? term->end_time : 0, util::Countdown::richTimeInto(_richTxt.get()),
                           guard(&InvestPlanView::close));
}

bool InvestPlanView::isVip() {
    return MainRoleVo::instance->vip_lev >= kInvestVipLevel;
}

bool InvestPlanView::hasUnclaimed(int day) const {
    // With everybody's reward of day 3 claimed and its VIP reward not, the day counts as finished
    // below the VIP level and as unfinished from that level on.
    if (!_infoList->claimed.contains(investRewardOf(day))) return true;
    return isVip() && !_infoList->claimed.contains(investVipRewardOf(day));
}

void InvestPlanView::changeTab() {
    // The old tab is deselected before `_curDay` changes, since afterwards its number would be
    // lost and two tabs could look selected.
    if (_curDay) showTab(*_curDay, false);
    // Days still to come count too: the earliest one with something left is shown, claimable or not.
    std::optional<int> earliest;
    // The loop ends at the first match. With days 1 and 2 fully claimed it gives 3, even while the
    // plan is still on day 2. An update can therefore move the window away from a tab that the
    // player picked.
    for (int day = 1; day <= kDays && !earliest; ++day) {
        if (hasUnclaimed(day)) earliest = day;
    }
    // With nothing left on any day, the day shown stays; if none was shown yet, it is day 7.
    _curDay = earliest ? *earliest : _curDay.value_or(kDays);
    showTab(*_curDay, true);
    flush();
}

void InvestPlanView::showTab(int day, bool selected) {
    setVisible(numbered("day_n_", day), !selected);
    setVisible(numbered("day_s_", day), selected);
}

void InvestPlanView::flush() {
    const bool bought = _infoList->isBuy;
    setVisible("lay_1", !bought);
    setVisible("lay_2", bought);
    if (!bought) return flushNotBuyLayer();
    flushBuyLayer();
}

void InvestPlanView::flushNotBuyLayer() {
    // The offer depends on the table alone and not on the selected day, so one filling per opening
    // is enough, however often `flush` runs.
    if (_isFlushNotBuyLayer) return;
    for (int day = 1; day <= kDays; ++day) {
        const auto found = _cfg.find(day);
        const config::InvestPlanRow* row = found == _cfg.end() ? nullptr : found->second.normal;
        engine::Node& panel = node(numbered("i_", day));
        const int cells = day == kDays ? kLastDayOfferCells : kOfferCells;
        for (int k = 1; k <= cells; ++k) {
            engine::Node* cell = panel.findChild(numbered("item_", k));
            if (!cell) continue;
            // Cells count from 1 and gains from 0. If day 7 has two gains, cells 1 and 2 take
            // `gain[0]` and `gain[1]`, and cell 3 is given no item.
            const bool filled = row && k <= static_cast<int>(row->gain.size());
            getClass<GameItem>(*cell).setData(filled ? std::optional<ItemInfo>(row->gain[k - 1]) : std::nullopt);
        }
    }
    _isFlushNotBuyLayer = true;
}

void InvestPlanView::flushBuyLayer() {
    const int day = _curDay.value_or(1);
    get<engine::TextAtlas>("vipNumber").setString(std::to_string(day));
    // A day without rows gives two null pointers, and both reward lists are then drawn empty.
    const DayRows rows = _cfg.contains(day) ? _cfg.at(day) : DayRows{};
    showRewardCells(*this, rows.normal ? rows.normal->gain : config::Gains{},
                    {.prefix = "n_item_", .keepPlaces = true});
    showRewardCells(*this, rows.vip ? rows.vip->gain : config::Gains{}, {.prefix = "vip_item_", .keepPlaces = true});
    // The claim buttons send these ids, so they must be renewed whenever the day shown changes.
    _normalId = rows.normal ? rows.normal->id : 0;
    _vipId = rows.vip ? rows.vip->id : 0;

    // A day not reached yet, or any day before the plan's current day is known, can be looked at but not claimed.
    const bool reached = day <= _infoList->now.value_or(0);
    // Being reached is tested before being claimed. With the plan on day 3, the rewards of day 3
    // are Claimed or Claimable, while those of day 4 are Locked whatever the claims say.
    const auto stateOf = [&](int id) {
        if (!reached) return ClaimState::Locked;
        return _infoList->claimed.contains(libOf(ACT_INVEST_PLAN, id)) ? ClaimState::Claimed : ClaimState::Claimable;
    };
    const ClaimState normal = stateOf(_normalId);
    showClaimState(*this, normal, {.button = "btn_1", .stamp = "hasGot_1", .dot = false});
    // Below the VIP level the VIP claim leads to raising it.
    const ClaimState vip = stateOf(_vipId);
    showClaimState(*this, vip, {.button = "btn_2", .stamp = "hasGot_2", .dot = false});
    // The caption is set only while the reward is claimable; a locked or claimed one keeps the
    // caption it had.
    if (reached && vip != ClaimState::Claimed) button("btn_2").setTitleText(isVip() ? kClaim : kRaiseVip);
}

void InvestPlanView::onClickHandler(engine::Widget& sender) {
    const int day = sender.getTag();
    // An empty `_curDay` equals no day, so this returns only for a click on the tab already shown.
    if (day == _curDay) return;
    if (_curDay) showTab(*_curDay, false);
    showTab(day, true);
    // Must be set before `flush`, which reads it to choose the rows.
    _curDay = day;
    flush();
}

void InvestPlanView::buyClickCallBack() {
    util::Tools::showAlert({.str = config::formatText(kInvestPlanViewConfirmBuy, {_buyCount}),
                            .callback = guard(&InvestPlanView::okCallBack)});
}

void InvestPlanView::okCallBack() {
    // The window waits for the purchase's result to change.
    if (util::Tools::checkDiamond(_buyCount)) OpenActivityCtrl::sendReceive(kInvestPlanPurchase, ACT_INVEST_PLAN);
}

void InvestPlanView::normalBtnClick() {
    // Claims for the day last drawn, through the id that `flushBuyLayer` stored.
    OpenActivityCtrl::sendReceive(libOf(ACT_INVEST_PLAN, _normalId), ACT_INVEST_PLAN);
}

void InvestPlanView::vipBtnClick() {
    // The level is read again at the click, so the action follows the role's present level even if
    // the caption was drawn earlier.
    if (!isVip()) return VipCtrl::instance->openView();
    OpenActivityCtrl::sendReceive(libOf(ACT_INVEST_PLAN, _vipId), ACT_INVEST_PLAN);
}

}  // namespace game
