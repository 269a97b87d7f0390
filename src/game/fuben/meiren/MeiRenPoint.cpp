/*
 * Draws one point of the path and remembers the dungeon and floor it was last given, which
 * `showBossReward` hands to the controller.
 */
#include "game/fuben/meiren/MeiRenPoint.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/FuBenMeirenCtrl.h"
#include "game/fuben/meiren/FuBenMeirenTexts.h"

namespace game {
namespace {

const TemplateRegistration<MeiRenPoint> kMeiRenPointTemplate("game/fuben/meiren/MeiRenPoint");

}  // namespace

void MeiRenPoint::init() {
    _uiPath = "src/data/ui/fuben/meiren/MeiRenPointUI";
    on("showBossReward", &MeiRenPoint::showBossReward);
}

void MeiRenPoint::openViewCallBack() {
    setVisible("btn_2", false);
}

// Each call overwrites the one before, so the last floor given decides: a point given floors 1, 2
// and 3 with only 2 cleared ends unlit and named after floor 3.
void MeiRenPoint::setData(int dunId, bool cleared, int floor, bool isBoss) {
    _dunId = dunId;
    _cell = floor;
    setVisible("getImg", cleared);
    engine::Button& point = button("btn_1");
    point.setEnabled(cleared);
    point.setBright(cleared);
    setVisible("btn_2", isBoss);
    setText("name", config::lang.format(FuBenMeirenTexts::kFloorRewards, floor));
}

void MeiRenPoint::showBossReward() {
    // Open whether the floor is cleared or not: the rewards are there to be seen before.
    FuBenMeirenCtrl::instance->showMeirenBossReward({.dunId = _dunId, .cell = _cell});
}

}  // namespace game
