// The escort.
#pragma once

#include <optional>

#include "data/proto/proto_169.h"
#include "game/base/BaseCtrl.h"

namespace game {

class ConvoyCtrl final : public BaseCtrl<ConvoyCtrl> {
public:
    void openView();
    /// Whether the player is escorting.
    bool getConvoyStatus() const;
    /// Blesses another player's escort.
    void sendBless(Int64 rid);
    /// Walks to where escorts start and opens the escort window there, or says that the player escorts already.
    void finConvoyStartWay();
    /// Takes on another escort.
    void acceptConvoy();
    /// Escorts done today.
    int getPlayTimes() const;

private:
    void init() override;

    /// The latest escort record; none until the server has told one.
    std::optional<proto::U16902> _convoyData;
};

}  // namespace game
