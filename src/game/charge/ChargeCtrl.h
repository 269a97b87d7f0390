// The recharge tiers of this edition, which of them the role has bought, and the recharge screen. Every purchase of a
// tier goes through `SDKManager::pay`; the tiers are looked up here.
#pragma once

#include <map>
#include <optional>

#include "data/proto/proto_120.h"
#include "game/base/BaseCtrl.h"
#include "game/sdk/PayTiers.h"

namespace config {
struct ChargeTier;
}

namespace game {

class ChargeCtrl final : public BaseCtrl<ChargeCtrl> {
public:
    using Tiers = PayTierList;

    /// The tiers of the list that the setting "chargeFlag" names (2 when it names none); empty when there is no
    /// such list.
    const Tiers& getChargeData() const { return _tiers; }
    /// Null for a tier number that the list lacks.
    const config::ChargeTier* findTier(int index) const;
    /// The list that the setting "chargeFlag" names.
    static int chargeFlag();

    /// Opens the recharge screen, or closes and opens it again.
    void openView();
    void closeView();
    /// The tiers bought, as the server last said; none until it has.
    const std::optional<proto::U12041>& getData() const { return _bought; }

    /// While the player drags the tiers, a touch on one buys nothing.
    bool isScrolling() const { return _scrolling; }
    void setScrolling(bool scrolling) { _scrolling = scrolling; }

private:
    void init() override;
    void onBoughtList(const proto::U12041& bought);

    Tiers _tiers;
    std::optional<proto::U12041> _bought;
    bool _scrolling = false;
};

}  // namespace game
