/*
 * Reaches both windows through the one OperateActivityCtrl, so that callers need not know the view
 * classes. Both questions count a window that is still loading as open.
 */
#include "game/operateActivity/play/OperatePlayWindows.h"

#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/play/OperateActivityTurnTableView.h"
#include "game/operateActivity/timeMap/OperateSceneView.h"

namespace game::OperatePlayWindows {

// The group is not used: the window takes its event from the turntable's description in the model.
void openTurnTable(int) {
    OperateActivityCtrl::instance->view<OperateActivityTurnTableView>().open();
}

bool turnTableIsOpen() {
    const auto& ctrl = *OperateActivityCtrl::instance;
    // Null as long as the window has not been made, which counts as not open.
    const auto* made = ctrl.madeView<OperateActivityTurnTableView>();
    return made && (made->isOpen() || made->isLoading());
}

void openMapOverlay() {
    OperateActivityCtrl::instance->view<OperateSceneView>().open();
}

void closeMapOverlay() {
    OperateActivityCtrl::instance->view<OperateSceneView>().close();
}

bool mapOverlayIsOpen() {
    OperateActivityCtrl& ctrl = *OperateActivityCtrl::instance;
    return ctrl.shown<OperateSceneView>() != nullptr || ctrl.view<OperateSceneView>().isLoading();
}

}  // namespace game::OperatePlayWindows
