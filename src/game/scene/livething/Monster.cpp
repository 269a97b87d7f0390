/*
 * Builds a monster from its configuration row and keeps its HP bar and shield effect in line with
 * the record. Creation copies the look and name into the record, then makes the body, turns it and
 * lets it stand. Later, hit points arrive through updateHp, which either refreshes the bar or
 * starts the death, while selection decides through checkHpBar whether a bar exists at all. Both
 * attachments are given back in dispose before the base class cleans up.
 */
#include "game/scene/livething/Monster.h"

#include "game/conceal/ConcealCtrl.h"
#include "game/effect/EffectCtl.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/HpBar.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/state/StateAttack.h"
#include "game/scene/livething/state/StateDie.h"
#include "game/scene/livething/state/StateFloat.h"
#include "game/scene/livething/state/StateIdle.h"
#include "game/scene/livething/state/StateInjured.h"
#include "game/scene/livething/state/StateMove.h"
#include "game/scene/livething/state/StateStand.h"
#include "sys/PathDefine.h"
#include "sys/PoolManager.h"

namespace game {
namespace {

constexpr int kShieldEffect = 1100;

}  // namespace

Monster::Monster(LivethingType type, ObjVoPtr vo)
    : LivethingObj(type, std::move(vo)), _row(config::MonData.monster.at(_vo->base_id)) {}

void Monster::init() {
    LivethingObj::init();
    _vo->resId = _row.cid;
    _vo->name = _row.name;
    _resPath = sys::PathDefine::getMonsterPath(_row.cid);
    createBody();
    // Calls the base method directly, because the override ignores towers and they would never get
    // the direction from their row.
    LivethingObj::setDir(static_cast<AnimDir>(_row.dir));
    doStand();
    updateConceal();
    if (isDoubleMon()) addHpBar();
}

void Monster::initStateMachine() {
    addState<StateStand>(LtStateType::STAND);
    addState<StateMove>(LtStateType::MOVE);
    addState<StateInjured>(LtStateType::INJURED);
    addState<StateFloat>(LtStateType::FLOAT);
    addState<StateIdle>(LtStateType::IDLE);
    addState<StateDie>(LtStateType::DIE);
    addState<StateAttack>(LtStateType::ATTACK);
}

void Monster::dispose() {
    removeHpBar();
    cleanBossDun();
    LivethingObj::dispose();
}

void Monster::setDir(AnimDir facing) {
    if (!isXGTower()) LivethingObj::setDir(facing);
}

bool Monster::isXGTower() const {
    return _row.stype == ObjeSmallType::XG_TOWER || _row.stype == ObjeSmallType::XG_MAIN_TOWER;
}

void Monster::clickCallBack() {
    if (isDead()) return;
    // While the player rides a double steed, the tap only fires this event and selects nothing.
    if (MainRole::instance && MainRole::instance->isDoubleSteed()) return sys::fire(RoleStatusEvent::DoubleSteedBlocks);
    LivethingCtl::instance->setSelectTar(this);
    // Automatic battle chooses its own actions, so during it a tap changes the target without
    // ordering an attack.
    if (!ActionQueue::isHang()) ActionQueue::doAttackMonster(getObjId());
}

void Monster::setSelected(bool isSelected) {
    // A dead monster's bar is left alone, but the base class still has to learn of the selection.
    if (!isDead()) checkHpBar(isSelected);
    LivethingObj::setSelected(isSelected);
}

void Monster::updateConceal() {
    setConceal(ConcealCtrl::instance->isConcealMonster());
}

// Hit points

void Monster::setHp(int64_t hp) {
    LivethingObj::setHp(hp);
    updateHpBar();
}

void Monster::updateHp() {
    if (getHp() > 0) {
        setHp(getHp());
        doStand();
    } else {
        // Set before doDie, so that guards asked during the death already refuse other actions.
        _isDead = true;
        doDie();
    }
}

void Monster::checkHpBar(bool isSelected) {
    // A double monster keeps its bar whether selected or not, and another boss gets none here. For
    // the rest the bar follows the selection.
    if (isDoubleMon()) return updateHpBar();
    if (isSelected && !isBoss()) return addHpBar();
    removeHpBar();
}

void Monster::addHpBar() {
    if (!_hpBar) {
        _hpBar = _layer->addChild(sys::PoolManager::instance->hpBarPool.create(), LTModelIdx::HP_BAR_IDX);
        _hpBar->setPositionY(static_cast<float>(_row.height));
        getHpBar()->updateType();
    }
    // An existing bar is reused, and in both cases its value snaps into place.
    updateHpBar(true);
}

void Monster::removeHpBar() {
    sys::PoolManager::instance->hpBarPool.free(_hpBar);
}

void Monster::updateHpBar(bool snap) {
    if (HpBar* bar = getHpBar()) bar->updateVal(_vo->hp, _vo->hp_max, snap);
}

HpBar* Monster::getHpBar() const {
    return _hpBar ? &engine::checkedCast<HpBar>(*_hpBar) : nullptr;
}

// A boss's shield

void Monster::updateDun(int64_t absorb) {
    // Shows the shield by comparing reports. For 500, 300, 0 the first creates the effect, the
    // second plays a shield hit because the value differs from 500, and the last removes the
    // effect. With no earlier report, value_or compares absorb with itself, so no hit is shown.
    if (!_bossDunEff && absorb > 0) {
        _bossDunEff = EffectCtl::playNormalEff(kShieldEffect, {.obj = this});
    } else if (_bossDunEff && absorb == 0) {
        cleanBossDun();
    } else if (_bossAbsorb.value_or(absorb) != absorb) {
        BloodCtrl::playBlood(
            *this, {.kind = BloodKind::SHIELD, .value = 1, .hitType = 1, .leftward = util::facesLeft(getDir())});
    }
    _bossAbsorb = absorb;
}

}  // namespace game
