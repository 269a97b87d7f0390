// A figure's entry points, their guards, and the queue of walk steps.
#include "engine/base/Log.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/EffectCtl.h"
#include "game/fight/FightCtrl.h"
#include "game/fight/blood/BloodCtrl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Globals.h"

namespace game {

using enum LtStateType;

// Guards

bool LivethingObj::isStand() const {
    return isIn(STAND, RIDE_STAND, DOUBLE_STAND);
}

// The mounted and the paired variants count as moving too, so callers need not know whether the
// figure rides.
bool LivethingObj::isMove() const {
    return isIn(MOVE, RIDE_MOVE, DOUBLE_MOVE);
}

bool LivethingObj::isJump() const {
    return isIn(JUMP_UP, JUMP_UP2, JUMP_FLY, JUMP_DOWN);
}

bool LivethingObj::canDoStand() const {
    return !_isDead && !isIn(ENTER, LEAVE);
}

bool LivethingObj::canDoMove() const {
    return !_isDead && !isJump() && !isIn(ATTACK, ENTER, LEAVE);
}

bool LivethingObj::canDoAttack() const {
    // This guard lists the states that permit the action, where the two above list those that
    // forbid it. A newly added state therefore blocks attacks until it is named here, but lets the
    // figure stand and move at once.
    return !_isDead && (isIn(IDLE) || isStand() || isMove());
}

bool LivethingObj::canDoFloat() const {
    // The player's own figure has the type MAIN_ROLE, so the test against ROLE does not cover it.
    return !_isDead && getType() != LivethingType::ROLE && !isMainRole();
}

bool LivethingObj::canDoJump() const {
    // JUMP_UP is absent from the list because doJump reads a plain jump during the ascent as a
    // request for the second one.
    return !_isDead && !isCar() && !isIn(ATTACK, JUMP_UP2, JUMP_DOWN, JUMP_FLY, DOUBLE_JUMP, ENTER, LEAVE);
}

// Entry points

void LivethingObj::changeState(LtStateType id, const StateParam& param) {
    // The entry points below come through this virtual method instead of calling the state
    // machine, so an override such as MainRole's sees their changes.
    _stateMachine.changeState(id, param);
}

void LivethingObj::doStand(bool force) {
    if (!force && !canDoStand()) return;
    if (isDoubleSteed() && isOnChassis()) _vo->status_steed = SteedStatus::MOUNT;
    changeState(ridesDouble() ? DOUBLE_STAND : STAND);
}

bool LivethingObj::doIdle() {
    if (_isDead) return false;
    changeState(IDLE);
    return true;
}

void LivethingObj::doMove(MoveParam move) {
    if (!canDoMove()) return;
    // A walk without speed would never reach its target, so it ends here and the current state
    // stays.
    if (getSpeed(move.forceSpeed) <= 0) return engine::logWarning("the figure {} cannot walk at speed 0", getRid());
    changeState(ridesDouble() ? DOUBLE_MOVE : MOVE, std::move(move));
    layout();
}

void LivethingObj::doAttack(AttackParam attack, bool force) {
    if (!force && !canDoAttack()) return;
    autoSetMountState();
    // Steps still queued would otherwise resume after the attack. The guard comes first, so a
    // refused attack leaves the queue as it was.
    _movePath.clear();
    changeState(ATTACK, std::move(attack));
}

// The answer depends on who is hit. The player's own figure shows the loss and keeps its state; a
// monster hit with needMove enters INJURED and shows nothing here; other monsters and roles show a
// number only when the player dealt the blow. A missing attacker counts as somebody else.
void LivethingObj::doInjured(const InjuredParam& hit) {
    constexpr int kLossStepFrames = 5;
    if (!canDoInjured()) return;

    if (isMainRole()) {
        if (hit.hitHp <= 0) return;
        return BloodCtrl::playBlood(*this, {.kind = BloodKind::LOSS,
                                            .value = hit.hitHp,
                                            .hitType = hit.hitType,
                                            .stepFrames = kLossStepFrames,
                                            .leftward = util::facesLeft(getDir())});
    }

    const bool isMonster = getType() == LivethingType::MONSTER || getType() == LivethingType::SHOW_MONSTER;
    if (isMonster && hit.needMove) return changeState(INJURED, hit);

    const bool isByPlayer = hit.attacker && hit.attacker->isMainRole();
    if (!isByPlayer || !(isMonster || getType() == LivethingType::ROLE)) return;
    BloodCtrl::instance->playBloodBySkill(hit.skillId, *this, *hit.attacker, hit.hitHp, hit.hitType);
    if (isMonster && !ConcealCtrl::instance->isConcealEffByObj(getType(), isConceal())) {
        EffectCtl::instance->playEffBySkill(hit.skillId, *this);
    }
}

void LivethingObj::doFolat(const InjuredParam& hit) {
    if (canDoFloat()) changeState(FLOAT, hit);
}

void LivethingObj::doDie(const DieParam& death) {
    changeState(DIE, death);
    // The store's reviewers play without a server that counts their kills.
    if (globals.IS_EXAMINE && getType() == LivethingType::MONSTER && MapCtl::instance->isMapType(SceneType::NORMAL)) {
        sys::fire(SceneEvent::EXAMINE_TASK_STEP);
    }
}

void LivethingObj::doJump(Vec2 target, JumpAction action, std::optional<AnimDir> dir, bool isFlyShoes) {
    if (!isFlyShoes && !canDoJump()) return;
    playMountCom(true);

    // During the ascent of a plain jump, another plain request becomes the second jump. If the
    // ascent belongs to another kind of jump, the request is dropped, because that jump already
    // has its own course. This branch returns before _jumpAction is written, so the first jump's
    // kind is kept.
    if (action == JumpAction::Plain && isIn(JUMP_UP)) {
        if (_jumpAction == JumpAction::Plain) doJumpUpTwo({.target = target, .dir = dir});
        return;
    }

    JumpParam jump{.target = target,
                   .dir = dir,
                   .isFlyShoes = isFlyShoes && action != JumpAction::AlongList,
                   .toFly = action == JumpAction::ToFly,
                   .multi = action == JumpAction::MultiHop || action == JumpAction::AlongList};
    if (action == JumpAction::AlongList) jump.multiList = MapCtl::instance->getMultiJumpList(target);
    if (action != JumpAction::Plain) autoSetMountState();
    _jumpAction = action;
    doJumpUp(jump);
}

void LivethingObj::doJumpUp(const JumpParam& jump) {
    if (!ridesDouble()) return changeState(JUMP_UP, jump);
    changeState(DOUBLE_JUMP, jump);

    // The steering figure takes its partner along with the same parameters. In the partner's own
    // call isMainDoubleSteed is false, so the recursion ends after one level.
    LivethingObj* partner = isMainDoubleSteed() ? getDoublePartner() : nullptr;
    // Two records that both claim to steer would hand the jump back and forth for ever.
    if (partner && !partner->isMainDoubleSteed()) partner->doJumpUp(jump);
}

bool LivethingObj::doJumpFly(const JumpParam& jump) {
    if (!canDoJump()) return false;
    changeState(JUMP_FLY, jump);
    return true;
}

bool LivethingObj::doJumpDown(const JumpParam& jump) {
    // A descent can only follow the flight, so a late or repeated call returns false and changes
    // nothing.
    if (!isIn(JUMP_FLY)) return false;
    changeState(JUMP_DOWN, jump);
    return true;
}

void LivethingObj::autoSetMountState() {
    if (!isOnMount() || ridesDouble()) return;
    // The player's own change goes through FightCtrl, while for other figures writing the status
    // into their record is enough.
    if (isMainRole()) return FightCtrl::instance->rideHorse(RideMode::MOUNT_TO_CHASSIS, true);
    _vo->status_steed = SteedStatus::CHASSIS;
}

// The walk queue

bool LivethingObj::checkNextMove() {
    // Only a walk waits for the landing; a queued jump may start in mid-air. With the queue WALK,
    // JUMP and the figure airborne, nothing is taken, since the order of the steps is kept.
    if (_movePath.empty() || (_movePath.front().mType == MoveType::WALK && isJump())) return false;
    // The step is copied and removed before it runs, as pop_front destroys the front element. True
    // means that a step was taken off the queue; the guards in doMove and doJump may still turn it
    // down.
    const MoveStep step = _movePath.front();
    _movePath.pop_front();
    doMoveAct(step);
    return true;
}

void LivethingObj::doMoveAct(const MoveStep& step) {
    switch (step.mType) {
        case MoveType::WALK:
            return doMove({.target = step.gpos, .autoStop = step.autoStop, .forceSpeed = step.forceSpeed});
        case MoveType::JUMP:
        case MoveType::SECOND_JUMP: return doJump(step.gpos, JumpAction::MultiHop);
        case MoveType::JUMP_TO_FLY: return doJump(step.gpos, JumpAction::ToFly);
    }
}

}  // namespace game
