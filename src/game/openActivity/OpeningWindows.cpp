#include "game/openActivity/OpeningWindows.h"

#include "engine/base/Log.h"
#include "game/openActivity/FirstChargeView.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityHallView.h"

namespace game::OpeningWindows {

void openHall(const OpenActivityPage& page) {
    OpenActivityCtrl::instance->view<OpenActivityHallView>().open(page);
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
    OpenActivityCtrl::instance->view<OpenFirstChargeView>().open();
}

void openEveryFirstCharge() {
    OpenActivityCtrl::instance->view<EveryFirstChargeView>().open();
}

}  // namespace game::OpeningWindows
