/*
 * Draws one guild target and sends its claim. draw fills the text, the count and the rewards and
 * ends in checkRedPoint, which alone sets the claim state. The listener calls checkRedPoint by
 * itself, so button and stamp follow the model while the other parts wait for the next draw. Count
 * and status come from the model by event and lib, text and rewards from the copy in _param.
 */
#include "game/operateActivity/guild/OperateGuildItem.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "game/base/Hud.h"
#include "game/common/ClaimRow.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/guild/GuildTargetTexts.h"

namespace game {
namespace {

constexpr size_t kMostRewards = 3;

// These values are compared directly with the row's configured type number, so they must not be
// renumbered.
enum TargetKind : int64_t { kFounded = 1, kElders = 2, kMembers = 3, kLevel = 4 };

}  // namespace

std::string OperateGuildItem::targetText(const OperateRow& row) {
    // A row without a number gets the threshold 0. Type 3 with a first number of 20 gives the
    // members text with 20.
    const int64_t threshold = firstNumberOf(row.value).value_or(0);
    // A missing type becomes 0, which is none of the kinds, and so ends in the empty text.
    switch (row.typeNumber().value_or(0)) {
        case kFounded: return config::lang[GuildTargetTexts::kFounded];
        case kElders: return config::lang.format(GuildTargetTexts::kElders, threshold);
        case kMembers: return config::lang.format(GuildTargetTexts::kMembers, threshold);
        case kLevel: return config::lang.format(GuildTargetTexts::kLevel, threshold);
        default: return {};
    }
}

void OperateGuildItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateGuildTargetItem";
    on("onBtnClick", &OperateGuildItem::onBtnClick);
}

void OperateGuildItem::openViewCallBack() {
    // A drag that starts on a reward scrolls the list.
    for (size_t i = 1; i <= kMostRewards; ++i) nested<GameItem>(fmt::format("item_{}", i)).setSwallowTouches(false);
    listen(MainEvent::SYNC_OPERATE_ICON_RED, &OperateGuildItem::checkRedPoint);
    draw();
}

void OperateGuildItem::reset(GuildEventLine line) {
    _param = std::move(line);
    draw();
}

void OperateGuildItem::draw() {
    const OperateRow& row = _param.row;
    setText("targetText", targetText(row));
    // A line that the guild's data does not name yet counts nothing.
    const proto::U30822::Target* target =
        OperateActivityCtrl::instance->model().getGuildTargetData(_param.act_id, row.lib_id);
    setText("numText", fmt::format("{}", target ? target->num : 0));
    // first() requires a count no larger than the span, hence the min: five rewards show three,
    // and two show two.
    showItemCells(*this, itemsOf(std::span(row.gain).first(std::min(row.gain.size(), kMostRewards))),
                  {.keepPlaces = true, .fullSizeCounts = true});
    checkRedPoint();
}

void OperateGuildItem::checkRedPoint() {
    const int status = OperateActivityCtrl::instance->model().checkGuildStaus(_param.act_id, _param.row.lib_id);
    showClaimState(*this, claimStateOf(status), {.button = "getBtn", .stamp = "gotImg"});
}

void OperateGuildItem::onBtnClick() {
    // The guard is asked per lib id, and a touch that it does not pass sends nothing.
    if (!_taps.pass(_param.row.lib_id)) return;
    OpenActivityCtrl::sendReceive(_param.row.lib_id, _param.act_id);
}

}  // namespace game
