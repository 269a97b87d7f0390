#include "game/team/TeamTaskItem.h"

#include "engine/base/Log.h"

namespace game {

void TeamTaskItem::init() {
    _uiPath = "src/data/ui/team/TeamTaskItem";
}

void TeamTaskItem::openViewCallBack() {
    notBuilt("TeamTaskItem");
}

}  // namespace game
