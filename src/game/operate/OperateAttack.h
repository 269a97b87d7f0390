// Casting one skill, by the player's figure or by its aerobat, and closing in for it.
#pragma once

#include "game/operate/Operate.h"

namespace game {

class LivethingObj;

/// Casts where the figure stands, and lasts as long as the attack. A cast that the figure ignores is done at once.
class OperateAttack final : public Operate {
public:
    OperateAttack(int skillId, int skillLv, LivethingObj* target = nullptr);

private:
    bool start() override;
    Progress update(float dt) override;

    int _skillId;
    int _skillLv;
    engine::Handle<LivethingObj> _target;
};

/// Has the aerobat cast a talent skill.
class OperateTanlentAttack final : public Operate {
public:
    explicit OperateTanlentAttack(int skillId) : _skillId(skillId) {}

private:
    bool start() override;

    int _skillId;
};

/// Walks towards where the figure's target stood at the start, and casts as soon as the skill reaches it. Without a
/// target it takes the nearest enemy.
class OperateApproach : public OperateParent {
protected:
    OperateApproach(int skillId, int skillLv) : _skillId(skillId), _skillLv(skillLv) {}

    virtual bool cast(LivethingObj* target) = 0;
    virtual bool castsWithoutEnemy() const = 0;
    /// Whether no walk is needed at all. `reach` is in pixels.
    virtual bool reachesAtOnce(const LivethingObj& target, float reach) const = 0;

    int _skillId;
    int _skillLv;

private:
    bool start() final;
    Progress update(float dt) final;

    float _reach = 0;
    bool _isWalking = false;
};

class OperateRushAttack final : public OperateApproach {
public:
    explicit OperateRushAttack(int skillId, int skillLv = 0) : OperateApproach(skillId, skillLv) {}

private:
    bool cast(LivethingObj* target) override { return _curOperate.run<OperateAttack>(_skillId, _skillLv, target); }
    bool castsWithoutEnemy() const override { return true; }
    bool reachesAtOnce(const LivethingObj& target, float reach) const override;
};

/// The approach for a talent skill.
class OperateTrushAtk final : public OperateApproach {
public:
    OperateTrushAtk(int skillId, int skillLv) : OperateApproach(skillId, skillLv) {}

private:
    bool cast(LivethingObj*) override { return _curOperate.run<OperateTanlentAttack>(_skillId); }
    bool castsWithoutEnemy() const override { return false; }
    bool reachesAtOnce(const LivethingObj& target, float reach) const override;
};

}  // namespace game
