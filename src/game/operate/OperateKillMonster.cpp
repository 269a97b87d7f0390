/*
 * Fights through nested operations. `OperateKillMonster` searches for an enemy whenever its own
 * slot is empty and runs `OperateAttackMonster` on it, which in turn runs one `OperateRushAttack`
 * after another until the target can no longer be attacked. Skills come from the rotation in
 * `FightCtrl`, except for a dash that may open the fight.
 */
#include "game/operate/OperateKillMonster.h"

#include "engine/base/Random.h"
#include "game/fight/FightCtrl.h"
#include "game/fight/SkillId.h"
#include "game/operate/OperateAttack.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "sys/Time.h"

namespace game {
namespace {

/// An enemy further than this many pixels is met with a dash, at most once in so many seconds.
constexpr float kDashDistance = 200;
constexpr double kDashInterval = 1;

/// The two dashes take turns.
int chooseDash(int lastSkill) {
    // A charge is followed by a sweep and a sweep by a charge; after any other skill a random draw
    // picks one.
    if (lastSkill == SkillId::CHARGE) return SkillId::SWEEP;
    if (lastSkill == SkillId::SWEEP) return SkillId::CHARGE;
    return engine::Random::instance->between(0, 1) == 0 ? SkillId::SWEEP : SkillId::CHARGE;
}

}  // namespace

bool OperateAttackMonster::start() {
    const LivethingObj* const target = findTarget();
    if (!target) return false;

    MainRole& role = *MainRole::instance;
    const double now = sys::Time::instance->getNowTime();
    const bool isFar = role.getPixelPos().distance(target->getPixelPos()) > kDashDistance;
    // For a target 250 pixels away, a dash chosen 0.5 seconds ago blocks another, and one from 1.5
    // seconds ago does not. The time is recorded when the dash is chosen, not when it is cast.
    if (isFar && now - role.getLastFastAtkTime() > kDashInterval) {
        _persetId = chooseDash(role.getNextSkillId());
        role.setLastFastAtkTime(now);
    }
    return true;
}

Progress OperateAttackMonster::update(float dt) {
    // Looked up anew on every update, so no pointer to a vanished figure is kept. It comes before
    // the slot is advanced, so losing the target ends the operation even in the middle of an
    // attack.
    if (!findTarget()) return Progress::Done;
    if (_curOperate) {
        _curOperate.update(dt);
    } else if (MainRole::instance->canDoAttack()) {
        castNextSkill();
    }
    return Progress::Running;
}

const LivethingObj* OperateAttackMonster::findTarget() const {
    const auto* const target = LivethingCtl::instance->getObj<LivethingObj>(_targetId);
    return target && target->canBeAttack() ? target : nullptr;
}

void OperateAttackMonster::castNextSkill() {
    MainRole& role = *MainRole::instance;
    // `std::exchange` hands out the opening skill once and sets it to 0, so every later cast
    // follows the rotation.
    role.setNextSkill(_persetId != 0 ? std::exchange(_persetId, 0) : FightCtrl::instance->getNextSkillId());
    const int skillId = role.getNextSkill();
    // While the skill cools down nothing starts and the slot stays empty, so a later update
    // chooses again.
    if (!FightCtrl::instance->inCooling(skillId)) _curOperate.run<OperateRushAttack>(skillId);
}

Progress OperateKillMonster::update(float dt) {
    // An enemy is fought to the end before the next search, which keeps the role from switching
    // targets in mid-fight.
    if (_curOperate) {
        _curOperate.update(dt);
        return Progress::Running;
    }
    MainRole::instance->searchEnemy(_target);
    const int enemy = MainRole::instance->getAttackTarId();
    // Id 0 means that the search left the role without a target, which is the only way this
    // operation ends by itself.
    if (enemy == 0) return Progress::Failed;
    _curOperate.run<OperateAttackMonster>(enemy);
    return Progress::Running;
}

}  // namespace game
