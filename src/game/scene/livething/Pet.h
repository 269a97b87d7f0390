// The pet that walks beside a player, wanders while its owner stands, and, if it is the player's own, joins the fight.
// It is a player figure for the sake of its weapon and wing; it uses its states only to attack.
#pragma once

#include "game/scene/livething/Role.h"
#include "game/scene/livething/follower/Following.h"
#include "game/scene/livething/vo/PetVo.h"

namespace game {

class Pet final : public Role {
public:
    static constexpr int kSkillId = 1000;

    enum class Status { Standing, Following, Wandering, Attacking };

    explicit Pet(const std::shared_ptr<PetVo>& vo);

    void loop(float dt, double ct) override;
    /// The owner has set off: a pet that is wandering or resting decides again at once.
    void doFollow();
    Status getStatus() const { return _status; }
    bool checkNeedHide() const;

    void setConceal(bool isConceal) override;
    void updateConceal() override;
    bool canDoAttack() const override { return true; }
    bool isMainRoleAnim() const override { return getType() == LivethingType::MAIN_PET; }

    // What a player figure does and a pet does not.
    bool updateResId(int) override { return false; }
    void clickCallBack() override {}
    void updateHp() override {}
    void updateName() override {}
    void updateTitle() override {}
    void checkInSafeArea() override {}

private:
    void initStateMachine() override;
    std::string getBodyPath(int resId) const override;
    void updateLooksNormal() override;
    void updateLooksTower() override { updateLooksWar(); }
    void updateLooksWar() override;
    void updateLooksZOrder() override;
    void addTouchLayer() override {}
    void playMountAnim() override {}
    void checkSit() override {}

    void updateAi(float dt, double ct);
    void decide(const Role& owner, double ct);
    void wander(const Role& owner, double ct);
    void show(Status status);
    bool canDoAttackTar() const;
    void doAttackTar();

    Following _following;
    Status _status = Status::Standing;
    int _standTimes = 0;  ///< Decisions in a row that found it near enough to stand.
    Vec2 _wanderStep;     ///< Pixels a frame.
};

}  // namespace game
