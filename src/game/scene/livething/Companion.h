// The beauty who goes along with the player: the strongest of the player's own beauties, walking at the role's side.
// Only the player's figure has one; the server tells nothing of other players' beauties.
#pragma once

#include "game/scene/livething/follower/Follower.h"
#include "sys/PathDefine.h"
#include "sys/RunValue.h"

namespace game {

struct CompanionLook {
    int model = 0;  ///< From `kCompanionModelBase`; 0 while the player owns no beauty.
};
/// The figure of the player's beauty in the world.
inline sys::RunValue<CompanionLook> companionLook;
/// Beauty 3 walks as the model 9303 of "res/model/meiren/".
inline constexpr int kCompanionModelBase = 9300;

class Companion final : public Follower {
public:
    explicit Companion(const std::shared_ptr<PetVo>& vo) : Follower(LivethingType::COMPANION, vo, {-120, -40}) {}

    bool isMainRoleAnim() const override { return getType() == LivethingType::MAIN_COMPANION; }
    bool canDoAttack() const override { return false; }
    bool isEnemy() const override { return false; }

private:
    int getLook(const ObjVo&) const override { return companionLook.model; }
    std::string getBodyPath(int resId) const override { return sys::PathDefine::getModelPath("meiren", resId); }
};

}  // namespace game
