// The windows of the opening events: the hall and its pages, and the windows that stand outside it. The controller
// opens them and nothing else does.
#pragma once

namespace game {

struct OpenActivityPage;

namespace OpeningWindows {

void openHall(const OpenActivityPage& page);
void openInvestPlan();
void openHundredReturn();
void openYuanBaoReturn();
void openOpenFirstCharge();
void openEveryFirstCharge();
/// The flash sale's list; `besideQuickPurchase`: it stands next to the quick purchase panel. Again while open: nothing.
void openFlashScaleQuickView(bool besideQuickPurchase);
void closeFlashScaleQuickView();

}  // namespace OpeningWindows
}  // namespace game
