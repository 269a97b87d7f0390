// The operated points events: their tiers' description and the claims of a tier.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateIntegralCtrl final : public BaseCtrl<OperateIntegralCtrl> {
public:
    void getIntegralReward(uint32_t actId, uint32_t id);

private:
    void init() override;

    void syncIntegralResult(const proto::U30821& claim);
    void syncIntegralConfig(const proto::U30854& config);
};

}  // namespace game
