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
    /// Hands one of the player's packets out to the guild, and opens the chat on the guild's channel.
    void sendHongBao(uint32_t id);

    const HongBaoDataModel& dataModel() const { return _dataModel; }
    HongBaoDataModel& dataModel() { return _dataModel; }

private:
    void init() override;
    void onMyHongBao(const proto::U15447& record);

    HongBaoDataModel _dataModel;
};

}  // namespace game
