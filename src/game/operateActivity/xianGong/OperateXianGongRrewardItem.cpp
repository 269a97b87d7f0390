/*
 * Draws one claimable line and sends its claim. Opening and reset both run draw, which ends in
 * checkRedPoint; that last step also runs alone on SYNC_OPERATE_ICON_RED, so the button and stamp
 * change without the row being rebuilt. The status is asked of the model each time and not kept in
 * the row.
 */
#include "game/operateActivity/xianGong/OperateXianGongRrewardItem.h"

#include "data/cfg/Lang.h"
#include "game/base/Hud.h"
#include "game/common/ClaimRow.h"
#include "game/common/RewardCells.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/xianGong/XianGongTexts.h"
#include "util/layout/Placement.h"
#include "util/tools/TapGuard.h"

namespace game {
namespace {

constexpr size_t kMostRewards = 4;

enum LineKind : int64_t { kChief = 1, kMembers = 2, kOthers = 3 };

}  // namespace

std::string OperateXianGongRrewardItem::whoText(const OperateRow& row) {
    // A row without a type number counts as 0, which matches no kind and gives an empty text.
    switch (row.typeNumber().value_or(0)) {
        case kChief: return config::lang[XianGongTexts::kChief];
        case kMembers: return config::lang[XianGongTexts::kMembers];
        case kOthers: return config::lang[XianGongTexts::kOthers];
        default: return {};
    }
}

void OperateXianGongRrewardItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateXianGongRrewardItem";
    on("onBtnClick", &OperateXianGongRrewardItem::onBtnClick);
}

void OperateXianGongRrewardItem::openViewCallBack() {
    listen(MainEvent::SYNC_OPERATE_ICON_RED, &OperateXianGongRrewardItem::checkRedPoint);
    draw();
}

void OperateXianGongRrewardItem::reset(GuildEventLine line) {
    _param = std::move(line);
    draw();
}

void OperateXianGongRrewardItem::draw() {
    const OperateRow& row = _param.row;
    setText("whoText", whoText(row));
    // This must follow the setText above, since the label's place depends on how wide the new text
    // is.
    util::placeAfter(node("rewardText"), node("whoText"));
    // `first` requires a count within the span, hence the minimum: 2 gains show 2 cells, 6 gains
    // show 4.
    showItemCells(*this, itemsOf(std::span(row.gain).first(std::min(row.gain.size(), kMostRewards))),
                  {.keepPlaces = true, .fullSizeCounts = true});
    checkRedPoint();
}

void OperateXianGongRrewardItem::checkRedPoint() {
    const int status = OperateActivityCtrl::instance->model().checkXianGongStatus(_param.act_id, _param.row.lib_id);
    showClaimState(*this, claimStateOf(status), {.button = "getBtn", .stamp = "gotImg"});
}

void OperateXianGongRrewardItem::onBtnClick() {
    // The guard is keyed by the line's id, so a tap on one line does not hold back another line
    // that the row is reset to.
    if (!_taps.pass(_param.row.lib_id)) return;
    // The line's id goes first here and the event's second, the reverse of checkXianGongStatus.
    OpenActivityCtrl::sendReceive(_param.row.lib_id, _param.act_id);
}

}  // namespace game
