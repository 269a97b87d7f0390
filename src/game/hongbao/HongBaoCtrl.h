// The guild's red packets: handing them out and grabbing them.
#pragma once

#include <string_view>

#include "game/base/BaseCtrl.h"
#include "game/hongbao/HongBaoDataModel.h"

namespace game {

class HongBaoCtrl final : public BaseCtrl<HongBaoCtrl> {
public:
    /// Opens the red packets' main window.
    void openView();
    /// Grabs the packet that a chat line offers: its giver's role id and the packet's id, as the line carries them.
    void getHongBao(std::string_view roleId, std::string_view packetId);
    /// Asks the player's packets of a kind: 0 the general ones, or a red-packet event's id.
    void getMyHongBao(uint32_t type = 0);
    const HongBaoDataModel& dataModel() const { return _dataModel; }

private:
    HongBaoDataModel _dataModel;
};

}  // namespace game
