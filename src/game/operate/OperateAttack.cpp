/*
 * Turns a skill id into a cast by the figure or its aerobat, walking first if needed.
 * `OperateApproach` picks the target and measures the reach; its subclasses decide how to cast,
 * whether to cast without an enemy and when no walk is needed. Walk and cast share `_curOperate`,
 * so starting the cast ends the walk.
 */
#include "game/operate/OperateAttack.h"

#include "data/cfg/SkillData.h"
#include "engine/base/Log.h"
#include "game/operate/OperateFindWay.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

bool isClearTo(Vec2 point) {
    return !MapCtl::instance->hasBarrier(MainRole::instance->getGridPos(), GridPos::ofPixel(point));
}

float distanceTo(const LivethingObj& target) {
    return MainRole::instance->getPixelPos().distance(target.getPixelPos());
}

}  // namespace

OperateAttack::OperateAttack(int skillId, int skillLv, LivethingObj* target)
    : _skillId(skillId), _skillLv(skillLv), _target(target) {}

bool OperateAttack::start() {
    if (!MainRole::instance->canDoAttack()) return false;
    MainRole::instance->doAttack({.skillId = _skillId, .skillLv = _skillLv, .target = _target});
    return true;
}

Progress OperateAttack::update(float) {
    // If the figure ignored the cast, `isAttack` is false at the first step and the operation is
    // done.
    return MainRole::instance->isAttack() ? Progress::Running : Progress::Done;
}

bool OperateTanlentAttack::start() {
    LivethingObj* const aerobat = MainRole::instance->aerobat.get();
    if (!aerobat || !aerobat->canDoAttack()) return false;
    aerobat->doAttack({.skillId = _skillId});
    return true;
}

bool OperateApproach::start() {
    const config::SkillRow* const skill = config::SkillData.skill.find(_skillId);
    if (!skill) {
        engine::logWarning("Skill {} has no row and cannot be cast", _skillId);
        return false;
    }
    // A skill with an `atk_num` of 0 needs no target, so no enemy is searched for.
    if (skill->atk_num == 0) return cast(nullptr);

    MainRole::instance->searchEnemy();
    LivethingObj* const target = MainRole::instance->getAttackTarget();
    // Without an enemy the rush attack casts with a null target, while the talent approach fails.
    if (!target) return castsWithoutEnemy() && cast(nullptr);

    _reach = static_cast<float>(skill->atk_dis * config::kGridSize);
    if (reachesAtOnce(*target, _reach)) return cast(target);
    // Stays false after an immediate cast, so `update` then only steps that cast and does not cast
    // again.
    _isWalking = true;
    return _curOperate.run<OperateFindWayBlock>(target->getPixelPos());
}

Progress OperateApproach::update(float dt) {
    LivethingObj* const target = MainRole::instance->getAttackTarget();
    if (!target) return Progress::Failed;
    // The walk heads for the target's position at the start, but this test uses its present one,
    // so a target that comes closer is struck before the walk ends.
    if (_isWalking && distanceTo(*target) <= _reach && isClearTo(target->getPixelPos())) {
        // After a walk the approach ends in the frame of the cast, without waiting for the attack
        // to finish.
        return cast(target) ? Progress::Done : Progress::Failed;
    }
    return _curOperate.update(dt);
}

bool OperateRushAttack::reachesAtOnce(const LivethingObj& target, float reach) const {
    // A big figure is struck at its edge.
    const auto radius = static_cast<float>(std::max(0, target.getVolume()) * config::kGridSize);
    const Vec2 centre = target.getPixelPos();
    const Vec2 edge = radius > 0 ? pointShortOf(MainRole::instance->getPixelPos(), centre, radius) : centre;
    // With a distance of 300 pixels, a radius of 60 and a reach of 240, the target is just within
    // reach. The barrier test aims at the edge too, so barriers under the figure itself do not
    // count.
    return distanceTo(target) - radius <= reach && isClearTo(edge);
}

bool OperateTrushAtk::reachesAtOnce(const LivethingObj& target, float reach) const {
    // Distance alone decides here; barriers are tested only once a walk has begun.
    return distanceTo(target) <= reach;
}

}  // namespace game
