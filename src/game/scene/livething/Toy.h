// A child's toy. It follows the child, or its owner when there is none.
#pragma once

#include "game/scene/livething/Role.h"
#include "game/scene/livething/follower/NamedFollower.h"
#include "sys/PathDefine.h"

namespace game {

// Supplies the toy's side of the follower logic: model, name and path come from the toy fields of
// the owner's record, and a `toy_skin` of 0 makes the base hide the figure. The leader is looked
// up anew at each decision, so the toy turns to the owner once the child's handle is empty, and
// back when there is a child again.
class Toy final : public NamedFollower {
public:
    explicit Toy(const std::shared_ptr<PetVo>& vo) : NamedFollower(LivethingType::TOY, vo) {}

    bool isMainRoleAnim() const override { return getType() == LivethingType::MAIN_TOY; }

private:
    int getLook(const ObjVo& owner) const override { return owner.toy_skin; }
    const std::string& getOwnName(const ObjVo& owner) const override { return owner.toy_name; }
    std::string getBodyPath(int resId) const override { return sys::PathDefine::getToyPath(resId); }
    const Obj& getLeader(const Role& owner) const override {
        return owner.myChild ? static_cast<const Obj&>(*owner.myChild) : owner;
    }
};

}  // namespace game
