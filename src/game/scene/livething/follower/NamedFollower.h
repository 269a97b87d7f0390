// A follower on foot, whose plate shows its own name and then its owner's.
#pragma once

#include "game/scene/livething/follower/Follower.h"

namespace game {

class NamedFollower : public Follower {
public:
    void init() override;
    void updateName() override;
    /// Always white.
    void setNameColor(engine::Color, bool force = false) override;
    Vec2 layout() override;
    bool isEnemy() const override { return false; }

protected:
    NamedFollower(LivethingType type, const std::shared_ptr<PetVo>& vo) : Follower(type, vo, {120, 20}) {}

    virtual const std::string& getOwnName(const ObjVo& owner) const = 0;

private:
    std::string _ownName;  // what the plate was last made from
    std::string _ownerName;
};

}  // namespace game
