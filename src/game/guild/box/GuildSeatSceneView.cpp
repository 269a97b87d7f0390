#include "game/guild/box/GuildSeatSceneView.h"

#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/LeaveScene.h"

namespace game {

void GuildSeatSceneView::init() {
    _uiPath = "src/data/ui/guild/box/GuildSeatSceneUI";
    _uiOrder = 9;  // below the windows
    on("exitScene", &GuildSeatSceneView::exitScene);
}

void GuildSeatSceneView::exitScene() {
    askToConfirm(CommonTexts::kLeaveDungeon, guard([this] {
                     leaveActivityScene();
                     close();
                 }));
}

}  // namespace game
