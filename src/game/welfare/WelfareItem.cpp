#include "game/welfare/WelfareItem.h"

#include <fmt/format.h>

#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/common/ClaimRow.h"
#include "game/common/GameItem.h"
#include "game/common/RewardCells.h"
#include "game/welfare/WelfareCtrl.h"

namespace game {
namespace {

/// The notice of a claim that the bag has no room for.
constexpr std::string_view kBagFullNotice = "notice_welfare_bag_full";
constexpr int kMostRewards = 5;

}  // namespace

void WelfareItem::init() {
    _uiPath = "src/data/ui/welfare/WelfareItem";
    on("OnClick", &WelfareItem::OnClick);
}

void WelfareItem::reset(WelfareRow row) {
    _param = std::move(row);
    setText("nameText", _param.name);
    showClaimState(*this, claimStateOf(_param.state),
                   {.button = "getBtn", .stamp = "gotImg", .locked = ClaimRowParts::Locked::Dimmed, .dot = false});
    showRewardCells(*this, _param.gain, {.keepPlaces = true, .fullSizeCounts = true});
    // A drag that starts on a cell scrolls the list; a tap still opens the item's tip.
    for (int cell = 1; cell <= kMostRewards; ++cell) {
        nested<GameItem>(fmt::format("item_{}", cell)).setSwallowTouches(false);
    }
}

void WelfareItem::OnClick(engine::Widget& button) {
    // Each reward asks for a cell, a currency too.
    if (BagCtrl::instance->isFull(static_cast<int64_t>(_param.gain.size()))) {
        return util::Tools::sendNoticeByKey(kBagFullNotice);
    }
    if (!_taps.pass(_param.id)) return;
    WelfareCtrl::instance->sendReceive(_type, _param.id, &button);
}

}  // namespace game
