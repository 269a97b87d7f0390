/*
 * Gives the figure a monster's body and a fixed skill, and makes a tap select it and, unless
 * isHang() holds, attack it.
 */
#include "game/scene/livething/Robot.h"

#include "game/scene/ActionQueue.h"
#include "game/scene/livething/LivethingCtl.h"
#include "sys/PathDefine.h"

namespace game {

std::string Robot::getBodyPath(int resId) const {
    return sys::PathDefine::getMonsterPath(resId);
}

// Replaces whatever skill the caller chose.
void Robot::doAttack(AttackParam attack, bool force) {
    attack.skillId = kSkillId;
    Role::doAttack(std::move(attack), force);
}

void Robot::clickCallBack() {
    LivethingCtl::instance->setSelectTar(this);
    if (!ActionQueue::isHang()) ActionQueue::doAttackMonster(getObjId());
}

}  // namespace game
