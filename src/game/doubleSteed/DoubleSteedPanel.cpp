/*
 * Shows or hides the two mount buttons according to the player's mount and seat. The state is
 * worked out afresh in refresh, which runs on changes of the mount or seat attributes and on
 * entering a scene.
 */
#include "game/doubleSteed/DoubleSteedPanel.h"

#include "data/cfg/MountData.h"
#include "game/base/Notices.h"
#include "game/doubleSteed/DoubleSteedCtrl.h"
#include "game/doubleSteed/DoubleSteedTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const TemplateRegistration<DoubleSteedPanel> kTemplate("game/doubleSteed/DoubleSteedPanel");

void invite() {
    if (MainRoleVo::instance->ride_double_status > DoubleSeat::NONE)
        return showNotice(DoubleSteedTexts::kRidingAlready);
    DoubleSteedCtrl::instance->openListView();
}

}  // namespace

void DoubleSteedPanel::init() {
    _uiPath = "src/data/ui/main/DoubleSteedPanel";
    on("doubleSteedClick", invite);
    on("cancelDoubleClick", [] { DoubleSteedCtrl::instance->alertDoubleSteed(); });
}

void DoubleSteedPanel::openViewCallBack() {
    // Hidden until the first of the events below has been handled.
    root().setVisible(false);
    for (const auto field : {&Attributes::skin_steed, &Attributes::status_steed, &Attributes::ride_double_status}) {
        listen(RoleInfoEvent::changeOf(field), &DoubleSteedPanel::refresh);
    }
    listen(SceneEvent::ENTER_SCENE, &DoubleSteedPanel::refresh);
}

void DoubleSteedPanel::refresh() {
    const MainRole* role = MainRole::instance.get();
    // The role is tested first, since it can be null; the whole panel then stays hidden.
    const bool hasTwoSeats = role && config::MountData.findSeats(MainRoleVo::instance->skin_steed) &&
                             (role->isOnMount() || role->isOnChassis());
    root().setVisible(hasTwoSeats);
    if (!hasTwoSeats) return;
    setVisible("btn", !role->isDoubleSteed());
    // A passenger on a shared mount gets neither button: the first needs a lone rider, this one
    // the main rider.
    setVisible("cancel_btn", role->isDoubleSteed() && role->isMainDoubleSteed());
}

}  // namespace game
