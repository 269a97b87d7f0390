/*
 * Gives the panel its layout path; getItemByType() answers null for every type, which callers must
 * allow for.
 */
#include "game/main/TaskPanel.h"

#include "engine/base/Log.h"

namespace game {

void TaskPanel::init() {
    _uiPath = "src/data/ui/main/TaskPanel";
    notBuilt("TaskPanel");
}

engine::Node* TaskPanel::getItemByType(config::TaskType) const {
    notBuilt("TaskPanel::getItemByType");
    return nullptr;
}

}  // namespace game
