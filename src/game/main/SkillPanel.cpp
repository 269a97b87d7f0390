#include "game/main/SkillPanel.h"

#include "engine/base/Log.h"

namespace game {

void SkillPanel::init() {
    _uiPath = "src/data/ui/main/SkillPanel";
    notBuilt("SkillPanel");
}

void SkillPanel::strongBtnClick() {
    notBuilt("SkillPanel::strongBtnClick");
}

}  // namespace game
