// The VIP levels that recharging reaches: which levels' gifts are claimed, the claims, the red dot of a waiting gift,
// and the VIP window, which the recharge screen opens and closes too.
#pragma once

#include "data/proto/proto_124.h"
#include "game/base/BaseCtrl.h"
#include "game/vip/VipModel.h"

namespace game {

class VipCtrl final : public BaseCtrl<VipCtrl> {
public:
    const VipModel& getModel() const { return _model; }
    /// Whether a reached level's gift waits; the main screen's recharge button shows it, never the VIP button.
    bool checkRedPoint();
    /// Opens the VIP window afresh, closing one that is open.
    void openView();
    void closeView();

    void sendVipLevelReq();
    /// Refuses a level above the own VIP level with a notice, and sends nothing then.
    void sendReceiveGiftReq(int lev);

private:
    void init() override;
    void onVipLevelInfo(const proto::U12401& info);
    void onReceiveGiftResult(const proto::U12403& result);

    VipModel _model;
};

}  // namespace game
