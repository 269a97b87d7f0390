// Asks the server about other players.
#pragma once

#include <functional>

#include "data/proto/proto_173.h"
#include "game/base/BaseCtrl.h"

namespace game {

class PlayerInfoCtrl final : public BaseCtrl<PlayerInfoCtrl> {
public:
    /// `callback` runs once, when the answer for that role arrives.
    void getPlayerInfo(Int64 rid, std::function<void(const proto::U17302&)> callback);
    /// The same for the name, level and look alone.
    void getShortInfo(Int64 rid, std::function<void(const proto::U17302&)> callback);
};

}  // namespace game
