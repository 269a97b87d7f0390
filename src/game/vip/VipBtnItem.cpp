/*
 * Turns a level number into a caption and a red dot, worked out at each flush from the own level
 * and VipModel's claims.
 */
#include "game/vip/VipBtnItem.h"

#include "data/cfg/Lang.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/vip/VipCtrl.h"
#include "game/vip/VipTexts.h"

namespace game {

void VipBtnItem::init() {
    _uiPath = "src/data/ui/vip/VipBtnItem";
}

void VipBtnItem::onFlush() {
    const int level = data();
    setText("label", config::lang.format(VipTexts::kLevelCaption, level));
    // Without a role the level counts as 0, so buttons from 1 up show no dot.
    const int own = MainRoleVo::instance ? MainRoleVo::instance->vip_lev : 0;
    setVisible("red_point", level <= own && !VipCtrl::instance->getModel().isGiftHaveReceive(level));
}

void VipBtnItem::selectChange(bool isSelected) {
    setVisible("select", isSelected);
}

}  // namespace game
