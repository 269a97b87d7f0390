// The operated xiangong events: their targets, and their red dot as the guild changes.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateXianGongCtrl final : public BaseCtrl<OperateXianGongCtrl> {
private:
    void init() override;

    void syncXianGongData(const proto::U30823& targets);
};

}  // namespace game
