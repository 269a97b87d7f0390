#include "game/operateActivity/play/OperatePlayWindows.h"

#include "engine/base/Log.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/play/OperateActivityTurnTableView.h"

namespace game::OperatePlayWindows {

void openTurnTable(int) {
    OperateActivityCtrl::instance->view<OperateActivityTurnTableView>().open();
}

bool turnTableIsOpen() {
    const auto& ctrl = *OperateActivityCtrl::instance;
    const auto* made = ctrl.madeView<OperateActivityTurnTableView>();
    return made && (made->isOpen() || made->isLoading());
}

void openMapOverlay() {
    notBuilt("OperateSceneView::open");
}

void closeMapOverlay() {
    notBuilt("OperateSceneView::close");
}

bool mapOverlayIsOpen() {
    return false;
}

void openCrossCost() {
    notBuilt("CrossXiaoFeiView::open");
}

bool crossCostIsOpen() {
    return false;
}

}  // namespace game::OperatePlayWindows
