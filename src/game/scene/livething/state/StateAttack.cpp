/*
 * Runs a cast as a frame counter: `onEnter` picks the skill row and the aim, `playAnim` arranges
 * how the state will end, and `loop` fires each step when `_times` reaches its frame. The dash
 * comes first because the hit request and the effects both aim at its end point. A cast that runs
 * its course ends in `attackCom`, which makes the figure stand and thereby runs `quit`, where the
 * cast's data is dropped. With no row or no loaded body the loop does nothing and a timer alone
 * ends the state.
 */
#include "game/scene/livething/state/StateAttack.h"

#include "data/cfg/MonData.h"
#include "data/cfg/SkillData.h"
#include "engine/action/Actions.h"
#include "game/fight/FightCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneGuide.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Robot.h"
#include "game/scene/livething/ShowMonster.h"
#include "game/scene/livething/state/Afterimages.h"
#include "game/scene/map/MapCtl.h"
#include "sys/AudioManager.h"
#include "sys/CSpriteManager.h"
#include "util/MathUtil.h"

namespace game {

using namespace util::MathUtil;

namespace {

// The timeline, in frames from the first loop.
constexpr int kHitFrame = 1;
// Later than the hit frame, so a dash has set `_movePos` by the time the effects ask for the hit
// position.
constexpr int kEffectFrame = 3;
constexpr int kLungeFrame = 4;
constexpr int kLeapFrame = 5;
constexpr int kSoundFrame = 7;
/// The length of an attack that has no animation to end it.
constexpr int kBlindFrames = 46;
/// Longer than any animation: ends an attack whose animation was replaced from outside.
constexpr int kMostFrames = 5 * kFramesPerSecond;

constexpr int kHitOnTarget = 2;   ///< A skill's `center`.
constexpr int kDashToTarget = 0;  ///< A move's `type`.
/// Above this id, other players show only their fighting skills.
constexpr int kLastBasicSkill = 10;

constexpr int kLungeSkill = 7;
constexpr int kLungeShadow = 3;
constexpr float kLungeLength = 500;
constexpr int kLungeWait = 40;
constexpr int kLungeFrames = 10;

constexpr int kLeapSkill = 8;
constexpr int kLeapShadow = 4;
constexpr float kLeapHeight = 130;
constexpr int kLeapFrames = 44;

/// How much of a run of `frames` is left after `done` of them.
float shareLeft(int done, int frames) {
    return static_cast<float>(frames - done) / static_cast<float>(frames);
}

// A monster's `volume` in grid cells, as pixels; a target without a monster row counts as one
// cell.
float keepOffDistance(const Obj& target) {
    const config::MonsterRow* row = config::MonData.monster.find(target.getVo().base_id);
    return static_cast<float>((row ? row->volume : 1) * config::kGridSize);
}

// A `Robot` is not counted as another player, even with the type `ROLE`. For another player skill
// 10 gets its animation, while skill 11 gets it only if its type is `SKILL_FIGHT`.
bool showsBody(const LivethingObj& caster, const config::SkillRow& skill) {
    const bool isOtherPlayer =
        caster.getType() == LivethingType::ROLE && !caster.isUIShow() && !dynamic_cast<const Robot*>(&caster);
    return !isOtherPlayer || skill.id <= kLastBasicSkill || skill.type == config::SKILL_FIGHT;
}

void reportPosition(const LivethingObj& figure) {
    if (figure.isMainRole()) MainRole::sendWalkPoint(figure.getPixelPos());
}

}  // namespace

void StateAttack::onEnter(const AttackParam& attack) {
    _attack = attack;
    _targetPos = _movePos = std::nullopt;
    _times = 0;
    _needMove = _isNoBody = false;
    _isDemonstration = attack.target && attack.target->getType() == LivethingType::SHOW_MONSTER;
    if (_isDemonstration) _attack.skillId = SceneGuide::takePreSkill().value_or(attack.skillId);

    _sCfg = config::SkillData.skill.find(_attack.skillId);
    if (!_sCfg) {
        engine::logWarning("skill {} has no row, so it is not cast", _attack.skillId);
        // One frame later instead of at once, so the state is not left from inside its own
        // `onEnter`, and the caller's callback still runs.
        addFrame(1, &StateAttack::attackCom);
        return;
    }

    _angle = engine::toRadians(SkillAim::getDirAngle(_ltObj.getDir()));
    if (_attack.target) {
        _targetPos = _attack.target->getPixelPos();
        _ltObj.faceAlong(*_targetPos - _ltObj.getPixelPos());
        _angle = getAngleByPos(_ltObj.getPixelPos(), *_targetPos);
    }
    playShake();
    reportPosition(_ltObj);
    playAnim();
}

void StateAttack::playShake() const {
    const bool isOwn = _ltObj.isMainRole() || _ltObj.getType() == LivethingType::MAIN_AEROBAT;
    if (isOwn && _sCfg->shake > 0) CameraCtl::instance->shakeCam(_sCfg->shake);
}

// The ends without animation are timers, because a concealed figure does not loop.
void StateAttack::playAnim() {
    _isNoBody = !sys::CSpriteManager::instance->hasLoaded(_ltObj.getResPath());
    if (_isNoBody) {
        // `loop` is idle in this case, so the hit request is made here, just before the end; there
        // is no dash, effect or sound.
        addFrame(kBlindFrames, [this] {
            useSkill();
            attackCom();
        });
        return;
    }

    if (_sCfg->id == kLungeSkill || _sCfg->id == kLeapSkill) _ltObj.setNameVis(false);
    _ltObj.updateTitleVis();
    const bool isAnimated = showsBody(_ltObj, *_sCfg);
    // The timer and the animation's callback can both lead to `attackCom`; the first to come
    // leaves the state, which voids the other.
    addFrame(isAnimated ? kMostFrames : kBlindFrames, &StateAttack::attackCom);
    if (isAnimated) {
        _ltObj.playStateAnim(
            {.callback = guard(&StateAttack::attackCom), .suffix = std::to_string(_sCfg->id), .force = true});
    }
}

void StateAttack::attackCom() {
    // Taken out first because `doStand` runs `quit`, which empties `_attack`. The callback then
    // runs after this cast has been cleaned up.
    const auto callback = std::exchange(_attack.callback, {});
    _ltObj.doStand();
    if (callback) callback();
}

void StateAttack::loop(float, double) {
    if (!_sCfg || _isNoBody) return;
    if (_attack.target) _targetPos = _attack.target->getPixelPos();

    if (_times == kHitFrame) {
        skillMove();
        useSkill();
        if (!_sCfg) return;  // whoever heard of the cast has ended it
    }
    if (_times == kEffectFrame && !_attack.noEffect) {
        _effects.playEff(*_sCfg, {_ltObj.getDir(), _ltObj.getPixelPos(), getHitPos(), engine::toDegrees(_angle)},
                         _attack.injuredList);
    }
    if (_times == kSoundFrame && _ltObj.isMainRole() && !_sCfg->sound.empty()) {
        sys::AudioManager::instance->playSoundEffect(_sCfg->sound);
    }
    followDash();
    if (_sCfg->id == kLungeSkill) playOffX();
    if (_sCfg->id == kLeapSkill) playOffY();
    _effects.stepPlayEff();
    ++_times;
}

Vec2 StateAttack::getHitPos() const {
    if (_movePos) return *_movePos;
    return _sCfg->center == kHitOnTarget && _targetPos ? *_targetPos : _ltObj.getPixelPos();
}

void StateAttack::skillMove() {
    const config::SkillMove* move = config::SkillData.move.find(_sCfg->id);
    if (!move) return;
    if (move->speed <= 0) return engine::logWarning("the dash of skill {} has no speed", _sCfg->id);

    const Vec2 from = _ltObj.getLayerPixelPos();
    Vec2 aim = from;
    Vec2 to = _ltObj.getPixelPos();
    float distance = 0;
    if (move->type == kDashToTarget && _attack.target) {
        aim = _attack.target->getLayerPixelPos();
        // With 300 pixels between the two, a `dis` of 50 and a keep-off of 60, the dash covers
        // 190. A negative result means the figure is close enough already: no dash, no
        // afterimages, and `_movePos` stays empty.
        distance = mathDistance(from, aim) - static_cast<float>(move->dis) - keepOffDistance(*_attack.target);
        if (distance < 0) return;
        to = floored(from + (aim - from).normalized() * distance);
    } else if (_ltObj.isMainRole() && MainRole::instance->getKillSpMonPos()) {
        aim = to = *MainRole::instance->getKillSpMonPos();
        distance = mathDistance(from, to);
    }
    // The walk grid says nothing about a figure that a screen shows.
    if (!_ltObj.isUIShow() && MapCtl::instance->isInNoWalkAreaByPixel(to)) to = _ltObj.getPixelPos();
    _angle = getAngleByPos(from, aim);
    _movePos = to;

    // `_needMove` is set when the motion starts, not when it is planned, so `followDash` leaves
    // the figure's position alone during the delay.
    const auto dash = [this, to, seconds = distance / static_cast<float>(move->speed)] {
        _ltObj.getLayer().runAction(engine::action::moveTo(seconds, to));
        _needMove = true;
    };
    if (move->delay > 0) {
        addFrame(move->delay, dash);
    } else {
        dash();
    }
    createShadow(_ltObj, _sCfg->shadow, from, _angle, distance);
}

// Copies the moving node's position into the figure. Over ground that cannot be walked the copy is
// skipped, so the figure keeps its last walkable spot while the node glides on.
void StateAttack::followDash() {
    if (!_needMove || SceneCtl::instance->getSceneId() == 0) return;
    const Vec2 reached = _ltObj.getLayerPixelPos();
    if (_ltObj.isUIShow() || !MapCtl::instance->isInNoWalkAreaByPixel(reached)) {
        _ltObj.setPixelPos(reached, Obj::NodeMove::Keep);
    }
}

void StateAttack::useSkill() {
    if (!_attack.target) return;
    const Vec2 hitPos = getHitPos();
    if (_isDemonstration) {
        engine::checkedCast<ShowMonster>(*_attack.target).showInjure(_attack.skillId, _angle, hitPos);
        return reportPosition(_ltObj);
    }
    if (!_ltObj.isMainRole()) return;

    _attack.injuredList.clear();
    const auto injured = LivethingCtl::instance->getInjuedList(
        {_attack.skillId, hitPos, _attack.target->getPixelPos(), _attack.target->getObjId()});
    // Nothing is sent when nobody is hit. Without a dash, a zero vector stands in for its end
    // point.
    if (!injured.empty()) FightCtrl::instance->useSkill(_attack.skillId, injured, hitPos, _movePos.value_or(Vec2{}));
}

void StateAttack::playOffX() {
    const float behind = util::facesLeft(_ltObj.getDir()) ? kLungeLength : -kLungeLength;
    if (_times == kLungeFrame) {
        const Vec2 start = _ltObj.getPixelPos() + Vec2{behind, 0};
        createShadow(_ltObj, kLungeShadow, start, getAngleByPos(start, _ltObj.getPixelPos()), kLungeLength);
    }
    // Frames 4 to 43 leave the offset alone. At frame 44 `done` is 1 and the offset is 450 pixels
    // behind; at frame 53 it is 0.
    const int done = _times - kLungeFrame - kLungeWait + 1;
    if (done >= 1 && done <= kLungeFrames) _ltObj.setOffX(behind * shareLeft(done, kLungeFrames));
}

void StateAttack::playOffY() {
    // The offset is the full 130 at frame 5, 65 at frame 27 and 0 at frame 49.
    const int done = _times - kLeapFrame;
    if (done == 0) {
        const Vec2 start = _ltObj.getLayerPixelPos();
        createShadow(_ltObj, kLeapShadow, start, getAngleByPos(getHitPos() + Vec2{0, kLeapHeight}, start), kLeapHeight);
    }
    if (done >= 0 && done <= kLeapFrames) _ltObj.setOffY(kLeapHeight * shareLeft(done, kLeapFrames));
}

void StateAttack::quit(NextState next) {
    _effects.clear();
    _attack = {};
    _sCfg = nullptr;
    // When the figure itself ends, its node and name are left untouched.
    if (!next) return;

    if (!_ltObj.isUIShow()) {
        // The dash is stopped before the last `followDash`, so the figure takes the place where
        // its node came to rest. A figure on a screen keeps its motion.
        _ltObj.getLayer().stopAllActions();
        followDash();
    }
    if (_isDemonstration && _ltObj.isMainRole()) {
        reportPosition(_ltObj);
        MainRole::sendWalkPointBroadcast(_ltObj.getPixelPos());
    }
    _ltObj.setNameVis(true);
    _ltObj.setOffY(0);
    _ltObj.setOffX(0);
}

}  // namespace game
