/*
 * Hands the events' targets to the operate activity model, and has that model check the red dot
 * again on each guild update, even when no new targets have come.
 */
#include "game/operateActivity/xianGong/OperateXianGongCtrl.h"

#include "game/guild/GuildEvent.h"
#include "game/operateActivity/OperateActivityCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateXianGongCtrl> kOperateXianGongCtrlModule("operateXianGong");

}  // namespace

void OperateXianGongCtrl::init() {
    registerGameNetCallback(&OperateXianGongCtrl::syncXianGongData);
    listen(GuildEvent::GUILD_DATA_UPDATE, [] { OperateActivityCtrl::instance->getModel().checkXianGongRed(); });
}

void OperateXianGongCtrl::syncXianGongData(const proto::U30823& targets) {
    OperateActivityCtrl::instance->getModel().setXianGongData(targets);
}

}  // namespace game
