// The smash-egg event: eggs smashed for a key item or gold, with milestones of smashes.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class TurnEggCtrl final : public BaseCtrl<TurnEggCtrl> {
public:
    /// Shows (or with `show` false closes) what a smash brought.
    void openSuccessView(bool show, const proto::U30819& result);
    /// Opens (or closes) the egg smash's window.
    void openView(bool show);
    /// The event's milestones, prizes and prices.
    void setCfg(const proto::U30858& config);
    /// The event's data.
    void setData(const proto::U30804& record);
    /// A milestone has been claimed.
    void setList(const proto::U30821& claim);
};

}  // namespace game
