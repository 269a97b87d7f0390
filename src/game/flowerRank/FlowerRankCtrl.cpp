#include "game/flowerRank/FlowerRankCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<FlowerRankCtrl> kModule("flowerRank");
const FuncOpenRegistration kEntry("fun_open_flower_rank", {.button = FuncButton::Rows});

}  // namespace

void FlowerRankCtrl::openView() {
    notBuilt("FlowerRankCtrl::openView");
}

std::vector<EventTerm> FlowerRankCtrl::getActData() const {
    notBuilt("FlowerRankCtrl::getActData");
    return {};
}

}  // namespace game
