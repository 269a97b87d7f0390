/*
 * Checks whether a task's jump is open and carries out the go-to that a TaskGiftRules::Goto
 * describes. The two are separate steps: run does not call unlocked, so a caller that wants the
 * check has to make it first.
 */
#include "game/operateActivity/TaskJump.h"

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "game/base/Notices.h"
#include "game/charge/ChargeCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/friend/FriendCtrl.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/marry/MarryCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/task/TaskCtrl.h"
#include "game/xunBao/XunBaoCtrl.h"

namespace game::TaskJump {

bool unlocked(std::optional<int> jumpId) {
    if (!jumpId) return true;
    const config::Unlock* row = config::FunOpenData.DATA6.find(*jumpId);
    // DATA6 goes first, and DATA3 is asked only when DATA6 lacks the id, so an id in both is
    // checked by its DATA6 row alone.
    if (!row) row = config::FunOpenData.DATA3.find(*jumpId);
    if (!row) return true;
    return sys::JumpManager::checkCondition(row, *jumpId);
}

void run(const TaskGiftRules::Goto& target) {
    using enum TaskGiftRules::GotoAction;
    // `number` is a task type for AutoTask and a text id for Notice; the other actions that use it
    // pass it to the view they open.
    switch (target.action) {
        case Container: CommonCtrl::instance->openContainer(target.tab); break;
        case Recharge: ChargeCtrl::instance->openView(); break;
        case Friends: FriendCtrl::instance->openView(); break;
        case Escort: ConvoyCtrl::instance->finConvoyStartWay(); break;
        case DungeonLobby: FuBenMainCtrl::instance->openView(target.tab); break;
        case AutoTask: TaskCtrl::instance->autoStartByType(static_cast<int>(target.number)); break;
        case Notice:
            util::Tools::sendNoticeByChannel(NoticeChannel::SPECIAL_NOTICE,
                                             config::lang[static_cast<int>(target.number)]);
            break;
        case MarryHall: MarryCtrl::instance->openView(static_cast<int>(target.number), target.tab); break;
        case TreasureHunt: XunBaoCtrl::instance->openView(static_cast<int>(target.number)); break;
        case Nothing: break;
    }
    // This runs after the Nothing action too, so a go-to can do no more than close the hall.
    if (target.closesHall) OperateActivityCtrl::instance->closeView();
}

}  // namespace game::TaskJump
