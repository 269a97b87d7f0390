// A figure that acts. Its states animate and move it; messages, operations and the states themselves ask for a change
// through the `do...` entry points, which refuse what the present state does not allow.
#pragma once

#include <array>
#include <deque>

#include "game/effect/EffectSlot.h"
#include "game/scene/livething/Obj.h"
#include "game/scene/livething/state/StateBase.h"

namespace game {

/// A request for the body animation of a state.
struct StateAnim {
    std::function<void()> callback;      ///< With one, the animation plays once and then calls it.
    std::string suffix;                  ///< Picks a variant: "2" turns "jump" into "jump2".
    std::optional<LtStateType> stateId;  ///< Without one, the present state's.
    bool force = false;                  ///< Starts again what is already playing.
    std::optional<FrameRange> frames;    ///< In place of those of the model's row.
    bool noRecord = false;               ///< A player figure does not keep the request for its later refreshes.
};

/// One step of a walk that the server has reported.
struct MoveStep {
    int mType = MoveType::WALK;
    Vec2 gpos;  ///< In pixels.
    bool autoStop = true;
    std::optional<float> forceSpeed;
};

enum class JumpAction { Plain = 1, MultiHop, ToFly, AlongList };

class LivethingObj : public Obj {
public:
    static constexpr int kMaskedOpacity = 150;

    void init() override;
    void loop(float dt, double ct) override;

    // Entry points

    virtual void doStand(bool force = false);
    bool doIdle();
    void doMove(MoveParam move);
    virtual void doAttack(AttackParam attack, bool force = false);
    /// Only a pushed monster changes state; other hits just show.
    void doInjured(const InjuredParam& hit);
    void doFolat(const InjuredParam& hit);
    void doDie(const DieParam& death = {});
    void doRush(MoveParam rush) { changeState(LtStateType::RUSH, std::move(rush)); }
    /// A jump by fly shoes is never refused.
    void doJump(Vec2 target, JumpAction action = JumpAction::Plain, std::optional<AnimDir> dir = {},
                bool isFlyShoes = false);
    void doJumpUp(const JumpParam& jump);
    void doJumpUpTwo(const JumpParam& jump) { changeState(LtStateType::JUMP_UP2, jump); }
    bool doJumpFly(const JumpParam& jump);
    bool doJumpDown(const JumpParam& jump);
    /// Unguarded. Asking for the present state enters it again; one that the kind lacks changes nothing.
    virtual void changeState(LtStateType id, const StateParam& param = {});

    // Guards and state queries

    bool canDoStand() const;
    virtual bool canDoMove() const;
    virtual bool canDoAttack() const;
    virtual bool canDoInjured() const { return !_isDead; }
    bool canDoFloat() const;
    bool canDoJump() const;
    bool canBeAttack() const { return !_isDead && isEnemy(); }

    LtStateType getCurStateID() const { return _stateMachine.getCurStateID().value_or(LtStateType::NONE); }
    /// Whether the present state is one of these.
    template <class... States>
    bool isIn(States... states) const {
        return ((getCurStateID() == states) || ...);
    }
    bool isStand() const;
    bool isMove() const;
    bool isAttack() const { return isIn(LtStateType::ATTACK); }
    bool isJump() const;

    // Animation

    /// While the figure is concealed, nothing plays and the callback runs at once.
    virtual void playStateAnim(StateAnim request = {});
    /// The body alone, whatever a kind adds to `playStateAnim`.
    void stateAnim(StateAnim request);
    /// The model whose animation rows serve when the figure's own has none.
    int getDefaultName() const;
    /// The state whose animation was asked for last.
    LtStateType getCurPlayStateId() const { return _curPalyStateId; }
    /// Its action, without suffix.
    std::string_view getCurAnimName() const { return LTStateTypeName(_curPalyStateId); }

    /// The body's offsets from the feet, for lunges and jumps.
    void setOffX(float x);
    void setOffY(float y);
    float getOffY() const { return _offY; }
    float getAnimOffY() const { return _bodyAnim.animOffy(); }
    float getBodyHeight() const { return getOffY() + getAnimOffY(); }

    // Touch and selection

    virtual void clickCallBack() {}
    void removeTouchLayer();
    /// Shows or takes away the scene's selection mark.
    virtual void setSelected(bool isSelected);
    void setConceal(bool isConceal) override;

    // Periodic checks

    virtual void updateTitle();
    virtual void updateTitleVis() {}
    void setTitleVis(bool visible);
    /// The body's new opacity, when the figure has entered or left a mask.
    virtual std::optional<int> checkInMaskArea();
    virtual bool checkInMaskBoss() { return false; }
    virtual void checkInSafeArea() {}

    // Hit points and enmity

    virtual void setHp(int64_t hp);
    int64_t getHp() const { return _vo->hp; }
    /// Brings the figure in line with the hit points of its record.
    virtual void updateHp() { setHp(getHp()); }
    /// Shows a loss of hit points, and starts the figure's death when it had no more than that.
    void dectHp(int64_t value);
    bool isDead() const override { return _isDead; }
    /// Whether the player may attack it.
    virtual bool isEnemy() const;
    bool hasGuildFlag() const;
    PKModelType pkModel() const { return static_cast<PKModelType>(_vo->pk_mod); }
    bool pkRed() const { return _vo->pk_red == 1; }

    void selectTarget(ObjId objId) { _targetId = objId; }
    void cleanTarget() { _targetId = 0; }
    ObjId getAttackTarId() const { return _targetId; }
    LivethingObj* getAttackTarget() const;

    // Movement

    /// Pixels a frame.
    float getSpeed(std::optional<float> forceSpeed = {}) const;
    void updateVoPos() override;
    /// The steps still to be taken, which the scene's messages fill.
    std::deque<MoveStep>& getMovePath() { return _movePath; }
    /// Starts the next step, if there is one. A walk waits while the figure jumps.
    bool checkNextMove();
    void doMoveAct(const MoveStep& step);

    bool isOnMount() const { return _vo->status_steed == SteedStatus::MOUNT; }
    bool isOnChassis() const { return _vo->status_steed == SteedStatus::CHASSIS; }
    /// Whether it takes the DOUBLE_ states: it shares a mount, or rides alone on one that seats two.
    bool ridesDouble() const { return isDoubleSteed() || (isOnMount() && isDoubleMount()); }
    /// The other rider, or null.
    LivethingObj* getDoublePartner() const;
    /// Changes from a mount that seats one to the chassis, on which a figure can fight and jump.
    void autoSetMountState();
    /// Ends a player figure's hop onto or off its mount.
    virtual void playMountCom(bool /*keepHeight*/ = false) {}

    /// The state object under an id; null when the kind lacks it.
    StateBase* getState(LtStateType id) const { return static_cast<StateBase*>(_stateMachine.getState(id)); }

protected:
    enum class TitleSlot { First, Second };

    LivethingObj(LivethingType type, ObjVoPtr vo) : Obj(type, std::move(vo)) {}

    void dispose() override;

    /// Registers the kind's states with `addState`. `init` calls it.
    virtual void initStateMachine() = 0;
    /// A state that needs more than a `LivethingObj` is given its figure: `addState<StateEnter>(ENTER, *this)`.
    template <class State, class Figure>
    void addState(LtStateType id, Figure& figure) {
        _stateMachine.addState(id, engine::make<State>(figure));
    }
    template <class State>
    void addState(LtStateType id) {
        addState<State>(id, *this);
    }

    /// `init` calls it; a kind that cannot be tapped overrides it with nothing.
    virtual void addTouchLayer() { makeTouchLayer({}); }
    /// `area` has its origin at the middle of its bottom edge; without one it is of a figure's usual size.
    void makeTouchLayer(std::optional<engine::Rect> area);

    /// Shows the title in the slot, or none for 0.
    virtual void checkTitle(TitleSlot slot, int64_t titleId);
    /// Null while the slot is empty.
    Effect* getTitle(TitleSlot slot) const { return _titles[static_cast<size_t>(slot)].effect.get(); }
    /// The `layout` of a figure whose body stays put: the plate over its head, and the title over the plate.
    Vec2 layoutLabels();

    bool _isDead = false;
    bool _isInMaskArea = false;

private:
    struct Title {
        EffectSlot effect;
        int64_t titleId = 0;
    };

    void runPeriodicCheck();

    LtStateMachine _stateMachine;
    engine::Handle<engine::Node> _touchLayer;
    std::array<Title, 2> _titles;
    std::deque<MoveStep> _movePath;
    LtStateType _curPalyStateId = LtStateType::NONE;
    std::optional<JumpAction> _jumpAction;
    ObjId _targetId = 0;
    int _stepTimes = 0;
};

}  // namespace game
