/*
 * Gives the figure just four states, with no move or attack among them, and turns a blow of the
 * tutorial into a death request that carries a shown damage of 10.
 */
#include "game/scene/livething/ShowMonster.h"

#include <cmath>

#include "data/cfg/SkillData.h"
#include "game/fight/blood/BloodType.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/state/StateDie.h"
#include "game/scene/livething/state/StateIdle.h"
#include "game/scene/livething/state/StateInjured.h"
#include "game/scene/livething/state/StateStand.h"

namespace game {

void ShowMonster::initStateMachine() {
    addState<StateStand>(LtStateType::STAND);
    addState<StateIdle>(LtStateType::IDLE);
    addState<StateDie>(LtStateType::DIE);
    addState<StateInjured>(LtStateType::INJURED);
}

// The body lands at `eff_dis` from `hitPos` along `angle`, in whole pixels: from (100.5, 50) at
// angle 0 with `eff_dis` 120, `tarPos` is (220, 50). An unknown skill has distance 0, so `tarPos`
// is `hitPos` rounded down.
void ShowMonster::showInjure(int skillId, float angle, Vec2 hitPos) {
    constexpr int kShownDamage = 10;
    const config::SkillRow* skill = config::SkillData.skill.find(skillId);
    const Vec2 end = hitPos + Vec2{std::cos(angle), std::sin(angle)} * static_cast<float>(skill ? skill->eff_dis : 0);
    doDie({.skillId = skillId,
           .attacker = MainRole::instance.get(),
           .tarPos = Vec2{std::floor(end.x), std::floor(end.y)},
           .needMove = true,
           .hitHp = kShownDamage,
           .hitType = HitType::NORMAL});
}

}  // namespace game
