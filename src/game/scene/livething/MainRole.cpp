/*
 * Adds to a role what holds just for the player's own figure: gates on its actions, messages to
 * the server, and events for the rest of the client. State changes pass through changeState, which
 * forgets the skill in progress and announces each new state. The flag _isEnterScene ties the
 * parts together: doLeave and dispose clear it, and while it is false the figure cannot walk and
 * changes of its hit points are stored without being announced. Checks that run repeatedly compare
 * with the last result and act only on a change.
 */
#include "game/scene/livething/MainRole.h"

#include "data/cfg/MiscData.h"
#include "data/cfg/ShadowData.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_130.h"
#include "game/GameEvent.h"
#include "game/TaskOperations.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/fight/FightCtrl.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/BagCount.h"
#include "game/scene/RockerState.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/role/AfterimageTrail.h"
#include "game/scene/livething/state/StateEnter.h"
#include "game/scene/livething/state/StateLeave.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "sys/AudioManager.h"
#include "sys/Globals.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using enum LtStateType;

constexpr int kHpAttrKey = 3;
constexpr int kFirstCarSkill = 20000;
constexpr int kSecondCarSkill = 20001;

// `cstatus`
constexpr int kFighting = 1;
constexpr int kFightingPlayer = 2;

/// A jump or a dash may carry the figure past the map's edge, where the wire has no numbers.
proto::Step toStep(Vec2 pos) {
    // Converting a negative or too large float to an unsigned integer is undefined, so both ends
    // are clamped first. The limit is a power of two, which a float holds exactly and 32 bits can
    // carry. For example, (-12.5, 300.7) becomes (0, 300).
    static constexpr float kFarthest = 1 << 30;
    const auto whole = [](float pixels) { return static_cast<uint32_t>(pixels > 0 ? std::min(pixels, kFarthest) : 0); };
    return {whole(pos.x), whole(pos.y)};
}

}  // namespace

MainRole::MainRole(ObjVoPtr vo)
    : Role(LivethingType::MAIN_ROLE, std::move(vo)), _trail(std::make_unique<AfterimageTrail>()) {}

// Defined here because the header only declares AfterimageTrail, and unique_ptr needs the complete
// type to delete it.
MainRole::~MainRole() = default;

void MainRole::initStateMachine() {
    Role::initStateMachine();
    addState<StateEnter>(ENTER, *this);
    addState<StateLeave>(LEAVE, *this);
}

void MainRole::dispose() {
    _isEnterScene = false;
    _isMaskInBoss = false;
    _trail->clear();
    Role::dispose();
    // Released last, so that whatever Role::dispose runs can still find the instance.
    releaseInstance();
}

void MainRole::loop(float dt, double ct) {
    // Runs before the role's own loop, so the trail sees the figure as the previous frame left it.
    _trail->update(dt, *this, LivethingCtl::instance->getLayer());
    Role::loop(dt, ct);
}

void MainRole::changeState(LtStateType id, const StateParam& param) {
    // Leaving the attack for any other state allows the same skill to be started again, as
    // doAttack refuses the one recorded here.
    if (id != ATTACK) _curPlaySkill = 0;
    // At the top of a leave the role waits for the server, which takes no dead role anywhere.
    if (id == DIE && !_isEnterScene && !isIn(ENTER, LEAVE) && getOffY() >= kTransitHeight - kTransitStep) {
        // This undoes the leave before the state changes, so the figure dies on the ground and not
        // at the height of its ascent. The flag has to return to true, or the role could not walk
        // after a revival, and the scene is unlocked because no change of map will follow.
        setOffY(0);
        _isEnterScene = true;
        SceneCtl::instance->unLock();
    }
    Role::changeState(id, param);
    // The exchange stores the new state and yields the old one, so a repeat is silent: STAND,
    // STAND, MOVE announces two states. NONE is neither announced nor remembered, so STAND, NONE,
    // STAND announces one.
    if (id != NONE && std::exchange(_cutStateType, id) != id) sys::fire(RoleStatusEvent::RoleStatusChange, id);
}

void MainRole::doEnter() {
    if (isDead()) return;
    sys::AudioManager::instance->playSoundEffect("qiechangjing_x");
    changeState(ENTER);
}

bool MainRole::doLeave(const LeaveParam& leave) {
    // The required level itself is enough: with a limit of 60, level 59 is refused and level 60
    // passes.
    if (!globals.IS_EXAMINE && MapCtl::instance->getLimitLev(leave.mapId) > _vo->role_lev) {
        util::Tools::sendNoticeByKey("notice_lev_less");
        return false;
    }
    // Cleared only after the level check, so a refused leave does not take away the player's
    // control.
    _isEnterScene = false;
    sys::AudioManager::instance->playSoundEffect("qiechangjing_s");
    playMountCom();
    changeState(LEAVE, leave);
    return true;
}

void MainRole::playTransitAnim() {
    // Body and shadow get the same suffix, so that the shadow matches the somersault.
    const Pose somersault{.suffix = "2"};
    stateAnim({.suffix = somersault.suffix, .force = true});
    playExAnim(AnimType::SHADOW, _looks.shadowId, somersault);
    for (const AnimType layer :
         {AnimType::WEAPON, AnimType::WING, AnimType::MOUNT, AnimType::MOUNT_UP, AnimType::CHASSIS}) {
        _exAnimList.hide(layer);
    }
}

bool MainRole::canUseFlyShoes(bool notify) const {
    if (globals.IS_EXAMINE) return true;

    const int shoesId = config::MiscData.DATA1.fly_shoes_id.value;
    std::string_view refusal;
    // The first reason that applies is the one reported. The shoes come last, so the offer to buy
    // them appears only when owning them would help; a nonzero tequan needs none.
    if (inPK()) {
        refusal = "notice_fly_pk_status";
    } else if (pkRed()) {
        refusal = "notice_fly_pk_red";
    } else if (_vo->tequan == 0 && BagCount::getItemNum(shoesId) <= 0) {
        refusal = "notice_item_less";
        sys::fire(GameEvent::ITEM_LACKING, shoesId, int64_t{1});
    }
    if (notify && !refusal.empty()) util::Tools::sendNoticeByKey(refusal);
    return refusal.empty();
}

void MainRole::checkRockerState() {
    // The state remains STAND while the running animation plays. That is why the branches below
    // look at the recorded animation and not at the state to see what has to be stopped.
    if (!isStand()) return;
    // On a mount, `playStateAnim` turns these into the riding animations.
    if (rockerState.RockerDir) {
        setDir(*rockerState.RockerDir);
        playStateAnim({.stateId = MOVE});
    } else if (_recorded.stateId == MOVE) {
        playStateAnim({.stateId = STAND});
    }
}

void MainRole::sendWalkPointBroadcast(Vec2 p1, std::optional<Vec2> p2, int moveType) {
    proto::P13010 walk{.move_type = proto::fit(moveType), .steps = {toStep(p1)}};
    if (p2) walk.steps.push_back(toStep(*p2));
    Controller::sendGameNetProto(walk);
}

void MainRole::sendWalkPoint(Vec2 pos) {
    const proto::Step step = toStep(pos);
    Controller::sendGameNetProto(proto::P13011{step.x, step.y});
}

void MainRole::cleanShadowInfo() {
    _trail->clear();
}

void MainRole::setShadowInfo(const std::vector<Vec2>& positions, int shadowId) {
    if (const config::ShadowRow* preset = config::ShadowData.shadow.find(shadowId)) _trail->start(positions, *preset);
}

void MainRole::doAttack(AttackParam attack, bool force) {
    // Read before the parameter is moved away, since it is needed again at the end.
    const int skillId = attack.skillId;
    if (skillId == _curPlaySkill || FightCtrl::instance->inCooling(skillId)) return;
    Role::doAttack(std::move(attack), force);
    _curPlaySkill = skillId;
}

int MainRole::getNextSkill() {
    // A car has no choice of skill: its kind decides, and the result overwrites the stored one.
    // Any other figure returns what was stored before.
    if (isCar()) _nextSkillId = _vo->battle_status == BattleStatus::FIRST_CAR ? kFirstCarSkill : kSecondCarSkill;
    return _nextSkillId;
}

void MainRole::searchEnemy(const WantedEnemy& wanted) {
    if (const LivethingObj* target = getAttackTarget(); target && target->canBeAttack()) return;
    if (LivethingObj* enemy = LivethingCtl::instance->searchEnemy(wanted)) {
        LivethingCtl::instance->setSelectTar(enemy);
    } else {
        // The old target can no longer be attacked and nothing replaces it, so it is dropped.
        cleanTarget();
    }
}

bool MainRole::inFight() const {
    // A fight against a player counts as a fight too, while inPK accepts that status alone.
    return _vo->cstatus == kFighting || inPK();
}

bool MainRole::inPK() const {
    return _vo->cstatus == kFightingPlayer;
}

void MainRole::setHp(int64_t hp) {
    // Nothing below 0 is kept, or the 0 of a second death report would count as a gain and show as a heal.
    hp = std::max<int64_t>(hp, 0);
    // Has to be read before Role::setHp replaces it, as the event carries both values. A report of
    // -30 at 120 hit points sends 0 as the new value and 120 as the old.
    const int64_t old = _vo->hp;
    Role::setHp(hp);
    if (!_isEnterScene) return;
    sys::fire(RoleInfoEvent::RoleAttrChange);
    sys::fire(RoleInfoEvent::changeOf(&Attributes::hp), {hp, old, kHpAttrKey});
}

void MainRole::updateHp() {
    Role::updateHp();
    // Asked after the role has processed the new value, because that is where its death is
    // decided.
    if (isDead()) sys::fire(RoleStatusEvent::RoleDead);
}

void MainRole::doSit() {
    if (!canDoSit()) return;
    // Automatic battle would soon pull the figure up again. It is stopped after the guard, so a
    // refused sit leaves it running.
    ActionQueue::stopHang();
    Role::doSit();
}

bool MainRole::doDouble() {
    if (!Role::doDouble()) return false;
    sys::fire(RoleStatusEvent::UPDATE_IS_DOUBLE_STATE);
    return true;
}

void MainRole::setGatherTime(double seconds) {
    if (seconds <= 0) {
        Hud::hideGatherBar();
    }
    Role::setGatherTime(seconds);
}

void MainRole::checkInSafeArea() {
    const bool inSafe = MapCtl::instance->isInSafeArea(getGridPos());
    // The flag starts as true, so a first check inside a safe area fires nothing, while one
    // outside does. The name's colour is refreshed either way, since red status can change without
    // crossing the border.
    if (std::exchange(_isSafeArea, inSafe) != inSafe) sys::fire(MapEvent::SWITCH_SAFE_AREA, inSafe);
    updateNameColor();
}

void MainRole::updateNameColor() {
    using namespace util::ColorData;
    setNameColor(util::ColorTools::ConvertHexToRGB(pkRed() ? RED_COLOR : SCENE_PLAYER_NAME_COLOR));
}

bool MainRole::checkInMaskBoss() {
    const bool isInside = LivethingCtl::instance->checkMaskInBoss();
    // The drawing order is updated only when the figure crosses the mask's border, though the
    // method may be asked at any time.
    if (std::exchange(_isMaskInBoss, isInside) != isInside) updateZOrder();
    return isInside;
}

Role::TaskLooks MainRole::getTaskExAnim() const {
    TaskLooks lent;
    if (const config::TaskRow* task = config::TaskData.DATA1.find(TaskRegistration::tasks().canDoMainTaksId())) {
        for (const config::TaskRow::Look& look : task->ex_anim) {
            // A later look of the same kind replaces an earlier one: wings 5 and 9 give 9. Without
            // a current task both fields keep their defaults.
            if (look.kind == config::TaskRow::Look::Kind::Wing) lent.wing = look.id;
            if (look.kind == config::TaskRow::Look::Kind::Title) lent.title = look.id;
        }
    }
    return lent;
}

}  // namespace game
