// The forbidden land's part of the bosses: its list and challenge, the boss's rage, the entries of the day and their
// reset, and the popup that offers the reset.
#pragma once

#include "data/proto/proto_316.h"
#include "game/base/BaseCtrl.h"

namespace game {

class JindiBossCtrl final : public BaseCtrl<JindiBossCtrl> {
public:
    void getJinDiBossList();
    void challengeJinDiBoss(int floor);
    void getJinDiBossRage();
    void getJinDiBossEnterData();
    void requestRestJinDiBoss();

    /// Opens the popup that offers the reset, unless it is open or on its way.
    void openResetView();

private:
    void init() override;

    void syncJindiBossList(const proto::U31601& record);
    void syncJindiBossInfo(const proto::U31603& record);
};

}  // namespace game
