// The magic artefact that a player wears, floating at the player's side
// opposite the totem. It has one animation, whatever it does.
#pragma once

#include "data/cfg/FaqiData.h"
#include "game/scene/livething/follower/Follower.h"
#include "sys/PathDefine.h"

namespace game {

class Faqi final : public Follower {
public:
    explicit Faqi(const std::shared_ptr<PetVo>& vo) : Follower(LivethingType::FAQI, vo, {-150, 50}) {}

    /// The model of the artefact that the record wears; 0 for none, and for an
    /// artefact that the table lacks.
    static int skinOf(const ObjVo& owner) {
        const config::FaqiRow* artefact = config::FaqiData.DATA2.find(owner.faqi_id);
        return artefact ? artefact->skin_id : 0;
    }

    bool isMainRoleAnim() const override { return getType() == LivethingType::MAIN_FAQI; }
    void playStateAnim(StateAnim request = {}) override {
        request.stateId = LtStateType::STAND;
        Follower::playStateAnim(std::move(request));
    }

private:
    int getLook(const ObjVo& owner) const override { return skinOf(owner); }
    std::string getBodyPath(int resId) const override { return sys::PathDefine::getModelPath("fabao", resId); }
};

}  // namespace game
