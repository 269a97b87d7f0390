#include "game/pantao/PantaoTipsView.h"

#include "data/cfg/PantaoData.h"
#include "game/pantao/PantaoCtrl.h"
#include "game/pantao/PantaoEvent.h"
#include "util/layout/Placement.h"

namespace game {

void PantaoTipsView::init() {
    _uiPath = "src/data/ui/pantao/PantaoTipUI";
    on("onClickClose", [this] { close(); });
}

void PantaoTipsView::openViewCallBack() {
    listen(PantaoEvent::UPDATE_DRAW_INFO, &PantaoTipsView::updatePanel);
    updatePanel();
}

// An identity without a row, or a weekday without a name column, leaves the card as it was.
void PantaoTipsView::updatePanel() {
    const PantaoModel& model = PantaoCtrl::instance->getModel();
    const config::PantaoIdentityRow* identity = model.ownIdentity();
    const std::string* name = identity ? model.nameOf(*identity) : nullptr;
    if (!name) return;
    setText("lblID", *name);
    setText("lblNum", std::to_string(identity->value));
    util::reflow(node("valueRow"));
}

}  // namespace game
