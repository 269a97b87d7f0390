// The result of a dungeon that is played alone: won or lost, the experience dungeon's grade, the rewards, and a count
// to the way out. Leaving it, by its buttons or when the count ends, leaves the dungeon.
#pragma once

#include "game/base/BaseView.h"
#include "game/settlement/SettlementCtrl.h"
#include "util/tools/Countdown.h"

namespace game {

class FubenSettlementView final : public ViewWith<SettlementRecord> {
private:
    void init() override;
    void openViewCallBack() override;

    void showGrade(int grade, int kills, int64_t exp);
    void countDown();
    void exit();

    int _dungeonId = 0;
    util::Countdown _countdown{scope()};
};

}  // namespace game
