// Showing love: the couple's show-love acts and their counts, the notices that they send, and the packets that they
// scatter, whose grabs open a list of their own.
#pragma once

#include <string>

#include "data/proto/proto_309.h"
#include "game/base/BaseCtrl.h"

namespace game {

class MarryShowLoveCtrl final : public BaseCtrl<MarryShowLoveCtrl> {
public:
    void sendDogFood(int type);
    /// Grabs a show-love packet whose id a chat link spells in decimal; a malformed id sends nothing.
    void getMarryRedBag(const std::string& packetId, int type);
    void requestDogFoodNotice();
    void requestShowLoveTimes();

private:
    void init() override;

    void syncMarryRedBag(const proto::U30933& packet);
    void syncDogFoodNotice(const proto::U30935& notices);
    void syncShowLoveTimes(const proto::U30937& counts);
};

}  // namespace game
