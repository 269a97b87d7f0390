/*
 * Turns the grab answer that the window was opened with into a packet record and draws it once on
 * a nested grabbers card.
 */
#include "game/hongbao/HongBaoOpenStatusView.h"

#include "game/hongbao/HongBaoGrabbersCard.h"
#include "sys/LayerManager.h"

namespace game {

void HongBaoOpenStatusView::init() {
    _uiPath = "src/data/ui/hongbao/HongBaoOpenStatusUI";
    setLayer(sys::Layer::CHAT);
    on("closeView", [this] { close(); });
}

void HongBaoOpenStatusView::openViewCallBack() {
    nested<HongBaoGrabbersCard>("cardNode").show(recordOf(getParam()));
}

}  // namespace game
