/*
 * Queues a walk and two strikes as steps, and leaves the final clean-up to quit(). The callback
 * handed to the walk kills the first monster of the list. quit() kills the others, clears the aim
 * point that plan() gave the role, and fires the event that tells the tutorial the fight is over.
 */
#include "game/operate/OperateKillShowMonster.h"

#include "game/fight/SkillId.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideEvent.h"
#include "game/operate/OperateAttack.h"
#include "game/operate/OperateFindWay.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

void kill(const FigureHandle& monster) {
    // Empty handles and monsters already dead or leaving are passed over, so quit() can go through
    // the whole list although the first may have died during the walk.
    if (monster && !monster->isLeaveScene() && !monster->isDead()) monster->doDie();
}

}  // namespace

bool OperateKillShowMonster::plan() {
    SceneCtl::instance->setLock(false);
    MainRole::instance->setKillSpMonPos(_tPos);
    insertToOperateSequence<OperateFindWayBlock>(_fPos, [this] {
        if (!_list.empty()) kill(_list.front());
    });
    insertToOperateSequence<OperateAttack>(SkillId::BASIC, 1);
    insertToOperateSequence<OperateAttack>(SkillId::SWEEP, 1);
    return true;
}

void OperateKillShowMonster::quit() {
    // When the client shuts down, the scene and the tutorial have ended before the action queue does.
    if (!SceneCtl::instance) return;
    for (const FigureHandle& monster : _list) kill(monster);
    if (MainRole::instance) MainRole::instance->setKillSpMonPos({});
    SceneCtl::instance->unLock();
    GuideCtrl::instance->clearWaitToKillMonList();
    sys::fire(GuideEvent::KILL_SP_MON_COM);
}

}  // namespace game
