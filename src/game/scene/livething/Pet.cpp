/*
 * Steers a pet by timed decisions, with movement in between. Each loop first settles whether the
 * pet is shown, then runs the player figure's upkeep, then updateAi. When the wait kept in
 * _following has run out, decide picks a status and often sets the next wait; until then updateAi
 * only carries the pet along its path. The owner's record supplies the looks, and the owner's
 * change of state can cut a rest or a stroll short through doFollow.
 */
#include "game/scene/livething/Pet.h"

#include "data/cfg/SkillData.h"
#include "engine/base/Random.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/fight/FightCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/state/StateAttack.h"
#include "game/scene/livething/state/StateIdle.h"
#include "game/scene/livething/state/StateMove.h"
#include "game/scene/livething/state/StateStand.h"
#include "game/scene/map/MapCtl.h"
#include "sys/PathDefine.h"

namespace game {
namespace {

using enum LtStateType;

constexpr Vec2 kFollowOffset{150, 20};
constexpr float kFightingDistance = 300;   // from its follow point
constexpr double kPauseAfterAttack = 0.5;  // seconds, on top of the cooldown
constexpr int kPatience = 5;               // standing decisions before it wanders
constexpr float kWanderSpeed = 250;        // pixels a second

int eitherWay(int least, int most) {
    // The size is never below `least`, so the result keeps clear of zero on both sides.
    const int distance = engine::Random::instance->between(least, most);
    return engine::Random::instance->between(0, 100) > 50 ? -distance : distance;
}

}  // namespace

Pet::Pet(const std::shared_ptr<PetVo>& vo) : Role(LivethingType::PET, vo), _following(vo->roleId, kFollowOffset) {
    _recorded.stateId = STAND;
}

void Pet::initStateMachine() {
    addState<StateStand>(STAND);
    addState<StateMove>(MOVE);
    addState<StateAttack>(ATTACK);
    addState<StateIdle>(IDLE);
}

std::string Pet::getBodyPath(int resId) const {
    return sys::PathDefine::getPetPath(resId);
}

void Pet::updateLooksNormal() {
    const Role* owner = _following.getOwner();
    if (!owner) return;
    const ObjVo& looks = owner->getVo();
    // An owner without a pet skin leaves the last resId in place; checkNeedHide hides the pet in
    // that case.
    if (looks.skin_pet != 0) _vo->resId = looks.skin_pet;
    setResPath(_vo->resId);
    _looks.weaponId = _vo->skin_weapon = looks.skin_pet_weapon;
    _looks.wingId = _vo->skin_wing = looks.skin_pet_wing;
}

void Pet::updateLooksWar() {
    // Only the player's own pet is dressed here; for others the whole node is hidden and their
    // looks stay as they were.
    if (isMainRoleAnim()) updateLooksNormal();
    setVisible(isMainRoleAnim());
}

void Pet::updateLooksZOrder() {
    Role::updateLooksZOrder();
    _exAnimList.setZOrder(AnimType::WEAPON,
                          util::facesUp(getDir()) ? LTModelIdx::WEAPON_DOWN_IDX : LTModelIdx::WEAPON_IDX);
}

void Pet::setConceal(bool isConceal) {
    if (!isInScene()) return;
    Role::setConceal(isConceal);
    // Hides only the body's layer. The visibility of the whole node belongs to the hide test in
    // loop, so the two do not overwrite each other.
    _bodyAnim.getLayer().setVisible(!isConceal);
    setNameVis(!isConceal);
}

void Pet::updateConceal() {
    if (const Role* owner = _following.getOwner()) setConceal(owner->isConceal());
}

bool Pet::checkNeedHide() const {
    if (ConcealCtrl::instance->isWorningFrame()) return true;
    if (const Role* owner = _following.getOwner(); owner && (owner->isCar() || owner->getVo().skin_pet == 0))
        return true;
    // The order matters: the tests above also hide the player's own pet, those below only the pets
    // of others.
    if (isMainRoleAnim()) return false;
    return MapCtl::instance->inWarScene() || MapCtl::instance->isMapType(SceneType::TOWER) || Following::isCrowded();
}

void Pet::loop(float dt, double ct) {
    if (SceneCtl::instance->getSceneId() == 0) return;
    if (_runTimes % Following::kHideTestPeriod == 0) {
        setVisible(!checkNeedHide());
        // Returning here skips the base loop, which advances _runTimes. A hidden pet therefore
        // stays on a due count and is tested again every frame until it may show.
        if (isHide()) return;
    }
    Role::loop(dt, ct);
    updateAi(dt, ct);
}

void Pet::doFollow() {
    // A pet that is following, or has not yet used up its patience, keeps its present wait.
    if (_status != Status::Wandering && _standTimes <= kPatience) return;
    _status = Status::Standing;
    _standTimes = 0;
    _following.waitUntil(0);
}

void Pet::updateAi(float dt, double ct) {
    const Role* owner = _following.getOwner();
    if (!owner || owner->isDead()) return;
    if (isAttack()) return _following.waitUntil(0);

    if (_following.isDue(ct)) decide(*owner, ct);
    if (_status == Status::Following) _following.advance(*this, dt);
    // Steps from the node's exact position. getPixelPos is floored, and starting from it would
    // lose the fraction of every step: 10 plus 2.6 would go on from 12.
    if (_status == Status::Wandering) setPixelPos(getLayer().getPosition() + _wanderStep);
}

void Pet::decide(const Role& owner, double ct) {
    const Following::Gap gap = _following.aim(*this, owner, ct);
    // The branches are in order of priority. A lost pet is brought back before anything else, and
    // an attack comes before resting or strolling.
    if (gap == Following::Gap::Lost) {
        _standTimes = 0;
        _following.catchUp(*this, owner);
        setDir(owner.getDir());
        show(Status::Standing);
    } else if (isMainRoleAnim() && _following.getManhattanDistance() < kFightingDistance && owner.inFight() &&
               canDoAttackTar()) {
        // The cooldown is in milliseconds: a cd of 3000 sets the wait to ct + 3.5.
        _following.waitUntil(ct + config::SkillData.skill.at(kSkillId).cd / 1000.0 + kPauseAfterAttack);
        doAttackTar();
        _standTimes = 0;
        show(Status::Attacking);
    } else if (_status == Status::Wandering) {
        // _standTimes stays above kPatience, so after this rest the pet strolls again, even if it
        // is now far enough away to walk back. doFollow or one of the two branches above ends
        // that.
        _following.waitUntil(ct + engine::Random::instance->between(2, 5));
        show(Status::Standing);
    } else if (_standTimes > kPatience) {
        wander(owner, ct);
    } else if (gap == Following::Gap::Walk) {
        _standTimes = 0;
        faceAlong(_following.getSpeedVec());
        show(Status::Following);
    } else {
        // The sixth such decision in a row makes the count 6, and the next one wanders.
        ++_standTimes;
        setDir(owner.getDir());
        show(Status::Standing);
    }
}

void Pet::wander(const Role& owner, double ct) {
    const int across = eitherWay(100, 250);
    const int up = eitherWay(100, 200);
    const Vec2 way = owner.getPixelPos() + Vec2{across, up} - getPixelPos();
    // The wait equals the walking time, so the next decision falls due on arrival: 500 pixels take
    // 2 seconds.
    _following.waitUntil(ct + way.length() / kWanderSpeed);
    _wanderStep = way.normalized() * (kWanderSpeed * static_cast<float>(framesToSeconds(1)));
    faceAlong(way);
    show(Status::Wandering);
}

void Pet::show(Status status) {
    _status = status;
    playStateAnim({.stateId = status == Status::Following || status == Status::Wandering ? MOVE : STAND});
}

bool Pet::canDoAttackTar() const {
    const LivethingObj* target = MainRole::instance->getAttackTarget();
    return !isHide() && target && target->canBeAttack() && !FightCtrl::instance->inCooling(kSkillId);
}

void Pet::doAttackTar() {
    // Must follow a successful canDoAttackTar, as the target is not tested for null here. Reach is
    // measured from the player, not from the pet, and atk_dis is turned from cells into pixels.
    LivethingObj* const target = MainRole::instance->getAttackTarget();
    const auto reach = static_cast<float>(config::SkillData.skill.at(kSkillId).atk_dis * config::kGridSize);
    if (target->getPixelPos().distance(MainRole::instance->getPixelPos()) > reach) return;
    FightCtrl::instance->usePetSkill(kSkillId, std::vector{target}, target->getPixelPos());
}

}  // namespace game
