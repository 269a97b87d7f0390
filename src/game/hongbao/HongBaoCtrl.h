// The guild's red packets: the player's own packets of every list kind, handing them out to the guild, grabbing from
// those that guild chat offers, and the grab history. The red-packet window and the grab result are its screens; the
// main screen's right-side button shows while a general packet waits to be handed out.
#pragma once

#include <string_view>

#include "game/base/BaseCtrl.h"
#include "game/hongbao/HongBaoDataModel.h"

namespace game {

class HongBaoCtrl final : public BaseCtrl<HongBaoCtrl> {
public:
    /// Opens the red-packet window on its first tab, and takes the dot off the main screen's button.
    void openView();
    /// Grabs the packet that a chat line offers: its owner's role id and the packet's id, as the line carries them.
    void getHongBao(std::string_view roleId, std::string_view packetId);
    /// Asks the player's packets of a kind: 0 the general ones, or a red-packet event's id.
    void getMyHongBao(uint32_t type = 0);
    /// Asks the grab history.
    void getMyHisList();
    /// Hands one of the player's packets out to the guild, and opens the chat on the guild's channel.
    void sendHongBao(uint32_t id);
    /// Shows or hides the main screen's button by the general packets; nothing before their first list.
    void checkRedPoint();
    /// Opens the grab result over the chat; one that is open already stays as it is.
    void showOpenStatus(const proto::U15451& record);

    const HongBaoDataModel& dataModel() const { return _dataModel; }
    HongBaoDataModel& dataModel() { return _dataModel; }

private:
    void init() override;
    void initFBdata();
    void syncMyList(const proto::U15447& record);
    void syncMyHisList(const proto::U15449& record);
    void syncResultList(const proto::U15451& record);

    HongBaoDataModel _dataModel;
};

}  // namespace game
