/*
 * Decides whether one more entry can be bought, from the purchases already made, the allowance of
 * the role's VIP level and the day's list of prices. Opening fills the popup once through
 * `setData`; the two static helpers take any level, so one lookup serves both the role's level and
 * the better one shown beside it. Buying sends the request and closes the popup at once, without
 * waiting for an answer.
 */
#include "game/fuben/meiren2/FuBenBuyView.h"

#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/VipData.h"
#include "engine/ui/Button.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

// The table is keyed by level, so its highest key is where the search for a better level ends; an
// empty table gives 0.
int topBuyCountLevel() {
    int top = 0;
    for (const auto& [level, row] : config::DungeonData.buyCount) top = std::max(top, level);
    return top;
}

}  // namespace

void FuBenBuyView::init() {
    _uiPath = "src/data/ui/fuben/meiren2/MeiRenVIPBuyUI";
    _uiOrder = 20;
    on("onBuyClick", &FuBenBuyView::onBuyClick);
    on("onClickClose", &FuBenBuyView::onClickClose);
}

int FuBenBuyView::allowedPurchases(int dungeonId, int vip) {
    const config::DungeonBuyCount* row = config::DungeonData.buyCount.find(vip);
    if (!row) return 0;
    // One dungeon has a column of its own; all others share `beauty_count`.
    return dungeonId == FuBenMainCtrl::kExpDungeonId ? row->jingyan_count : row->beauty_count;
}

int FuBenBuyView::getNextVIP(int dungeonId, int vip, int allowed) {
    // Levels may allow the same number, so the next level up isn't enough: with 1, 1 and 3
    // purchases at levels 2, 3 and 4, a role at level 2 is shown level 4.
    for (int level = vip; level <= topBuyCountLevel(); ++level) {
        if (allowedPurchases(dungeonId, level) > allowed) return level;
    }
    return 0;
}

void FuBenBuyView::openViewCallBack() {
    setData();
}

void FuBenBuyView::setData() {
    const int id = _param.id;
    const int vip = MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
    const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(id);
    const int bought = entry ? entry->reset : 0;
    const int allowed = allowedPurchases(id, vip);

    // The price of the next purchase is the row at its place in the day's list.
    const std::vector<config::DungeonResetPrice>* prices = config::DungeonData.resetLoss.find(id);
    // The purchases made serve as the index: after 2, the third price at index 2 is next. Past the
    // end of the list there is no price, and so no purchase, even if the VIP level would allow
    // one.
    const config::DungeonResetPrice* next =
        prices && bought < std::ssize(*prices) ? &(*prices)[static_cast<size_t>(bought)] : nullptr;
    const bool canBuy = bought < allowed && next && !next->loss.empty();
    setText("lossText", canBuy ? config::lang.format(FuBenLobbyTexts::kBuyEntryPrice, next->loss.front().num) : "");
    setVisible("fristLossText", canBuy);
    button("button_1_2").setEnabled(canBuy);
    button("button_1_2").setBright(canBuy);

    setText("curVIPNum", std::to_string(vip));
    util::reflow(node("curRow"));
    // The count is held at 0 for a role that has bought more than its level allows.
    setText("curNumText", config::lang.format(FuBenLobbyTexts::kPurchasesLeft, std::max(allowed - bought, 0), allowed));

    const int nextVip = getNextVIP(id, vip, allowed);
    // A role at the top of the VIP table is shown no next level, even if the purchase table goes
    // on beyond it.
    const bool hasNext = vip < config::VipData.topLevel() && nextVip != 0;
    setVisible("nextImg", hasNext);
    setVisible("arrImg", hasNext);
    // Alone, the role's own level stands in the middle.
    if (!hasNext) return node("curImg").setPositionX(node("Image_25").getContentSize().width / 2);
    const int nextAllowed = allowedPurchases(id, nextVip);
    setText("nextVIPNum", std::to_string(nextVip));
    util::reflow(node("nextRow"));
    setText("nextNumText",
            config::lang.format(FuBenLobbyTexts::kPurchasesLeft, std::max(nextAllowed - bought, 0), nextAllowed));
}

void FuBenBuyView::onBuyClick() {
    FuBenMainCtrl::instance->fubenReset(_param.id);
    close();
}

void FuBenBuyView::onClickClose() {
    close();
}

}  // namespace game
