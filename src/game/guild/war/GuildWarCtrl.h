// The war between guilds, and its exchange.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/guild/war/GuildWarModel.h"

namespace game {

class GuildWarCtrl final : public BaseCtrl<GuildWarCtrl> {
public:
    void openExchangeView();
    const GuildWarModel& getModel() const { return _model; }

    /// Whether automatic battle goes for the towers first.
    bool isSpecialHang() const { return _isSpecialHang; }
    void setSpecialHang(bool isSpecial) { _isSpecialHang = isSpecial; }
    /// Asks from where to attack the base; `GuildWarEvent::GET_NEAR_POS_INFO` follows.
    void sendAttackTarget(int base);
    /// Leaves the war car.
    void cancleWarCar();

private:
    void init() override;

    GuildWarModel _model;
    bool _isSpecialHang = false;
};

}  // namespace game
