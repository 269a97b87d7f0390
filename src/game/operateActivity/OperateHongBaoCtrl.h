// The operated red packets: their description, which asks the red packets for the player's own, and their red dot.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateHongBaoCtrl final : public BaseCtrl<OperateHongBaoCtrl> {
private:
    void init() override;

    void syncHongBaoData(const proto::U30860& config);
};

}  // namespace game
