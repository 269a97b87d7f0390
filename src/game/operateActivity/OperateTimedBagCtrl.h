// The operated timed bags: their description and what the player has bought of them.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateTimedBagCtrl final : public BaseCtrl<OperateTimedBagCtrl> {
private:
    void init() override;

    void getTimedBagData(const proto::U30824& bought);
    void syncTimedBagConfig(const proto::U30855& config);
};

}  // namespace game
