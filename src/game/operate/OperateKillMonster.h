// Fighting with the skill rotation: one enemy, or one after another.
#pragma once

#include "game/operate/Operate.h"
#include "game/scene/livething/WantedEnemy.h"

namespace game {

class LivethingObj;

/// Done when the figure can no longer be attacked. The caller has made it the player's target.
class OperateAttackMonster final : public OperateParent {
public:
    explicit OperateAttackMonster(int targetId) : _targetId(targetId) {}

private:
    bool start() override;
    Progress update(float dt) override;
    const LivethingObj* findTarget() const;
    void castNextSkill();

    int _targetId;
    int _persetId = 0;  ///< The skill to open with; 0 leaves it to the rotation.
};

/// Never done: it fails when no enemy is left.
class OperateKillMonster final : public OperateParent {
public:
    explicit OperateKillMonster(const WantedEnemy& target = {}) : _target(target) {}

private:
    bool start() override { return true; }
    Progress update(float dt) override;

    WantedEnemy _target;
};

}  // namespace game
