// What a player figure wears in each kind of scene, and how its layers are played and placed.
#include "data/cfg/ModelHeightData.h"
#include "data/cfg/MountData.h"
#include "game/fight/FightCtrl.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Role.h"
#include "game/scene/map/MapCtl.h"
#include "sys/PathDefine.h"
#include "util/Sex.h"

namespace game {
namespace {

using enum LtStateType;

constexpr int kMaleBody = 101;
constexpr int kFemaleBody = 102;
constexpr int kFirstCarBody = 301;
constexpr int kSecondCarBody = 302;

/// In the tower, everyone else looks alike.
constexpr RoleLooks kTowerLooks{.mountId = 2001, .chassisId = 7001, .weaponId = 3001};

/// The jump in which the body somersaults, and holds nothing.
constexpr std::string_view kSomersault = "2";

bool wearsTowerLooks(const Role& role) {
    return !role.isMainRole() && MapCtl::instance->isMapType(SceneType::TOWER);
}

}  // namespace

// Chooses the body id and stores it in the record; the figure shows it only after updateBody() or
// the next animation. A car ignores fashion. The result is false only when the asked fashion is
// already worn: with 205 worn, 205 gives false, while 0 on a woman gives 102 and true, even if she
// had 102 before.
bool Role::updateResId(int fashionId) {
    if (wearsTowerLooks(*this)) fashionId = 0;
    if (isCar()) {
        _vo->resId = _vo->battle_status == BattleStatus::FIRST_CAR ? kFirstCarBody : kSecondCarBody;
    } else if (fashionId != 0) {
        if (fashionId == _vo->resId) return false;
        _vo->resId = fashionId;
    } else {
        _vo->resId = _vo->role_sex == WOMAN ? kFemaleBody : kMaleBody;
    }
    return true;
}

std::string Role::getBodyPath(int resId) const {
    return sys::PathDefine::getRoleBodyPath(resId);
}

void Role::setResPath(int resId) {
    // The path is built again only when the id differs from the last one.
    if (std::exchange(_resPathId, resId) != resId) _resPath = getBodyPath(resId);
}

void Role::updateBody() {
    if (isHide()) return;
    setResPath(_vo->resId);
    // An attack is not cut short; the new path is already set for the animation that follows it.
    if (!isAttack()) replay();
}

// The tower outranks a war scene, which outranks a car. playStateAnim() must pass true here, since
// replay() leads back to it and the two would otherwise call each other without end.
void Role::updateLooks(bool noReplay) {
    if (wearsTowerLooks(*this)) {
        updateLooksTower();
    } else if (MapCtl::instance->inWarScene()) {
        updateLooksWar();
    } else if (isCar()) {
        updateLooksCar();
    } else {
        updateLooksNormal();
    }
    if (!noReplay && !isAttack()) replay();
}

void Role::updateLooksTower() {
    _looks = kTowerLooks;
    if (isRobot()) _looks.weaponId = 0;
    updateName();
}

// Only mount, chassis and wing are changed; the other looks stay as they were last set.
void Role::updateLooksWar() {
    _looks.mountId = 0;
    _looks.chassisId = 0;
    if (hasGuildFlag()) {
        wearBattleWing();
    } else {
        _looks.wingId = 0;
    }
    if (isMainRole() && (isOnMount() || isOnChassis())) FightCtrl::instance->rideHorse(RideMode::DISMOUNT);
    updateName();
}

void Role::updateLooksCar() {
    _looks = {};
    updateName();
}

void Role::updateLooksNormal() {
    // The mount's row decides the chassis and overwrites the one in the record. Without a row the
    // record's own chassis stays.
    if (const config::MountRow* mount = config::MountData.mount.find(_vo->skin_steed)) _vo->chassisId = mount->cid;
    _looks = {.mountId = _vo->skin_steed,
              .chassisId = _vo->chassisId,
              .shadowId = _vo->shadowId,
              .weaponId = _vo->skin_weapon,
              .wingId = _vo->skin_wing,
              .dragonSoul = _vo->skin_dragon_soul};
    // A guild flag comes before a wing lent by a task. If the battle status has no wing, the
    // figure's own one remains.
    if (hasGuildFlag()) {
        wearBattleWing();
    } else if (const std::optional<int> lent = getTaskExAnim().wing) {
        _looks.wingId = *lent;
    }
    updateName();
    if (_odSteed) _odSteed->updateLooksNormal();
}

void Role::wearBattleWing() {
    if (const int wing = BattleStatus::getBattleWing(_vo->battle_status); wing > 0) _looks.wingId = wing;
}

void Role::replay() {
    playStateAnim({.suffix = _recorded.suffix, .stateId = _recorded.stateId});
}

// Plays one state on the second rider's copy, the layers and the body, then places them all. The
// looks and the body path are refreshed first, so a change in the record shows with the next
// animation.
void Role::playStateAnim(StateAnim request) {
    // Recorded before anything can replace or refuse the request, so that replay() can still show
    // it later. The hop itself asks for noRecord, and so the figure returns afterwards to what it
    // was doing.
    if (!request.noRecord) _recorded = {request.stateId, request.suffix};
    // Whatever is asked during a hop, the figure keeps jumping.
    if (_hop) {
        request.stateId = JUMP_UP;
        request.suffix = _hop->getSuffix();
    }
    if (isEnter() || isLeave() || isLeaveScene()) return;

    updateLooks(true);
    setResPath(_vo->resId);
    const LtStateType asked = request.stateId.value_or(getCurStateID());
    const Pose pose{ridingState(asked), request.suffix};
    // The layers start and stop with the body, or a weapon would go on swinging in a hand that has come to rest.
    const AnimOptions withBody{.isLoop = !request.callback && !LTStateNoLoop(*pose.stateId), .force = request.force};

    // The copy gets the state as asked, not the pose, because it works out its own riding state:
    // MOVE may be RIDE_MOVE for one figure and DOUBLE_MOVE for another.
    if (_odSteed) _odSteed->playStateAnim({.suffix = pose.suffix, .stateId = asked, .force = request.force});
    playWingAndWeapon(pose, withBody);
    playExAnim(AnimType::SHADOW, hasMountUnder() ? 0 : _looks.shadowId, pose, withBody);
    _cacheStateAnim = true;

    // The body comes last: a concealed figure runs the callback at once, and that may ask for another animation.
    request.stateId = pose.stateId;
    request.frames.reset();
    LivethingObj::playStateAnim(std::move(request));
    layout();
}

void Role::playWingAndWeapon(const Pose& pose, const AnimOptions& options) {
    // An id of 0 makes playExAnim() hide the layer, so a bare figure loses weapon and wing while
    // _looks keeps both for the next pose.
    const bool isBare = (isJump() && pose.suffix == kSomersault) || isPlayingMount() || isDead() || isSit();
    const bool showsWing = !isBare && !isAttack() && !isDoubleSteed();
    playExAnim(AnimType::WEAPON, isBare ? 0 : _looks.weaponId, pose, options);
    playExAnim(AnimType::WING, showsWing ? _looks.wingId : 0, pose, options);
    updateLooksZOrder();
}

void Role::playExAnim(AnimType type, int id, const Pose& pose, AnimOptions options) {
    if (id == 0 || isConceal()) return _exAnimList.hide(type);

    AnimContainer& layer = _exAnimList.addExAnim(type);
    const std::string_view action = LTStateTypeName(pose.stateId.value_or(getCurStateID()));
    // A state without a name leaves the layer with the animation it had.
    if (action.empty()) return;
    const int fallback = LivethingCtl::isPet(getType()) ? AnimPetDefaultKey : AnimDefaultKey(type);
    options.roleCache = isMainRoleAnim();
    layer.setFlippedX(util::facesLeft(getDir()));
    layer.playAnim({id, action, pose.suffix, DirName(getDir()), fallback}, std::move(options));
}

// Each round ends by calling this again with one less: 2 plays, 1 plays, 0 only removes the layer.
// A concealed figure plays nothing, so the callback is not reached and the chain ends there.
void Role::playDragonSoul(int times) {
    _exAnimList.removeExAnim(AnimType::DRAGONSOUL);
    if (times == 0 || _looks.dragonSoul == 0) return;
    playExAnim(AnimType::DRAGONSOUL, _looks.dragonSoul, {isOnMount() ? RIDE_STAND : STAND},
               {.isLoop = false, .callback = [this, times] { playDragonSoul(times - 1); }});
    // The layer has just been made anew and has no position yet.
    layout();
}

void Role::setDir(AnimDir facing) {
    LivethingObj::setDir(facing);
    updateLooksZOrder();
    if (_odSteed) _odSteed->setDir(getDir());
}

void Role::updateLooksZOrder() {
    // Seen from behind, or in JUMP_FLY, the wing takes its other depth. This depends on both
    // facing and state, so setDir() and each new animation call it.
    const bool showsBack = util::facesUp(getDir()) || isIn(JUMP_FLY);
    _exAnimList.setZOrder(AnimType::WING, showsBack ? LTModelIdx::WING_UP_IDX : LTModelIdx::WING_DOWN_IDX);
}

// Places body, layers and labels from one sum: an offset of (0, 50) and a seat of (0, 80) put the
// body at (0, 130), and a wing height of 10 puts the wing at 140. A hidden figure is skipped and
// must be laid out when it is shown again.
Vec2 Role::layout() {
    if (isHide()) return {_offX, _offY};

    const Vec2 seat = seatOffset();
    const Vec2 body = Vec2{_offX, _offY} + seat;
    const int wingHeight = config::ModelHeightData.heightOf(_looks.wingId, getCurAnimName());
    _bodyAnim.getLayer().setPosition(body);
    _exAnimList.setPosition(AnimType::WING, body + Vec2{0, wingHeight});
    _exAnimList.setPosition(AnimType::WEAPON, body);
    _exAnimList.setPosition(AnimType::DRAGONSOUL, body);
    return {body.x, stackLabels(body, seat.x)};
}

}  // namespace game
