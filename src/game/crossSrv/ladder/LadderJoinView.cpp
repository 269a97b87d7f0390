/*
 * Fills the notice once as it opens, from the role's level and the zone of the own record; it
 * listens for no event itself.
 */
#include "game/crossSrv/ladder/LadderJoinView.h"

#include "data/cfg/Lang.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace game {

void LadderJoinView::init() {
    _uiPath = "src/data/ui/ladder/LadderJoinUI";
    on("onClickClose", &LadderJoinView::onClickClose);
    ignore("blockTouch");
}

void LadderJoinView::openViewCallBack() {
    if (MainRoleVo::instance) setText("levelText", util::Tools::convertStepLev(MainRoleVo::instance->role_lev));
    // Before the record, or below every zone, there is no zone to name.
    const config::LadderZone* zone = LadderCtrl::instance->model().selfZone();
    for (const char* line : {"name_1_1", "zoneName", "zoneLevel"}) setVisible(line, zone != nullptr);
    if (!zone) return;
    // selfInfo() needs no null check here, because selfZone() returns a zone only while the own
    // record is held, and the method has already returned without one.
    setText("zoneName", config::lang.format(LadderTexts::kZoneNumber, LadderCtrl::instance->selfInfo()->zone));
    setText("zoneLevel", config::lang.format(LadderTexts::kZoneSteps, util::Tools::convertStep(zone->lev_s),
                                             util::Tools::convertStep(zone->lev_e)));
}

}  // namespace game
