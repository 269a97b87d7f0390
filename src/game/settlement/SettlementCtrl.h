// The result screens that close a fight, a dungeon or a stretch of time away. Each kind of result registers its view
// by its type from its own folder; the controller opens the one that a record names, on a call or on
// `SettlementEvent::OPEN_SETTLEMENT_VIEW`. A view closes itself on `CLOSE_SETTLEMENT_VIEW`.
//
//     const SettlementViewRegistration kView(kOfflineHang, [](SettlementRecord record) { ... });
#pragma once

#include <any>
#include <functional>
#include <string>

#include "data/cfg/Records.h"
#include "game/base/BaseCtrl.h"

namespace game {

struct SettlementRecord {
    int viewType = 0;
    config::Gains list;  ///< The items won.
    std::any others;     ///< What the view of that type reads besides the items, as its own struct.
};

struct SettlementViewRegistration {
    using Opener = std::function<void(SettlementRecord)>;

    SettlementViewRegistration(int viewType, Opener open);
};

class SettlementCtrl final : public BaseCtrl<SettlementCtrl> {
public:
    /// Opens the view registered for the record's type; a type without one shows nothing. `event` names what the view
    /// fires when it closes, if anything.
    void openView(const std::string& event, SettlementRecord record);

private:
    void init() override;
};

}  // namespace game
