/*
 * Shows the offer for one more reset and sends the request when the player buys. The offer is
 * worked out from the VIP level and the boss model's entry record both at drawing and at the
 * click, and is not kept in between, so a purchase goes by the model as it is at that moment.
 */
#include "game/boss/jinDi/BossVIPResetView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/jinDi/JindiBossCtrl.h"
#include "game/boss/jinDi/JindiResetRules.h"
#include "game/boss/jinDi/JindiTexts.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

int vipLevel() {
    // Without a main role the level counts as 0.
    return MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
}

JindiResetOffer currentOffer() {
    return jindiResetOffer(vipLevel(), BossMainCtrl::instance->getModel()._jindiBossEnterData);
}

}  // namespace

void BossVIPResetView::init() {
    _uiPath = "src/data/ui/fuben/meiren2/MeiRenVIPBuyUI";
    _uiOrder = 20;
    on("onBuyClick", &BossVIPResetView::onBuyClick);
    on("onClickClose", &BossVIPResetView::onClickClose);
}

void BossVIPResetView::setData() {
    const JindiResetOffer offer = currentOffer();
    // There is no price while the entry record has not arrived, when the resets are used up, or
    // when the table has no cost for the next one. The text is then empty and the button disabled
    // and dimmed.
    setText("lossText", offer.price ? config::lang.format(JindiTexts::kResetPrice, *offer.price) : "");
    setVisible("fristLossText", offer.price.has_value());
    engine::Button& buy = button("button_1_2");
    buy.setEnabled(offer.price.has_value());
    buy.setBright(offer.price.has_value());

    setText("curVIPNum", std::to_string(vipLevel()));
    util::reflow(node("curRow"));
    setText("curNumText", config::lang.format(FuBenLobbyTexts::kPurchasesLeft, offer.left, offer.allowance));

    setVisible("nextImg", offer.nextVip.has_value());
    setVisible("arrImg", offer.nextVip.has_value());
    // Alone, the player's own level stands in the middle.
    if (!offer.nextVip) return node("curImg").setPositionX(node("Image_25").getContentSize().width / 2);
    // Reached only with a next level, so reading the optional is valid.
    setText("nextVIPNum", std::to_string(*offer.nextVip));
    util::reflow(node("nextRow"));
    setText("nextNumText", config::lang.format(FuBenLobbyTexts::kPurchasesLeft, offer.nextLeft, offer.nextAllowance));
}

void BossVIPResetView::onBuyClick() {
    const JindiResetOffer offer = currentOffer();
    if (!offer.price) return;
    // When the gold check fails nothing is sent and the popup stays open.
    if (!util::Tools::checkGold(*offer.price)) return;
    JindiBossCtrl::instance->requestRestJinDiBoss();
    close();
}

}  // namespace game
