/*
 * Each function gets its window from OpenActivityCtrl by view type and opens or closes it, so the
 * view headers are needed here and not in the callers. The flash sale's functions first ask
 * whether the list is shown, which makes repeated calls harmless.
 */
#include "game/openActivity/OpeningWindows.h"

#include "engine/base/Log.h"
#include "game/openActivity/FirstChargeView.h"
#include "game/openActivity/FlashScaleQuickView.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityHallView.h"
#include "game/openActivity/returns/HundredReturnView.h"
#include "game/openActivity/returns/InvestPlanView.h"
#include "game/openActivity/returns/YuanBaoReturnView.h"

namespace game::OpeningWindows {

void openHall(const OpenActivityPage& page) {
    OpenActivityCtrl::instance->view<OpenActivityHallView>().open(page);
}

void openInvestPlan() {
    OpenActivityCtrl::instance->view<InvestPlanView>().open();
}

void openHundredReturn() {
    OpenActivityCtrl::instance->view<HundredReturnView>().open();
}

void openYuanBaoReturn() {
    OpenActivityCtrl::instance->view<YuanBaoReturnView>().open();
}

void openOpenFirstCharge() {
    OpenActivityCtrl::instance->view<OpenFirstChargeView>().open();
}

void openEveryFirstCharge() {
    OpenActivityCtrl::instance->view<EveryFirstChargeView>().open();
}

void openFlashScaleQuickView(bool besideQuickPurchase) {
    OpenActivityCtrl& ctrl = *OpenActivityCtrl::instance;
    // An open list keeps the placement it was opened with: a second call with another
    // `besideQuickPurchase` has no effect until the list is closed.
    if (!ctrl.shown<FlashScaleQuickView>()) ctrl.view<FlashScaleQuickView>().open(besideQuickPurchase);
}

void closeFlashScaleQuickView() {
    OpenActivityCtrl& ctrl = *OpenActivityCtrl::instance;
    if (ctrl.shown<FlashScaleQuickView>()) ctrl.view<FlashScaleQuickView>().close();
}

}  // namespace game::OpeningWindows
