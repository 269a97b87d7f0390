/*
 * Shows the experience of the event on the result screen and takes the player out of the garden
 * when asked to.
 */
#include "game/pantao/SettlementPantaoView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "game/pantao/PantaoCtrl.h"
#include "game/scene/map/MapCtl.h"
#include "game/settlement/SettlementTexts.h"

namespace game {
namespace {

const SettlementViewRegistration<SettlementPantaoView> kView(SettlementType::pantao);

}  // namespace

void SettlementPantaoView::init() {
    initLayout("src/data/ui/settlement/SettlementPantaoView", "exitHandler");
}

void SettlementPantaoView::fill() {
    // The pointer form of any_cast gives null instead of throwing when the parameter holds nothing
    // or another type; the text then shows 0.
    const auto* held = std::any_cast<PeachResult>(&_param.others);
    setText("expText", config::lang.format(SettlementTexts::kPeachExp, held ? held->exp : 0));
}

// Out of the garden already, there is nothing to leave.
void SettlementPantaoView::leaveGarden() {
    if (MapCtl::instance->isMapType(config::SceneType::PANTAO)) PantaoCtrl::instance->exitScene();
}

}  // namespace game
