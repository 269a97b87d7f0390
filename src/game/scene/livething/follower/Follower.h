// The base of the figures that accompany a player uncontrolled. They keep beside their owner, are concealed with it,
// and hide in crowds, in war and while the frame rate is low. They cannot be tapped and have no hit points or titles.
#pragma once

#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/follower/Following.h"
#include "game/scene/livething/vo/PetVo.h"

namespace game {

class Follower : public LivethingObj {
public:
    void init() override;
    void loop(float dt, double ct) override;

    /// Takes the model that the owner's record asks for.
    void updateLooks();
    bool checkNeedHide() const;

    /// Never with a suffix.
    void playStateAnim(StateAnim request = {}) override;
    void setConceal(bool isConceal) override;
    bool canDoAttack() const override { return true; }
    void updateHp() override {}
    void updateTitle() override {}

protected:
    Follower(LivethingType type, const std::shared_ptr<PetVo>& vo, Vec2 offset)
        : LivethingObj(type, vo), _following(vo->roleId, offset) {}

    /// The model that the owner's record asks for; 0 for none.
    virtual int getLook(const ObjVo& owner) const = 0;
    virtual std::string getBodyPath(int resId) const = 0;
    virtual const Obj& getLeader(const Role& owner) const;
    Role* getOwner() const { return _following.getOwner(); }

private:
    void initStateMachine() override;
    void addTouchLayer() override {}
    void updateAi(float dt, double ct);

    Following _following;
    bool _isWalking = false;
};

}  // namespace game
