// The guild's treasury: its items, the members' applications for them, their distribution and its log. The replies go
// to the treasury's page unchanged.
#pragma once

#include <cstdint>

#include "data/proto/proto_154.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GuildTreasuryCtrl final : public BaseCtrl<GuildTreasuryCtrl> {
public:
    void sendTreasuryItem() { sendGameNetProto(proto::P15431{}); }
    void sendApplyTreasuryItem(uint32_t id) { sendGameNetProto(proto::P15434{.id = id}); }
    void sendTreasuryItemApplyList(uint32_t id) { sendGameNetProto(proto::P15435{.id = id}); }
    void sendDistributionTreasuryItem(uint32_t id, Int64 rid) { sendGameNetProto(proto::P15437{.id = id, .rid = rid}); }
    void sendTreasuryItemLog() { sendGameNetProto(proto::P15438{}); }

private:
    void init() override;
};

}  // namespace game
