// The figure of the player's own role, whose record is `MainRoleVo`. There is an `instance` while a scene runs. It
// reports its moves to the server, announces its states, drops into and flies out of scenes, and is never hidden.
#pragma once

#include <memory>

#include "engine/base/Singleton.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/WantedEnemy.h"

namespace game {

class AfterimageTrail;

class MainRole final : public Role, public engine::Singleton<MainRole> {
public:
    explicit MainRole(ObjVoPtr vo);
    ~MainRole() override;

    void loop(float dt, double ct) override;
    void changeState(LtStateType id, const StateParam& param = {}) override;

    // Entering and leaving the scene

    /// Until it has entered, the figure cannot move.
    bool isEnterScene() const { return _isEnterScene; }
    void setEnterScene(bool hasEntered) { _isEnterScene = hasEntered; }
    void doEnter();
    /// False, with a notice, when the player's level is too low for the map.
    bool doLeave(const LeaveParam& leave);
    /// The bare, somersaulting body of the drop and the ascent.
    void playTransitAnim();
    /// Offers the shoes for sale when only they are lacking. `notify` tells the player the reason for a refusal.
    bool canUseFlyShoes(bool notify = false) const;

    // Moving

    bool canDoMove() const override { return _isEnterScene && Role::canDoMove(); }
    /// Runs on the spot while the joystick pushes against a wall, and stops when it is released.
    void checkRockerState();
    /// Tells the other players where the figure is heading.
    static void sendWalkPointBroadcast(Vec2 p1, std::optional<Vec2> p2 = {}, int moveType = MoveType::WALK);
    /// Tells the server where it is.
    static void sendWalkPoint(Vec2 pos);

    /// Starts a trail of afterimages at these ground positions. A preset without a row changes nothing.
    void setShadowInfo(const std::vector<Vec2>& positions, int shadowId);
    void cleanShadowInfo();
    const AfterimageTrail& getTrail() const { return *_trail; }

    // Fighting

    void doAttack(AttackParam attack, bool force = false) override;
    int getNextSkill();
    /// Keeps the target while it can be attacked, and else selects the best enemy.
    void searchEnemy(const WantedEnemy& wanted = {});
    bool inFight() const override;
    bool inPK() const;
    void setHp(int64_t hp) override;
    void updateHp() override;
    /// The client's time of the last dash at a target.
    double getLastFastAtkTime() const { return _lastFastAtkTime; }
    void setLastFastAtkTime(double time) { _lastFastAtkTime = time; }
    /// Where a dash without a target leads, during the tutorial's scripted fight.
    std::optional<Vec2> getKillSpMonPos() const { return _killSpMonPos; }
    void setKillSpMonPos(std::optional<Vec2> pos) { _killSpMonPos = pos; }

    bool isEscort() const { return _vo->escort_status > 0; }
    bool isGuildFlags() const { return hasGuildFlag(); }

    void doSit() override;
    bool doDouble() override;
    void setGatherTime(double seconds) override;

    // Looks

    void checkInSafeArea() override;
    void updateNameColor();
    bool checkInMaskBoss() override;
    bool isMainRoleAnim() const override { return true; }
    void setConceal(bool) override {}
    void updateConceal() override {}
    void clickCallBack() override {}

private:
    void initStateMachine() override;
    void addTouchLayer() override {}
    void dispose() override;
    TaskLooks getTaskExAnim() const override;

    bool _isEnterScene = false;
    bool _isSafeArea = true;
    int _curPlaySkill = 0;                          ///< Of the attack in progress.
    LtStateType _cutStateType = LtStateType::NONE;  ///< The last state announced.
    double _lastFastAtkTime = 0;
    std::optional<Vec2> _killSpMonPos;
    std::unique_ptr<AfterimageTrail> _trail;
};

}  // namespace game
