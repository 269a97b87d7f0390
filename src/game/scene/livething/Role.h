// The figure of a player: a body with its shadow, weapon, wing and mount, the labels over it and its followers.
//
// Role.cpp has its life, upkeep and behaviour; role/ has its looks and animation, its riding, and its labels.
#pragma once

#include "game/effect/EffectSlot.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/role/MountHop.h"
#include "game/scene/livething/role/RoleLayers.h"

namespace game {

/// The models that a figure shows in the present scene; 0 is none.
struct RoleLooks {
    int mountId = 0;
    int chassisId = 0;
    int shadowId = 0;
    int weaponId = 0;
    int wingId = 0;
    int dragonSoul = 0;

    bool operator==(const RoleLooks&) const = default;
};

class Role : public LivethingObj {
public:
    /// The first skill of the attack rotation.
    static constexpr int kFirstSkillId = 2;

    explicit Role(ObjVoPtr vo) : Role(LivethingType::ROLE, std::move(vo)) {}

    void init() override;
    void loop(float dt, double ct) override;
    void addTo(engine::Node& parent) override;

    // Behaviour

    void changeState(LtStateType id, const StateParam& param = {}) override;
    /// Stands the figure up or lays it dead.
    void updateHp() override;
    bool canDoAttack() const override;
    void clickCallBack() override;
    virtual bool inFight() const { return isAttack(); }
    virtual bool isRobot() const { return false; }
    bool isEnter() const { return isIn(LtStateType::ENTER); }
    bool isLeave() const { return isIn(LtStateType::LEAVE); }
    /// The skill that the rotation chose last.
    int getNextSkillId() const { return _nextSkillId; }
    void setNextSkill(int skillId) { _nextSkillId = skillId; }

    bool canDoSit() const;
    bool canDoDouble() const;
    virtual void doSit();
    virtual bool doDouble();
    bool isSit() const { return isIn(LtStateType::SIT, LtStateType::DOUBLE); }
    bool isDouble() const { return isIn(LtStateType::DOUBLE); }
    /// Seats the figure as its record says; false when the record does not have it seated.
    bool updateSitState();

    bool canDoGather() const { return isIn(LtStateType::STAND, LtStateType::DOUBLE_STAND); }
    void doGather(ObjId objId, std::optional<GatherParam::Custom> customObj = {});
    bool isGather() const { return isIn(LtStateType::GATHER); }
    /// Also forgets the gathering time.
    void setGatherObjId(ObjId objId);
    /// The seconds that the server reports; 0 stops the gathering.
    virtual void setGatherTime(double seconds);
    /// None until the server has reported it.
    std::optional<double> getGatherTime() const { return _gatherTime; }

    // Looks and animation

    /// Writes the body's model into the record; false when it cannot have changed.
    virtual bool updateResId(int fashionId);
    void setResPath(int resId);
    /// Shows the record's model.
    void updateBody();
    /// Chooses the looks for the present scene, and unless `noReplay` shows them.
    void updateLooks(bool noReplay = false);
    const RoleLooks& getLooks() const { return _looks; }
    /// Null for a layer that the figure has not needed yet.
    AnimContainer* getExAnim(AnimType type) const { return _exAnimList.find(type); }

    void playStateAnim(StateAnim request = {}) override;
    void setDir(AnimDir facing) override;
    Vec2 layout() override;

    bool isHide() const { return !getLayer().isVisible(); }
    void setConceal(bool isConceal) override;
    /// Follows the display settings.
    virtual void updateConceal();
    std::optional<int> checkInMaskArea() override;

    // Riding

    /// Starts the hop onto or off the mount.
    void playJumpMount();
    void playMountCom(bool keepHeight = false) override;
    bool isPlayingMount() const { return _hop.has_value(); }
    /// The copy of the other rider that is drawn within this figure; null when there is none.
    Role* getOtherSteed() const { return _odSteed.get(); }

    // Labels

    void updateName() override;
    void updateTitle() override;
    void updateTitleVis() override;
    /// The title that the figure's status earns it; 0 for none.
    int getTitle2() const;
    void checkInSafeArea() override;
    /// Replaces the flag shown, for a status that has one.
    void addFlag(int battleStatus);
    void removeFlag() { _flagIcon.reset(); }

    // The followers. The registry owns them, and removes them with this figure.
    FigureHandle pet;
    FigureHandle aerobat;
    FigureHandle myChild;
    FigureHandle myToy;
    FigureHandle faqi;  ///< The magic artefact worn.
    FigureHandle beauty;
    FigureHandle companion;  ///< The player's own only: the beauty that goes along.

protected:
    /// What the current main task lends the figure.
    struct TaskLooks {
        std::optional<int> wing;
        std::optional<int> title;
    };

    /// An animation of a state, apart from how it is played.
    struct Pose {
        std::optional<LtStateType> stateId;  ///< Without one, the present state's.
        std::string suffix;
    };

    Role(LivethingType type, ObjVoPtr vo) : LivethingObj(type, std::move(vo)) {}

    void initStateMachine() override;
    void dispose() override;
    virtual void checkSit();

    virtual std::string getBodyPath(int resId) const;
    virtual TaskLooks getTaskExAnim() const { return {}; }
    virtual void updateLooksTower();
    virtual void updateLooksWar();
    virtual void updateLooksNormal();
    virtual void updateLooksZOrder();
    virtual void playMountAnim();
    /// Shows model `id` on a layer, or hides the layer for 0.
    void playExAnim(AnimType type, int id, const Pose& pose, AnimOptions options = {});

    RoleLooks _looks;
    RoleLayers _exAnimList{*this};
    Pose _recorded;  ///< The last request, which is played again whenever the looks may have changed.
    int _nextSkillId = kFirstSkillId;

private:
    bool standsAlone() const;
    void runPeriodicJobs();
    void updateFollowers();
    bool isDue(int period) const { return _times % period == 0; }

    void updateLooksCar();
    void wearBattleWing();
    void replay();
    void playWingAndWeapon(const Pose& pose, const AnimOptions& options);
    void playDragonSoul(int times);

    /// The state whose animation shows `state` on whatever the figure rides.
    LtStateType ridingState(LtStateType state) const;
    bool hasMountUnder() const;
    /// How far what the figure rides moves its body from the ground.
    Vec2 seatOffset() const;
    Vec2 doubleSteedOff() const;
    const Role* findOtherRider() const;
    void doMountJump(float dt);
    void tintMount(engine::Color color, engine::BlendFunc blend);
    void updateRiderVisibility();
    void updateOtherSteed();
    void refreshOtherSteed();

    /// Returns the height of the last label placed.
    float stackLabels(Vec2 body, float seatX);
    void updateNameColor(bool inSafe);

    int _times = 0;  ///< The frame counter of the upkeep.
    std::optional<int> _resPathId;
    bool _cacheStateAnim = false;  ///< The mount layers have yet to follow the last animation request.
    std::optional<MountHop> _hop;
    engine::Owned<Role> _odSteed;
    EffectSlot _flagIcon;
    ObjId _gatherObjId = 0;
    std::optional<double> _gatherTime;
};

}  // namespace game
