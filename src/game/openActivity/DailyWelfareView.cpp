/*
 * Draws the day's offers in three columns and sends their claims and payments. Opening subscribes
 * to the red-dot events and hides the page; show sets the event's time, reveals the page and calls
 * setData. The click handlers change nothing on the page themselves: a taken pack turns to its
 * stamp when a red-dot event runs setData again, which reads everything anew from the model.
 */
#include "game/openActivity/DailyWelfareView.h"

#include <fmt/format.h>

#include "data/cfg/ChargeData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/charge/ChargeCtrl.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpenActivityTexts.h"
#include "game/openActivity/OpeningChargeTexts.h"
#include "game/sdk/SDKManager.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr int kColumns = 3;
constexpr int kFreeOffer = 1;
// A double, so that the price keeps its fraction: a tier with money 650 is labelled 6.5.
constexpr double kCentsPerYuan = 100;

const OpeningPageRegistration<DailyWelfareView> kPage({ACT_DAILY_CHARGE_RETURN, ACT_DAILY_CHARGE_RETURN_TWO});

/// What a column of the layout holds, by name.
std::string part(std::string_view name, int column) {
    return fmt::format("{}{}", name, column);
}

}  // namespace

void DailyWelfareView::init() {
    _uiPath = "src/data/ui/openActivity/DailyWelfare";
    on("onBuyClick_1", &DailyWelfareView::onBuyClick_1);
    on("onBuyClick_2", &DailyWelfareView::onBuyClick_2);
    on("onBuyClick_3", &DailyWelfareView::onBuyClick_3);
}

void DailyWelfareView::openViewCallBack() {
    prepareTimeLine();
    // Every dot check, of any event, may follow a claim or a purchase of these packs.
    listen(OpenActivityEvent::SHOW_RED_POINT, [this](int) { setData(); });
    listen(OpenActivityEvent::HIDE_RED_POINT, [this](int) { setData(); });
    root().setVisible(false);
}

void DailyWelfareView::show() {
    // The opening event counts for both tabs while it is listed.
    updateTimeTxt(model().getOpenAcTimeData(ACT_DAILY_CHARGE_RETURN) ? ACT_DAILY_CHARGE_RETURN
                                                                     : ACT_DAILY_CHARGE_RETURN_TWO);
    root().setVisible(true);
    setData();
}

void DailyWelfareView::setData() {
    const std::vector<config::DailySpecialRow>& rows = model().getMeiRiTehuiData();
    for (int k = 1; k <= kColumns; ++k) {
        const config::DailySpecialRow* row = k <= static_cast<int>(rows.size()) ? &rows[k - 1] : nullptr;
        // Column 1 is free and looks up no tier, so tier is null there and may be read in the paid
        // branch alone. For the paid columns the offered check below makes sure that it is set.
        const config::ChargeTier* tier = row && k > 1 ? ChargeCtrl::instance->findTier(row->charge_id) : nullptr;
        // A day with fewer rows, or a paid row whose tier this edition does not sell, has nothing to offer there.
        const bool offered = row && (k == 1 || tier);
        setVisible(part("column_", k), offered);
        // A hidden column keeps its old contents; they are filled again before it is next shown.
        if (!offered) continue;

        // The gift cell shows the first gift alone, and is given no item when the row has none.
        nested<GameItem>(part("gift_", k))
            .setData(row->gift_id.empty() ? std::nullopt : std::optional<ItemInfo>(row->gift_id.front()));
        showRewardCells(*this, row->item, {.prefix = fmt::format("item_{}_", k), .keepPlaces = true});

        engine::Button& buy = button(part("btn", k));
        bool taken = false;
        if (k == 1) {
            taken = checkIsBuy(kFreeOffer);
            buy.setTitleText(config::lang[OpeningChargeTexts::kClaimFree]);
            // Set on both outcomes, so that the dot goes once the pack is claimed.
            util::Tools::addRedPoint(buy, !taken);
        } else {
            // Paid packs are looked up by the row's own type, not by the column, while the free
            // one has the fixed type 1.
            taken = checkIsBuy(row->type);
            buy.setTitleText(fmt::format("{} {}{}", tier->c_flag, static_cast<double>(tier->money) / kCentsPerYuan,
                                         config::lang[OpenActivityTexts::kBuy]));
        }
        buy.setVisible(!taken);
        setVisible(part("shouqing", k), taken);
    }
}

// A type without an id in the model counts as not taken, so its column keeps the button.
bool DailyWelfareView::checkIsBuy(int type) const {
    const std::optional<int64_t> lib = model().getMeiRiTehuiLibId(type);
    return lib && model().getMeiRiTehuiLibStatus(actId(), *lib);
}

// Without an id for the free pack the tap does nothing.
void DailyWelfareView::onBuyClick_1() {
    if (const std::optional<int64_t> lib = model().getMeiRiTehuiLibId(kFreeOffer))
        OpenActivityCtrl::sendReceive(*lib, actId());
}

void DailyWelfareView::onBuyClick_2() {
    payColumn(2);
}

void DailyWelfareView::onBuyClick_3() {
    payColumn(3);
}

void DailyWelfareView::payColumn(int column) {
    const std::vector<config::DailySpecialRow>& rows = model().getMeiRiTehuiData();
    // The rows are read again at the tap and may be fewer than when the column was drawn.
    if (column > static_cast<int>(rows.size())) return;
    // The tier that the button's label prices is the one paid.
    SDKManager::instance->pay(rows[column - 1].charge_id);
}

}  // namespace game
