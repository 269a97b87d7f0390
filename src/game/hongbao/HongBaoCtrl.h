// The guild's red packets: handing them out and grabbing them.
#pragma once

#include <string_view>

#include "game/base/BaseCtrl.h"

namespace game {

class HongBaoCtrl final : public BaseCtrl<HongBaoCtrl> {
public:
    /// Opens the red packets' main window.
    void openView();
    /// Grabs the packet that a chat line offers: its giver's role id and the packet's id, as the line carries them.
    void getHongBao(std::string_view roleId, std::string_view packetId);
};

}  // namespace game
