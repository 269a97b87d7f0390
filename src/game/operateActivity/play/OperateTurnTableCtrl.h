// The turntable of the operated events: its window, its description and its lines of who won what. Its draws go as
// the draw events' do.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateTurnTableCtrl final : public BaseCtrl<OperateTurnTableCtrl> {
public:
    /// Opens the window unless it is open or loading.
    void openView();
    bool isOpen() const;

private:
    void init() override;

    void syncTurnTableRecordData1(const proto::U30826& history);
    void syncTurnTableCfgData(const proto::U30861& config);
};

}  // namespace game
