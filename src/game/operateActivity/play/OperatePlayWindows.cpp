#include "game/operateActivity/play/OperatePlayWindows.h"

#include "engine/base/Log.h"

namespace game::OperatePlayWindows {

void openTurnTable(int) {
    notBuilt("OperateActivityTurnTableView::open");
}

bool turnTableIsOpen() {
    return false;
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
