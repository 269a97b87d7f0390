// The guild's holy site: its three attributes, the tries that raise them and the confirmation of a try's gain.
#pragma once

#include <optional>

#include "data/proto/proto_154.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GuildHolyCtrl final : public BaseCtrl<GuildHolyCtrl> {
public:
    void sendHolyInfo() { sendGameNetProto(proto::P15423{}); }
    void sendHoly(int type, int act);
    /// Remembers the type for the result.
    void sendConfirmHolyAttr(int type, int res);
    /// The server has taken the last confirmation sent.
    void onConfirmed();

private:
    void init() override;

    void onHolyInfo(const proto::U15424& holy);
    void onHoly(const proto::U15427& result);

    std::optional<int> _holyType;  ///< Of the last confirmation sent.
};

}  // namespace game
