// The privilege card: its state, the activation and the daily claim, the red dot of a waiting gift, and its window.
// Other features read whether it is active from the role's `tequan` attribute or from `getTequanStatus`.
#pragma once

#include "data/proto/proto_306.h"
#include "game/base/BaseCtrl.h"
#include "game/tequan/TequanModel.h"

namespace game {

class TequanCtrl final : public BaseCtrl<TequanCtrl> {
public:
    /// Opens the window, unless it is open already.
    void openView();
    const TequanModel& getModel() const { return _model; }
    /// Tells the main screen whether today's gift waits.
    void checkRedPoint();
    /// Whether the card is active, as the server last said.
    bool getTequanStatus() const { return _model.getState() > 0; }

    void sendActivationInfo();
    void sendActivation();
    void sendRewardList();

private:
    void init() override;
    void onGetTequanInfo(const proto::U30601& info);

    TequanModel _model;
};

}  // namespace game
