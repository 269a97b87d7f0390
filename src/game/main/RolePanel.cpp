#include "game/main/RolePanel.h"

#include "engine/base/Log.h"

namespace game {

void RolePanel::init() {
    _uiPath = "src/data/ui/main/RolePanel";
    notBuilt("RolePanel");
}

void RolePanel::updateAttr() {
    notBuilt("RolePanel::updateAttr");
}

void RolePanel::setBattleStateButtonClose(bool) {
    notBuilt("RolePanel::setBattleStateButtonClose");
}

void RolePanel::setConcealItems(ConcealType, bool, bool) {
    notBuilt("RolePanel::setConcealItems");
}

void RolePanel::flyBindGold(engine::Node&, engine::Node&) {
    notBuilt("RolePanel::flyBindGold");
}

}  // namespace game
