/*
 * Asks the server for the token counts of two realms once the role's info arrives, and files each
 * reply in the shared boss model. The count is stored before the realm's event fires, so a
 * listener that reads the model finds the new value.
 */
#include "game/boss/miJing/RealmTokenCtrl.h"

#include "game/GameEvent.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<RealmTokenCtrl> kRealmTokenCtrlModule("realmToken");

}  // namespace

void RealmTokenCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, [this] {
        requestMijingToken(proto::U31008::kMijing);
        requestMijingToken(proto::U31008::kHuanjing);
    });

    registerGameNetCallback(&RealmTokenCtrl::syncRealmToken);
}

void RealmTokenCtrl::requestMijingToken(int type) {
    sendGameNetProto(proto::P31009{.type = proto::fit(type)});
}

void RealmTokenCtrl::syncRealmToken(const proto::U31008& record) {
    BossDataModel& model = BossMainCtrl::instance->getModel();
    if (record.type == proto::U31008::kMijing) {
        model._mijingToken = record.token;
        // Only this realm's count touches a red point here. A reply of any third type changes
        // nothing.
        BossMainCtrl::instance->checkRedPoint(BossTab::kMijing);
        sys::fire(BossEvent::SYNC_MIJING_TOKEN);
    } else if (record.type == proto::U31008::kHuanjing) {
        model._huanjingToken = record.token;
        sys::fire(BossEvent::SYNC_HUANJING_TOKEN);
    }
}

}  // namespace game
