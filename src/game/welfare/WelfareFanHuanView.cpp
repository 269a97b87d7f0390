/*
 * Registers the page under its tab, hides it when it has been opened and reveals it on show, which
 * ignores the welfare data.
 */
#include "game/welfare/WelfareFanHuanView.h"

namespace game {
namespace {

const WelfarePageRegistration<WelfareFanHuanView> kWelfareFanHuanViewPage(WelfareTab::kFanHuan);

}  // namespace

void WelfareFanHuanView::init() {
    _uiPath = "src/data/ui/welfare/WelfareFanHuanPanel";
}

void WelfareFanHuanView::openViewCallBack() {
    root().setVisible(false);
}

void WelfareFanHuanView::show(const WelfareData&) {
    root().setVisible(true);
}

}  // namespace game
