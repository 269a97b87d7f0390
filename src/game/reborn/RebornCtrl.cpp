/*
 * Turns the server's death and revival messages into scene changes: a death stops the role and
 * opens the dialog, a revival puts the role back at the place the server names and closes it. The
 * automatic battle flag travels from one message to the other in _isHang. A RoleDead event opens
 * the same dialog, but without a killer's name.
 */
#include "game/reborn/RebornCtrl.h"

#include "game/operate/OperateCtl.h"
#include "game/reborn/RebornView.h"
#include "game/scene/MapPos.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

const sys::ModuleRegistration<RebornCtrl> kModule("reborn");

}  // namespace

void RebornCtrl::init() {
    registerGameNetCallback(&RebornCtrl::onRoleDie);
    registerGameNetCallback(&RebornCtrl::onRoleReborn);
    listen(RoleStatusEvent::RoleDead, [this] { openView(); });
}

void RebornCtrl::openView(std::optional<std::string> killerName) {
    if (!MapCtl::instance->isMapType(SceneType::LADDER)) view<RebornView>().open(std::move(killerName));
}

void RebornCtrl::closeView() {
    view<RebornView>().close();
}

void RebornCtrl::onRoleDie(const proto::U12020& death) {
    // Read before clearOperate, so that the saved flag tells what ran at the moment of death.
    _isHang = OperateCtl::instance->isHang();
    OperateCtl::instance->clearOperate();
    LivethingCtl::instance->cleanSelectTar();
    if (MainRole::instance) MainRole::instance->doDie();
    openView(death.name);
}

void RebornCtrl::onRoleReborn(const proto::U12022& revival) {
    if (!MainRole::instance) return;
    MainRole& role = *MainRole::instance;
    const engine::Vec2 place = toMapPos(revival.x, revival.y);

    OperateCtl::instance->clearOperate();
    role.doStand(true);
    role.setPixelPos(place);
    LivethingCtl::instance->cleanSelectTar();
    role.setEnterScene(true);
    role.checkInSafeArea();
    role.setHp(revival.hp);
    // Either follower may be null; those present land on the role's own spot.
    for (const auto& follower : {role.pet, role.aerobat}) {
        if (follower) follower->setPixelPos(place);
    }
    CameraCtl::instance->setCamPos(place);
    closeView();
    sys::fire(RoleStatusEvent::RoleReborn, _isHang);
}

}  // namespace game
