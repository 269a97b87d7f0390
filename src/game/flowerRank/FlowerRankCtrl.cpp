#include "game/flowerRank/FlowerRankCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<FlowerRankCtrl> kModule("flowerRank");

}  // namespace

void FlowerRankCtrl::openView() {
    notBuilt("FlowerRankCtrl::openView");
}

std::vector<EventTerm> FlowerRankCtrl::getActData() const {
    notBuilt("FlowerRankCtrl::getActData");
    return {};
}

}  // namespace game
