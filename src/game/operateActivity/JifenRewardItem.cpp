/*
 * Shows one points reward and keeps it up to date. The row arrives with the opening parameter or
 * through reset(); on JIFEN_UPDATE, setData() replaces it with the model's present row of the same
 * lib_id. All three ways end in bind(), which draws from _param and asks the model only for the
 * claims made. A click does not touch the display, which changes with the next update or reset.
 */
#include "game/operateActivity/JifenRewardItem.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "game/common/ClaimRow.h"
#include "game/common/GameItem.h"
#include "game/operateActivity/ChargePageTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"

namespace game {

void JifenRewardItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateJifenItemUI";
    on("onBtnClick", &JifenRewardItem::onBtnClick);
}

void JifenRewardItem::openViewCallBack() {
    bind();
    listen(OperateActivityEvent::JIFEN_UPDATE, &JifenRewardItem::setData);
}

void JifenRewardItem::reset(JifenRow row) {
    _param = std::move(row);
    bind();
}

void JifenRewardItem::setData() {
    const std::vector<OperateRow>* rows = OperateActivityCtrl::instance->model().getJifenCfgData(_param.actId);
    // When the model no longer has the event or the reward, the last known row stays on display.
    if (!rows) return;
    const auto same = std::ranges::find(*rows, _param.row.lib_id, &OperateRow::lib_id);
    if (same == rows->end()) return;
    // The row is copied, so the item holds no pointer into the model's vector between updates.
    _param.row = *same;
    bind();
}

void JifenRewardItem::bind() {
    const OperateRow& reward = _param.row;
    showClaimState(*this, claimStateOf(reward.his, reward.canGet), {.button = "getChargeBtn", .stamp = "gotImg"});

    // A reward without an item of the table shows an empty cell and no name.
    auto& cell = nested<GameItem>("item_1");
    const config::ItemRow* item = nullptr;
    if (reward.gain.empty()) {
        cell.clearData();
    } else {
        // The cell and the name stand for the first item alone, even if the reward grants several.
        const proto::ActItem& first = reward.gain.front();
        cell.setData(ItemInfo(first.base_id, first.quantity, first.bind));
        item = config::ItemData.DATA1.find(first.base_id);
    }
    setText("Text_name", item ? item->name : std::string());

    // In a points row the value is the claim limit and the type the points needed; either shows as
    // 0 when it has no number.
    const int64_t limit = reward.valueNumber().value_or(0);
    const int64_t claimed = OperateActivityCtrl::instance->model().getJifenHisNum(_param.actId, reward.lib_id);
    setText("Text_jifen", config::lang.format(ChargePageTexts::kPointsNeeded, reward.typeNumber().value_or(0)));
    // A limit of 5 with 2 claims made gives 3 left of 5. More claims than the limit give 0, not a
    // negative count.
    setText("Text_num",
            config::lang.format(ChargePageTexts::kClaimsLeft, std::max<int64_t>(limit - claimed, 0), limit));
}

void JifenRewardItem::onBtnClick() {
    OperateActivityCtrl::instance->getCollectAward(_param.row.lib_id);
}

}  // namespace game
