// The switch of the screens as the role goes into a dungeon and comes back to the field.
#include "data/cfg/DungeonData.h"
#include "data/cfg/MapData.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenSceneView.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/map/MapCtl.h"

namespace game {
void FuBenMainCtrl::mainUIopen() {
    if (!GameState::instance->isIn(GameState::State::PLAY)) return;
    const config::SceneRow* scene = config::MapData.scene.find(MapCtl::instance->curId());
    if (!scene) return;
    sys::fire(FBEvent::FB_SHOW_EXP_BTN, false);
    if (scene->type == config::SceneType::DUNGEON) return enterDungeonScene();
    if (scene->type == config::SceneType::NORMAL) returnToField();
}

void FuBenMainCtrl::enterDungeonScene() {
    _prevMapType = static_cast<int>(config::SceneType::DUNGEON);
    CommonCtrl::instance->cleanView();
    OperateCtl::instance->clearOperate();
    // A new dungeon scene, as the tower's next floor, gets a bar filled afresh.
    FuBenSceneView& bar = view<FuBenSceneView>();
    bar.close();
    bar.open();
    Hud::hideUI({HudSlot::Fixed, HudSlot::MapPanel, HudSlot::ActivityPanel, HudSlot::NewPanel, HudSlot::BasicPanel,
                 HudSlot::TaskPanel, HudSlot::GuideTaskPanel});
    Hud::showSkillPanel();
}

void FuBenMainCtrl::returnToField() {
    if (_prevMapType != static_cast<int>(config::SceneType::DUNGEON)) return;
    _prevMapType = static_cast<int>(config::SceneType::NORMAL);
    // Whatever the server did, the role is out: the bar goes and the main screen comes back whole, with or without
    // a record of the dungeon to reopen the lobby by.
    view<FuBenSceneView>().clean();
    if (_curFbData) {
        sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
        leaveKind(*_curFbData);
    }
    // A stay that the server ended without the way out leaves no time or count for the next one.
    forgetFight();
    _multiGrade.reset();
    _curFbData.reset();
    Hud::showAllUI();
}

void FuBenMainCtrl::leaveKind(const FubenRecord& record) {
    const FuBenKind* kind = FuBenKind::find(record.type);
    if (!kind) return;
    if (record.showView && !kind->lobby.empty()) openView(kind->lobby);
    if (kind->leave) kind->leave(record);
}

}  // namespace game
