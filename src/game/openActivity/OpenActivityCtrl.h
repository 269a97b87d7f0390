// The events of a server's first days.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/openActivity/OpenActivityModel.h"

namespace game {

struct OpenActivityPage {
    int panelType = 1;
    int tab = 1;
};

class OpenActivityCtrl final : public BaseCtrl<OpenActivityCtrl> {
public:
    /// Opens the hall.
    void openView(OpenActivityPage page);
    void openInvestPlanView();
    void openHundredReturnView();
    void openEveryFirstView();
    void openYuanBaoReturnView();

    OpenActivityModel& getModel() { return _model; }
    /// Announces the last open list again.
    void fireOpenActivityListEvent();
    bool isBuyAllYBReturn() const;
    /// Whether the currency-return offer of this event and grade has been bought.
    bool isBuyYuanBaoReturn(int activityId, int grade) const;
    /// Claims or buys one reward row of an event.
    void sendReceive(int lib, int activityId);

private:
    OpenActivityModel _model;
};

}  // namespace game
