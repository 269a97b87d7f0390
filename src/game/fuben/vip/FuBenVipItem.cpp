/*
 * Reuses the advancement card with another layout, and writes the VIP level needed where that card
 * would write its title.
 */
#include "game/fuben/vip/FuBenVipItem.h"

#include "data/cfg/DungeonData.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

const TemplateRegistration<FuBenVipItem> kFuBenVipItemTemplate("game/fuben/vip/FuBenVipItem");

}  // namespace

void FuBenVipItem::init() {
    FuBenJinjieItem::init();
    // Set after the base init, so that this path stands whatever the base has set.
    _uiPath = "src/data/ui/fuben/vip/VipItem";
}

void FuBenVipItem::showTitle(const config::DungeonRow& row) {
    setText("vipLevel", std::to_string(FuBenMainCtrl::getCond(row.conds, "vip")));
    util::reflow(node("vipBadge"));
}

}  // namespace game
