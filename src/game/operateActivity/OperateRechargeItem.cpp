/*
 * Draws one reward from its own row together with the event's recharged amount and day history in
 * the model, and claims it by its lib. Each reset sets all the widgets it manages, so a template
 * can take another row without keeping traces of the last.
 */
#include "game/operateActivity/OperateRechargeItem.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/common/ClaimRow.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/ChargePageRules.h"
#include "game/operateActivity/ChargePageTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperatePage.h"
#include "util/ColorTools.h"

namespace game {

void OperateRechargeItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateRechargeItem";
    on("onBtnClick", &OperateRechargeItem::onBtnClick);
}

void OperateRechargeItem::reset(OperateRow row) {
    _param = std::move(row);
    // `row` has been moved from, so everything below reads the kept copy.
    const OperateRow& reward = _param;
    const OperateActivityModel& model = OperateActivityCtrl::instance->model();
    const uint32_t actId = eventOfLib(reward.lib_id);
    const int64_t amount = model.getChargeValue(actId);
    const int64_t due = dueDay(reward.valueNumber(), amount, model.getHisDay(actId));
    const ClaimState state = claimStateOf(reward.his, reward.canGet);
    showClaimState(*this, state, {.button = "getChargeBtn", .stamp = "gotImg"});

    // Only the row of the day that is due tells how far today's recharge has come.
    engine::Text& progress = text("Text_10");
    // With day 3 due, the unclaimed row whose type is 3 shows the progress and those of days 2 and
    // 4 hide it; once claimed, row 3 hides it too.
    progress.setVisible(!reward.his && reward.typeNumber() == due);
    progress.setString(config::lang.format(ChargePageTexts::kRecharged, amount));
    progress.setTextColor(util::ColorTools::coveredColor(state != ClaimState::Locked));
    setText("Text_18", reward.desc);
    showItemCells(*this, itemsOf(reward.gain), {.keepPlaces = true, .fullSizeCounts = true});
}

void OperateRechargeItem::onBtnClick() {
    OperateActivityCtrl::instance->getCollectAward(getParam().lib_id);
}

}  // namespace game
