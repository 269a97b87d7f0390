#include "game/settlement/SettlementFailView.h"

#include "data/cfg/DungeonData.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenRecords.h"

namespace game {
namespace {

const SettlementViewRegistration<SettlementFailView> kView(SettlementType::fail);

}  // namespace

void SettlementFailView::init() {
    _uiPath = "src/data/ui/settlement/SettlementFailView";
    on("closeView", &SettlementFailView::leave);
    ignore("blockTouch");
}

void SettlementFailView::openViewCallBack() {
    const auto* result = std::any_cast<FubenResult>(&_param.others);
    const FubenResult shown = result ? *result : FubenResult{};
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(shown.id);
    const bool couple = row && row->type == config::kCoupleDungeon;
    setVisible("selfLevelImg", shown.isself);
    setVisible("levelImg", !shown.isself && couple);
    setVisible("failImg", !shown.isself && !couple);
    _countdown.start(text("timeText"), kSeconds, guard(&SettlementFailView::close));
}

void SettlementFailView::leave() {
    // Also from the field map, where the couple run's end without a result shows this screen.
    FuBenMainCtrl::instance->exitFuben();
    close();
}

}  // namespace game
