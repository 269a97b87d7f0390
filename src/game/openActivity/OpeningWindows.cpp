#include "game/openActivity/OpeningWindows.h"

#include "engine/base/Log.h"

namespace game::OpeningWindows {

void openHall(const OpenActivityPage&) {
    notBuilt("OpenActivityHallView");
}

void openInvestPlan() {
    notBuilt("InvestPlanView");
}

void openHundredReturn() {
    notBuilt("HundredReturnView");
}

void openYuanBaoReturn() {
    notBuilt("YuanBaoReturnView");
}

void openOpenFirstCharge() {
    notBuilt("OpenFirstChargeView");
}

void openEveryFirstCharge() {
    notBuilt("EveryFirstChargeView");
}

}  // namespace game::OpeningWindows
