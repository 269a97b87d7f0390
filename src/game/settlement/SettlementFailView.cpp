#include "game/settlement/SettlementFailView.h"

#include "game/fuben/FuBenKind.h"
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
    // The dungeon's kind may show a failure of its own.
    const FuBenKind* kind = FuBenKind::ofDungeon(shown.id);
    const std::string_view own = kind && kind->failImage ? kind->failImage(shown) : std::string_view();
    const std::string_view shownImage = own.empty() ? "failImg" : own;
    for (const std::string_view image : {"failImg", "levelImg", "selfLevelImg"}) setVisible(image, image == shownImage);
    _countdown.start(text("timeText"), kSeconds, guard(&SettlementFailView::close));
}

void SettlementFailView::leave() {
    // Also from the field map, where a kind may show it for a run that ended without its result.
    FuBenMainCtrl::instance->exitFuben();
    close();
}

}  // namespace game
