#include "game/scene/livething/Aerobat.h"

#include "data/cfg/SkillData.h"
#include "game/base/Notices.h"
#include "game/fight/FightCtrl.h"
#include "game/scene/ActionQueue.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "sys/PathDefine.h"

namespace game {
namespace {

// A skill's `center`.
constexpr int kOnCaster = 1;
constexpr int kOnTarget = 2;

float reachOf(const config::SkillRow& skill) {
    return static_cast<float>(skill.radius * config::kGridSize);
}

float distanceFromPlayer(const Obj& obj) {
    return obj.getPixelPos().distance(MainRole::instance->getPixelPos());
}

void strike(const config::SkillRow& skill, const LivethingObj* target) {
    const Vec2 playerPos = MainRole::instance->getPixelPos();
    const Vec2 centre = target && skill.center == kOnTarget ? target->getPixelPos() : playerPos;
    const auto struck =
        LivethingCtl::instance->getInjuedList({skill.id, centre, centre, target ? target->getObjId() : 0});
    if (!struck.empty()) FightCtrl::instance->useSkill(skill.id, struck, playerPos);
}

}  // namespace

std::string Aerobat::getBodyPath(int resId) const {
    return sys::PathDefine::getAerobatPath(resId);
}

void Aerobat::loop(float dt, double ct) {
    Follower::loop(dt, ct);
    if (_preSkillId && getLayer().isVisible()) tanlentSkill();
}

void Aerobat::playStateAnim(StateAnim request) {
    // The key never changes, so only force can switch between playing it once and repeating it.
    const bool playsOnce = request.callback != nullptr;
    request.force = std::exchange(_playsOnce, playsOnce) || playsOnce;
    request.stateId = LtStateType::STAND;
    Follower::playStateAnim(std::move(request));
}

void Aerobat::useTanlentSkill(int skillId) {
    if (FightCtrl::instance->inCooling(skillId)) return util::Tools::sendNoticeByKey("notice_combat_scd");
    const config::SkillRow* skill = config::SkillData.skill.find(skillId);
    if (!skill) return;

    MainRole& player = *MainRole::instance;
    const LivethingObj* target = player.getAttackTarget();
    const bool needsTarget = skill->atk_num > 0 && skill->center != kOnCaster;
    if (needsTarget && !(target && target->isEnemy())) return util::Tools::sendNoticeByKey("notice_talent_notar");
    if (target) selectTarget(target->getObjId());

    if (skill->atk_num <= 0) {
        FightCtrl::instance->useSkill(skillId, {}, player.getPixelPos());
    } else if (!needsTarget || distanceFromPlayer(*target) <= reachOf(*skill)) {
        strike(*skill, target);
    } else if (player.canDoAttack()) {
        if (!ActionQueue::isHang()) ActionQueue::doAttackMonster(target->getObjId());
        _preSkillId = skillId;
    }
}

void Aerobat::tanlentSkill() {
    const LivethingObj* target = getAttackTarget();
    if (target && target->isInScene() && !target->isDead()) {
        if (distanceFromPlayer(*target) >= reachOf(config::SkillData.skill.at(*_preSkillId))) return;
        useTanlentSkill(*_preSkillId);
    }
    _preSkillId.reset();
}

}  // namespace game
