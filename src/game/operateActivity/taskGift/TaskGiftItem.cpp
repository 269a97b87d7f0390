/*
 * Draws one row of a task gift event and sends its two buttons on their way. Opening and reset
 * both end in draw, which joins the row with the event's progress in the model; the rules in
 * TaskGiftRules decide which progress shows and where the go-to button leads.
 */
#include "game/operateActivity/taskGift/TaskGiftItem.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/common/ClaimRow.h"
#include "game/common/RewardCells.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/TaskJump.h"
#include "util/ColorTools.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

constexpr float kTextGap = 8;
constexpr uint32_t kTaskGiftLibsPerEvent = 10000;

}  // namespace

void TaskGiftItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTaskGiftItem";
    on("onBtnClick", &TaskGiftItem::onBtnClick);
    on("onBtnGotoClick", &TaskGiftItem::onBtnGotoClick);
}

void TaskGiftItem::openViewCallBack() {
    draw();
}

void TaskGiftItem::reset(TaskGiftRow row) {
    // A cell is used again for other rows, so draw has to set every part anew and leave nothing of
    // the row before.
    _param = std::move(row);
    draw();
}

void TaskGiftItem::draw() {
    const OperateRow& row = _param.row;
    // The event's id is the row's id without its last four digits: 3120004 belongs to event 312.
    const uint32_t actId = row.lib_id / kTaskGiftLibsPerEvent;
    showClaimState(*this, claimStateOf(row.his, row.canGet),
                   {.button = "getChargeBtn", .stamp = "gotImg", .gotoButton = "gotoBtn"});
    const OperateActivityModel& events = OperateActivityCtrl::instance->model();
    const proto::U30804* data = events.getTaskGiftData(actId);
    const int64_t progress = TaskGiftRules::shownProgress(row, events.getCfgTypeByValue(actId, row.type),
                                                          data ? data->list : std::vector<proto::ActProgress>{});
    // A value that is not a number counts as target 0, which any progress from 0 up colours as
    // reached.
    const int64_t target = row.valueNumber().value_or(0);
    engine::Text& count = text("Text_10");
    count.setString(fmt::format("({}/{})", progress, target));
    count.setTextColor(util::ColorTools::coveredColor(target <= progress));
    setText("Text_18", row.desc);
    // Placed only after both texts are set, as their widths change with their content.
    util::placeAfter(count, node("Text_18"), kTextGap);
    showItemCells(*this, itemsOf(row.gain), {.keepPlaces = true, .fullSizeCounts = true});
}

void TaskGiftItem::onBtnClick() {
    OperateActivityCtrl::instance->getCollectAward(_param.row.lib_id);
}

void TaskGiftItem::onBtnGotoClick() {
    if (!TaskJump::unlocked(_param.cfgId)) return;
    TaskJump::run(TaskGiftRules::gotoOf(_param.row.type));
}

}  // namespace game
