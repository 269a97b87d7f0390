// The flying treasure that floats beside a player and casts its talent skills.
#pragma once

#include "game/scene/livething/follower/Follower.h"

namespace game {

class Aerobat : public Follower {
public:
    explicit Aerobat(const std::shared_ptr<PetVo>& vo) : Aerobat(LivethingType::AEROBAT, vo, {150, 50}) {}

    void loop(float dt, double ct) override;
    /// It has one animation, whatever the state.
    void playStateAnim(StateAnim request = {}) override;
    bool isMainRoleAnim() const override { return getType() == LivethingType::MAIN_AEROBAT; }

    /// For the player's own. With the target out of range, the player closes in and the skill is cast on arrival.
    void useTanlentSkill(int skillId);
    /// The skill that waits for its target to come into range.
    std::optional<int> getPreSkillId() const { return _preSkillId; }

protected:
    Aerobat(LivethingType type, const std::shared_ptr<PetVo>& vo, Vec2 offset) : Follower(type, vo, offset) {}

private:
    int getLook(const ObjVo& owner) const override { return owner.skin_fabao; }
    std::string getBodyPath(int resId) const override;
    void tanlentSkill();

    std::optional<int> _preSkillId;
    bool _playsOnce = false;
};

}  // namespace game
