// A monster of the tutorial, which only the client knows: it never acts, and dies of the first blow.
#pragma once

#include "game/scene/livething/Monster.h"

namespace game {

class ShowMonster final : public Monster {
public:
    explicit ShowMonster(ObjVoPtr vo) : Monster(LivethingType::SHOW_MONSTER, std::move(vo)) {}

    bool isEnemy() const override { return !isDead(); }
    bool canDoMove() const override { return false; }
    bool canDoAttack() const override { return false; }
    bool canDoInjured() const override { return true; }
    void updateConceal() override { setConceal(false); }

    /// Dies of the player's skill, thrown from `hitPos` along `angle` (radians).
    void showInjure(int skillId, float angle, Vec2 hitPos);

private:
    void initStateMachine() override;
};

}  // namespace game
