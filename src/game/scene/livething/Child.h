// A married player's child.
#pragma once

#include "game/scene/livething/follower/NamedFollower.h"
#include "sys/PathDefine.h"

namespace game {

class Child final : public NamedFollower {
public:
    explicit Child(const std::shared_ptr<PetVo>& vo) : NamedFollower(LivethingType::CHILD, vo) {}

    bool isMainRoleAnim() const override { return getType() == LivethingType::MAIN_CHILD; }

private:
    int getLook(const ObjVo& owner) const override { return owner.child_skin; }
    const std::string& getOwnName(const ObjVo& owner) const override { return owner.child_name; }
    std::string getBodyPath(int resId) const override { return sys::PathDefine::getChildPath(resId); }
};

}  // namespace game
