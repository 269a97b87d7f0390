#include "game/arena/fight/ArenaFightView.h"

#include <cmath>
#include <numbers>

#include "data/cfg/EffectData.h"
#include "data/cfg/SkillData.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "game/arena/ArenaCtrl.h"
#include "game/common/CommonPower.h"
#include "game/effect/EffectCtl.h"
#include "game/login/LoadingCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/Pet.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/state/SkillEffects.h"
#include "game/scene/livething/vo/PetVo.h"
#include "sys/CSpriteManager.h"
#include "util/MathUtil.h"
#include "util/tools/HeadIcon.h"

namespace game {
namespace {

using arenaFight::Hit;
using arenaFight::HitQueue;
using engine::Vec2;
using util::AnimDir;

/// Figures, pets and their effects stand above every widget of the layout.
constexpr int kStageZ = 999;
constexpr float kCountScale = 2;
/// Effects aim at the middle of the target's body, this far above its feet.
constexpr float kAimHeight = 60;
/// A group's rotation rule that turns it towards the target.
constexpr int kAimedRotation = 5;
/// A group's kind that flies.
constexpr int kMovingGroup = 1;
/// A group's start rule that starts it at the target.
constexpr int kFromTarget = 1;
constexpr int kHitTypeNormal = 1;

int drawBetween(int low, int high) {
    return engine::Random::instance->between(low, high);
}

}  // namespace

ArenaFightView::ArenaFightView() = default;
ArenaFightView::~ArenaFightView() = default;

void ArenaFightView::init() {
    _uiPath = "src/data/ui/arena/ArenaFightUI";
    addResource("res/newui/arena.csprite");
}

void ArenaFightView::openViewCallBack() {
    SceneCtl::instance->setLock();
    // The stage usually opens under the scene's loading screen. The count waits for the player to see it, and the
    // landing that ends the loading clears the lock, which the stage keeps until it closes.
    const bool isLoading = LoadingCtrl::instance->isOpenedView();
    listen(SceneEvent::ENTER_SCENE, [this](bool) {
        SceneCtl::instance->setLock();
        if (_awaitsEntry) prepareStart();
    });

    const ArenaFightSetup& setup = getParam();
    if (!setup.rival || !setup.isWin) return stageNothing();

    _petAtkTime = 0;
    _mainBlind = _rivalBlind = {};
    _progMainHp = &get<engine::LoadingBar>("progMainHp");
    _progRivalHp = &get<engine::LoadingBar>("progRivalHp");
    _textPrepareTime = &get<engine::TextAtlas>("textPrepareTime");
    _mainHead = &image("imgRoleIconLeft");
    _rivalHead = &image("imgRoleIconRight");
    _progMainHp->setPercent(100);
    _progRivalHp->setPercent(100);

    _mainRole = makeFighter(setup.main, kMainStart, AnimDir::RIGHT_DOWN);
    _mainHp = _mainRole->getVo().hp_max;
    _mainHpLeft = static_cast<double>(_mainRole->getHp());
    _mainFc = _mainRole->getVo().role_fc;
    util::Tools::setHeadIcon(setup.main.role_sex, setup.main.icon, *_mainHead);

    _rivalRole = makeFighter(*setup.rival, kRivalStart, AnimDir::LEFT_DOWN);
    _rivalHp = _rivalRole->getVo().hp_max;
    _rivalHpLeft = static_cast<double>(_rivalRole->getHp());
    _rivalFc = _rivalRole->getVo().role_fc;
    util::Tools::setHeadIcon(setup.rival->role_sex, setup.rival->icon, *_rivalHead);

    if (setup.main.skin_pet > 0) _mainPet = makePet(setup.main, kMainPetPos, AnimDir::RIGHT_DOWN);
    if (setup.rival->skin_pet > 0) _rivalPet = makePet(*setup.rival, kRivalPetPos, AnimDir::LEFT_DOWN);

    setText("textMainName", setup.main.name);
    setText("textRivalName", setup.rival->name);
    nested<CommonPower>("mainPow").setNum(setup.main.role_fc);
    nested<CommonPower>("rivalPow").setNum(setup.rival->role_fc);

    calcFightQueue();
    _awaitsEntry = isLoading;
    if (!isLoading) prepareStart();
}

// Without a verdict or a rival there is no fight to show: the scene is let go of at once and the server asked to move
// the player out, so that nothing waits for a fight that will not come.
void ArenaFightView::stageNothing() {
    engine::logWarning("the arena fight has no {}, so it is not staged", getParam().rival ? "result" : "rival");
    ArenaCtrl::instance->sendLeaveArenaReq();
    close();
}

engine::Owned<Role> ArenaFightView::makeFighter(const ObjVo& record, Vec2 pos, AnimDir facing) {
    auto vo = std::make_shared<ObjVo>(record);
    // The server's numbers may be anything: the bars and the damage divide by the maximum, and a fighter starts
    // alive with at most its maximum.
    vo->hp_max = std::max<int64_t>(vo->hp_max, 1);
    if (vo->hp <= 0 || vo->hp > vo->hp_max) vo->hp = vo->hp_max;
    engine::Owned<Role> figure = makeFigure<Role>(std::move(vo));
    standOnStage(*figure, pos, facing);
    return figure;
}

// Shown whatever the player's settings conceal: the scene's rules for other players do not reach the stage.
void ArenaFightView::standOnStage(Role& figure, Vec2 pos, AnimDir facing) {
    figure.setIsUI(true);
    figure.setDir(facing);
    figure.addTo(root());
    figure.setLocalZOrder(kStageZ);
    figure.setPixelPos(pos);
    figure.setVisible(true);
    figure.setConceal(false);
    figure.doStand();
}

engine::Owned<Pet> ArenaFightView::makePet(const ObjVo& owner, Vec2 pos, AnimDir facing) {
    auto vo = std::make_shared<PetVo>(owner.skin_pet, owner._objId, owner.x, owner.y);
    vo->name = owner.name_pet;
    vo->skin_weapon = owner.skin_pet_weapon;
    vo->skin_wing = owner.skin_pet_wing;
    engine::Owned<Pet> pet = makeFigure<Pet>(vo);
    standOnStage(*pet, pos, facing);
    return pet;
}

void ArenaFightView::calcFightQueue() {
    _isWin = *getParam().isWin;
    const arenaFight::Scales scales = arenaFight::fightScales(_isWin, _mainFc, _rivalFc, drawBetween);
    arenaFight::Queues queues = arenaFight::calcFightQueue(_mainHp, _rivalHp, scales, drawBetween);
    _mainFightQueue = std::move(queues.main);
    _rivalFightQueue = std::move(queues.rival);
}

// The count shows nothing for its first second, then 3, 2 and 1, each shrinking from twice its size; a second after
// the 1 the digits go and the two charge. It steps on the timers, as the rest of the stage's script runs.
void ArenaFightView::prepareStart() {
    _awaitsEntry = false;
    _prepare.fromSeconds(
        kPrepareSeconds + 1,
        [this](int64_t left) {
            _textPrepareTime->stopAllActions();
            _textPrepareTime->setString(std::to_string(left));
            _textPrepareTime->setScale(kCountScale);
            _textPrepareTime->runAction(engine::action::scaleTo(1, kCountScale / 2));
        },
        [this] {
            _textPrepareTime->setVisible(false);
            startMove();
        },
        {.timerSeconds = true, .keepsLastDrawn = true, .waitsFirstTick = true});
}

void ArenaFightView::startMove() {
    attack(*_mainRole, kChargeSkill, {}, _mainBlind);
    attack(*_rivalRole, kChargeSkill, {}, _rivalBlind);
    _mainRole->getLayer().runAction(engine::action::sequence(engine::action::moveTo(kChargeSeconds, kMainMeet),
                                                             engine::action::call(guard(&ArenaFightView::startFight))));
    _rivalRole->getLayer().runAction(engine::action::moveTo(kChargeSeconds, kRivalMeet));
    petStartFight();
}

void ArenaFightView::startFight() {
    _mainRole->getLayer().stopAllActions();
    _rivalRole->getLayer().stopAllActions();
    _mainRole->setPixelPos(kMainMeet);
    _rivalRole->setPixelPos(kRivalMeet);
    if (!std::exchange(_isFighting, true)) sys::FrameRunner::instance->add(*this);
}

void ArenaFightView::attack(Role& figure, int skillId, std::function<void()> callback, BlindAttack& watch) {
    watch = {.blind = !sys::CSpriteManager::instance->hasLoaded(figure.getResPath())};
    figure.doAttack({.skillId = skillId, .skillLv = 1, .callback = std::move(callback), .noEffect = true});
}

void ArenaFightView::loop(float, double) {
    endBlindAttacks();
    strike(*_mainRole, {*_rivalRole, _rivalHpLeft, _rivalHp, *_progRivalHp}, _mainFightQueue, !_isWin, _mainBlind);
    strike(*_rivalRole, {*_mainRole, _mainHpLeft, _mainHp, *_progMainHp}, _rivalFightQueue, _isWin, _rivalBlind);
    if (_mainRole->isDead() || _rivalRole->isDead()) {
        stopFight();
        ArenaCtrl::instance->openFinishView(guard(&ArenaFightView::settlementCallback));
    }
}

void ArenaFightView::strike(Role& attacker, const Target& target, HitQueue& queue, bool byLoser, BlindAttack& watch) {
    // A figure that has just died still lands the hit that was its turn, but plays no attack.
    if (attacker.isAttack() || queue.empty()) return;
    const Hit hit = queue.front();
    queue.pop_front();
    const bool isMain = &attacker == _mainRole.get();
    attack(attacker, hit.skillId, isMain ? guard(&ArenaFightView::actionCallback) : std::function<void()>{}, watch);
    playEff(attacker, hit.skillId);

    target.hpLeft = arenaFight::hpAfterHit(hit, target.hpLeft, target.hpMax, byLoser);
    if (target.hpLeft <= 0) {
        target.figure.doDie({.skillId = hit.skillId, .attacker = &attacker});
        target.figure.setHp(0);
        target.bar.setPercent(0);
        return;
    }
    target.figure.doInjured({.skillId = hit.skillId,
                             .skillLv = 1,
                             .attacker = &attacker,
                             .hitHp = std::llround(hit.reduceHp),
                             .hitType = kHitTypeNormal});
    // The figure's HP is whole: what is left of a living one rounds up, so that only a killing hit shows 0.
    target.figure.setHp(static_cast<int64_t>(std::ceil(target.hpLeft)));
    target.bar.setPercent(arenaFight::barPercent(target.hpLeft, target.hpMax));
}

// The figures get no frame step of their own, which is what ends an attack whose animation never played.
void ArenaFightView::endBlindAttacks() {
    if (_mainBlind.blind && _mainRole->isAttack() && ++_mainBlind.frames >= kBlindAttackFrames) {
        _mainBlind = {};
        actionCallback();
    }
    if (_rivalBlind.blind && _rivalRole->isAttack() && ++_rivalBlind.frames >= kBlindAttackFrames) {
        _rivalBlind = {};
        if (!_rivalRole->isDead()) _rivalRole->doStand();
    }
}

void ArenaFightView::actionCallback() {
    if (_mainRole && !_mainRole->isDead()) _mainRole->doStand();
    if (_rivalRole && !_rivalRole->isDead()) _rivalRole->doStand();
}

void ArenaFightView::playEff(LivethingObj& attacker, int skillId) {
    const bool byPlayerSide = &attacker == _mainRole.get() || &attacker == _mainPet.get();
    LivethingObj& target = byPlayerSide ? static_cast<LivethingObj&>(*_rivalRole) : *_mainRole;
    const config::SkillRow* skill = config::SkillData.skill.find(skillId);
    if (!skill) return;

    float rotation = 0;
    float moveAngle = 0;
    for (const int groupId : skill->effect) {
        const config::EffectGroup* info = config::EffectData.group.find(groupId);
        if (!info) continue;
        const int effectId = effectGroupValue(info->eff, attacker.getDir());
        const Vec2 start =
            (info->ptype == kFromTarget ? target.getPixelPos() : attacker.getPixelPos()) + Vec2(info->offx, info->offy);
        const Vec2 aim = target.getPixelPos() + Vec2(0, kAimHeight);
        if (info->rtype == kAimedRotation) {
            const float degrees = util::MathUtil::getAngleByPos(start, aim) * 180 / std::numbers::pi_v<float>;
            const auto offset = static_cast<float>(effectGroupValue(info->angle, attacker.getDir()));
            moveAngle = degrees + static_cast<float>(info->mangle);
            rotation = 360 - degrees + 90 + offset;
        }
        const EffectOptions options{.position = start,
                                    .rotation = rotation,
                                    .obj = info->gtype == kMovingGroup ? &target : &attacker,
                                    .variant = skillEffectVariant(effectId, attacker),
                                    .parent = &root(),
                                    .z = kStageZ,
                                    .isUI = true};
        if (info->gtype == kMovingGroup) {
            EffectCtl::playMoveEff(effectId, static_cast<float>(info->dis), moveAngle,
                                   {.speed = static_cast<float>(info->mtime), .delay = info->mdelay}, options);
        } else {
            EffectCtl::playNormalEff(effectId, options);
        }
    }
}

void ArenaFightView::petStartFight() {
    _petAtkTime = 0;
    _petTimer = addTimer(1000, &ArenaFightView::petFightUpdata, {.loop = true, .token = "arena_pet_fight_timer"});
}

// The pets take turns, a second apart, and their hits change no HP.
void ArenaFightView::petFightUpdata() {
    const bool playerTurn = _petAtkTime % 2 == 0;
    ++_petAtkTime;
    Pet* pet = playerTurn ? _mainPet.get() : _rivalPet.get();
    Role* target = playerTurn ? _rivalRole.get() : _mainRole.get();
    if (!pet || !target) return;
    pet->doAttack({.skillId = Pet::kSkillId, .skillLv = 1, .target = target});
    playEff(*pet, Pet::kSkillId);
}

void ArenaFightView::stopFight() {
    petStopFight();
    if (std::exchange(_isFighting, false)) sys::FrameRunner::instance->remove(*this);
}

void ArenaFightView::petStopFight() {
    if (_petTimer) removeTimer(std::exchange(_petTimer, 0));
}

// The stage keeps its last picture until the server moves the player out; should it not, the stage lets go of the
// scene after a while rather than hold the player locked in the arena.
void ArenaFightView::settlementCallback() {
    ArenaCtrl::instance->sendLeaveArenaReq();
    addTimer(kLeaveWaitSeconds * 1000, [this] { close(); });
}

void ArenaFightView::closeViewCallBack() {
    petStopFight();
    _mainFightQueue.clear();
    _rivalFightQueue.clear();
    stopFight();
    _mainPet.reset();
    _rivalPet.reset();
    _mainRole.reset();
    _rivalRole.reset();
    _progMainHp = _progRivalHp = nullptr;
    _textPrepareTime = nullptr;
    _mainHead = _rivalHead = nullptr;
    // A restart closes the stage after the scene has gone.
    if (SceneCtl::instance) SceneCtl::instance->unLock();
}

}  // namespace game
