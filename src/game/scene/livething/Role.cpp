/*
 * Runs a player figure: its looks, its states, its followers and its concealment. loop advances a
 * counter of its own, and the periodic jobs hang on that count, so they pause while the figure is
 * concealed. State changes go through changeState, which also wakes the pet and carries the copy
 * in _odSteed along. The server's wishes, such as sitting, are read from the record at intervals
 * and turned into states only if the present state permits it.
 */
#include "game/scene/livething/Role.h"

#include "game/conceal/ConcealCtrl.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Pet.h"
#include "game/scene/livething/state/StateAttack.h"
#include "game/scene/livething/state/StateDie.h"
#include "game/scene/livething/state/StateDouble.h"
#include "game/scene/livething/state/StateDoubleJump.h"
#include "game/scene/livething/state/StateDoubleMove.h"
#include "game/scene/livething/state/StateDoubleStand.h"
#include "game/scene/livething/state/StateGather.h"
#include "game/scene/livething/state/StateIdle.h"
#include "game/scene/livething/state/StateJumpDown.h"
#include "game/scene/livething/state/StateJumpFly.h"
#include "game/scene/livething/state/StateJumpUp.h"
#include "game/scene/livething/state/StateJumpUpTwo.h"
#include "game/scene/livething/state/StateMove.h"
#include "game/scene/livething/state/StateStand.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

using enum LtStateType;

// The periods of the upkeep's jobs, in frames. They are chosen apart, so that the jobs seldom share a frame.
constexpr int kSitPeriod = 37;
constexpr int kPetPeriod = 46;
constexpr int kAerobatPeriod = 56;
constexpr int kNextMovePeriod = 58;
constexpr int kChildPeriod = 59;
constexpr int kBodyPeriod = 63;
constexpr int kToyPeriod = 66;
constexpr int kBeautyPeriod = 77;
constexpr int kFaqiPeriod = 71;
constexpr int kBeautyRemovalPeriod = 81;
constexpr int kCompanionPeriod = 87;
constexpr int kDragonSoulPeriod = 501;
// The counter runs from 1 to this value and then starts at 1 again, so it never stands at 0.
constexpr int kLastCount = 100000;

constexpr int kDragonSoulRounds = 2;

}  // namespace

void Role::init() {
    LivethingObj::init();
    _looks = {.mountId = _vo->skin_steed,
              .chassisId = _vo->chassisId,
              .shadowId = _vo->shadowId,
              .weaponId = _vo->skin_weapon,
              .wingId = _vo->skin_wing,
              .dragonSoul = _vo->skin_dragon_soul};
    // The resId must be final before the path, and before the plate, whose height depends on it.
    // Subclasses that keep their own body return false here and leave the record's resId alone.
    updateResId(_vo->skin_fashion);
    setResPath(_vo->resId);
    createNameText();
    createBody();
    setDir(AnimDir::RIGHT_DOWN);
    // Puts the figure into its first state, dying or standing, and so comes after the body exists.
    updateHp();
    updateTitle();
    updateLooks();
}

void Role::initStateMachine() {
    addState<StateStand>(STAND);
    addState<StateMove>(MOVE);
    addState<StateRideMove>(RIDE_MOVE);
    addState<StateRideStand>(RIDE_STAND);
    addState<StateAttack>(ATTACK);
    addState<StateIdle>(IDLE);
    addState<StateGather>(GATHER, *this);
    addState<StateJumpUp>(JUMP_UP);
    addState<StateJumpUpTwo>(JUMP_UP2);
    addState<StateJumpDown>(JUMP_DOWN);
    addState<StateJumpFly>(JUMP_FLY);
    addState<StateDie>(DIE);
    addState<StateSit>(SIT);
    addState<StateDouble>(DOUBLE);
    addState<StateDoubleMove>(DOUBLE_MOVE);
    addState<StateDoubleStand>(DOUBLE_STAND);
    addState<StateDoubleJump>(DOUBLE_JUMP);
}

void Role::addTo(engine::Node& parent) {
    LivethingObj::addTo(parent);
    updateName();  // or the tower would show the real name until the next refresh
    updateConceal();
}

void Role::dispose() {
    // What hangs on the figure goes before the base gives the node back.
    _exAnimList.removeAllLooks();
    _odSteed.reset();
    removeFlag();
    LivethingObj::dispose();
}

void Role::loop(float dt, double ct) {
    LivethingObj::loop(dt, ct);
    // Tested after the base loop, since a callback in there may have ended the figure.
    if (isConceal() || isLeaveScene()) return;

    updateRiderVisibility();
    if (_hop) doMountJump(dt);
    _times = _times % kLastCount + 1;
    if (isDue(kBodyPeriod)) {
        // The body is rebuilt only if the fashion really changed the resId.
        if (updateResId(_vo->skin_fashion)) updateBody();
        refreshOtherSteed();
    }
    updateOtherSteed();
    // Requests made since the last frame are merged into one replay.
    if (std::exchange(_cacheStateAnim, false)) playMountAnim();
    runPeriodicJobs();
}

void Role::runPeriodicJobs() {
    if (isDue(kSitPeriod)) checkSit();
    if (!isUIShow()) updateFollowers();
    if (isDue(kNextMovePeriod)) checkNextMove();
    if (isDue(kDragonSoulPeriod)) playDragonSoul(kDragonSoulRounds);
}

// One kind at a time, which spreads the cost of a crowd's arrival over many frames.
void Role::updateFollowers() {
    SceneCtl& scene = *SceneCtl::instance;
    // An empty handle is the sign to add, so a follower that has ended is replaced on its kind's
    // next due frame.
    if (!isMainRole()) {
        if (isDue(kPetPeriod) && !pet) scene.addPet(*this);
        if (isDue(kAerobatPeriod) && !aerobat) scene.addAerobat(*this);
        if (isDue(kChildPeriod) && !myChild) scene.addChildSkin(*this);
        if (isDue(kToyPeriod) && !myToy) scene.addToy(*this);
        if (isDue(kFaqiPeriod) && !faqi) scene.addFaqi(*this);
    }
    // The player's beauty comes as soon as one is chosen; she hides while there is none.
    if (isMainRole() && isDue(kCompanionPeriod) && !companion) scene.addCompanion(*this);
    if (isDue(kBeautyPeriod) && !beauty) scene.addBeauty(*this);
    if (isDue(kBeautyRemovalPeriod) && beauty && _vo->escort_status == 0) {
        scene.removeBeauty(*this);
        // Emptied at once, so that a later due frame can add a new one.
        beauty.reset();
    }
}

void Role::changeState(LtStateType id, const StateParam& param) {
    // Anything but standing counts as setting off. Without a pet the cast yields null and nothing
    // is woken.
    if (auto* follower = dynamic_cast<Pet*>(pet.get()); follower && id != STAND) follower->doFollow();
    LivethingObj::changeState(id, param);
    // The state may have handed over to another at once, and the copy has then followed already.
    if (_odSteed && isIn(id) && _odSteed->getState(id)) _odSteed->changeState(id, param);
}

void Role::updateHp() {
    if (getHp() <= 0) {
        // The flag is set before doDie, so that the state change already finds the figure dead.
        _isDead = true;
        return doDie();
    }
    setHp(getHp());
    setDir(AnimDir::RIGHT_DOWN);
    doStand();
}

bool Role::canDoAttack() const {
    // isDoubleSteed covers both seats, so neither driver nor passenger may attack; a rider alone
    // on a two-seat mount may.
    return !isPlayingMount() && !isDoubleSteed() && LivethingObj::canDoAttack();
}

void Role::clickCallBack() {
    // Selection comes before the tests, so a friend can be selected too, though not attacked.
    LivethingCtl::instance->setSelectTar(this);
    if (!isEnemy()) return;
    if (MainRole::instance->isDoubleSteed()) return sys::fire(RoleStatusEvent::DoubleSteedBlocks);
    if (!ActionQueue::isHang()) ActionQueue::doAttackMonster(getObjId());
}

// Alone on a mount that seats two, and after getting off one until the next walk, a figure stands and walks in the
// states of two riders; it sits down from those as from any other stand or walk. Two riders stay in their seats.
bool Role::standsAlone() const {
    return isIn(DOUBLE_STAND, DOUBLE_MOVE) && !isDoubleSteed();
}

bool Role::canDoSit() const {
    // SIT itself is absent, so a repeated request does not restart the state. DOUBLE is here, and
    // SIT is in canDoDouble, which lets a figure change from one way of sitting to the other.
    return isIn(IDLE, STAND, MOVE, RIDE_STAND, RIDE_MOVE, DOUBLE) || standsAlone();
}

bool Role::canDoDouble() const {
    return isIn(IDLE, STAND, MOVE, RIDE_STAND, RIDE_MOVE, SIT) || standsAlone();
}

void Role::doSit() {
    if (!canDoSit()) return;
    playMountCom();
    changeState(SIT);
}

bool Role::doDouble() {
    if (!canDoDouble()) return false;
    playMountCom();
    changeState(DOUBLE);
    return true;
}

bool Role::updateSitState() {
    // Both halves of the id must be above zero; sitting as a pair then wins over sitting alone.
    // The result tells whether the record asks for sitting, not whether the state was entered.
    if (_vo->sit_id.high > 0 && _vo->sit_id.low > 0) {
        doDouble();
        return true;
    }
    if (_vo->sit != 1) return false;
    doSit();
    return true;
}

void Role::checkSit() {
    // The order carries meaning: a hidden figure is not made to sit, and updateSitState acts as
    // well as answers, so the standing animation is replayed only if no sitting was asked for.
    if (!isHide() && !updateSitState() && isStand() && !isDoubleSteed()) replay();
}

void Role::doGather(ObjId objId, std::optional<GatherParam::Custom> customObj) {
    if (!canDoGather()) return;
    // Set before the state is entered, which also clears the time left from an earlier gathering.
    setGatherObjId(objId);
    changeState(GATHER, GatherParam{objId, std::move(customObj)});
}

void Role::setGatherObjId(ObjId objId) {
    _gatherObjId = objId;
    _gatherTime.reset();
}

void Role::setGatherTime(double seconds) {
    if (seconds > 0) {
        _gatherTime = seconds;
        return;
    }
    // Zero or less means that gathering is over: the time is dropped, and a figure still in the
    // gathering state stands up.
    _gatherTime.reset();
    if (isGather()) doStand();
}

void Role::setConceal(bool concealed) {
    // Without this return, a repeated call to show would rebuild the looks each time.
    if (concealed == isConceal()) return;
    // The base changes the flag first, because playAnim does nothing while it is set and the looks
    // below are to be rebuilt on a figure that is no longer concealed.
    LivethingObj::setConceal(concealed);
    for (const FigureHandle* follower : {&pet, &aerobat, &myChild, &myToy, &faqi, &beauty}) {
        if (*follower) (*follower)->setConceal(concealed);
    }
    if (concealed) {
        _exAnimList.removeAllLooks();
    } else {
        updateLooks(true);
    }
}

void Role::updateConceal() {
    if (!isInScene()) return;
    // This is the level of the player at the screen, not of this figure: below the limit the whole
    // node is hidden, whatever ConcealCtrl says.
    const bool isNovice = MainRoleVo::instance->role_lev < GuideConcealLev;
    setVisible(!isNovice);
    setConceal(isNovice || ConcealCtrl::instance->isConcealRole());
}

std::optional<int> Role::checkInMaskArea() {
    const std::optional<int> opacity = LivethingObj::checkInMaskArea();
    // No value means there is no opacity to pass on, and the extra parts keep theirs.
    if (opacity) _exAnimList.setOpacity(*opacity);
    return opacity;
}

}  // namespace game
