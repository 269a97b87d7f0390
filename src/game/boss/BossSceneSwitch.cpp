// Following the role into a boss scene and back to the field: the boss kind, the boss HUD, the main screen's parts
// and, after a fight of the player's own, the result screens and the lobby.
#include "data/cfg/MapData.h"
#include "engine/base/Log.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/BossSceneView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/map/MapCtl.h"
#include "game/team/TeamEvent.h"

namespace game {

std::optional<BossType> BossMainCtrl::bossTypeOf(config::SceneType type) {
    using enum config::SceneType;
    switch (type) {
        case SHARE_BOSS: return BossType::Share;
        case RANK_BOSS:
        case GUIDE_RANK_BOSS: return BossType::Rank;
        case WORLD_BOSS: return BossType::World;
        case MIJING_BOSS: return BossType::Mijing;
        case MOJING_BOSS: return BossType::Mojing;
        case JINDI_BOSS: return BossType::Jindi;
        case HUANJING_BOSS: return BossType::Huanjing;
        default: return std::nullopt;
    }
}

void BossMainCtrl::mainUIopen() {
    if (!GameState::instance->isIn(GameState::State::PLAY)) return;
    const config::SceneRow* scene = config::MapData.scene.find(MapCtl::instance->curId());
    if (!scene) return;
    if (const std::optional<BossType> kind = bossTypeOf(scene->type)) return enterBossScene(*kind);
    _sceneKind.reset();
    if (scene->type == config::SceneType::NORMAL) return returnToField();
    // Another kind of scene reached straight from a boss scene (an event's map that its prompt offers) brings a panel
    // of its own, which the bar would stand under; the fight still ends at the field, as from the boss scene.
    if (sceneViewIsOpen()) cleanSceneView();
}

void BossMainCtrl::enterBossScene(BossType kind) {
    _prevMapType = true;
    _sceneKind = kind;
    // A second boss scene reached without the field between keeps the first kind for the return, though its bar is
    // the new scene's own.
    if (!_bossType) {
        _bossType = kind;
        if (kind >= BossType::Mijing) sys::fire(TeamEvent::SHOW_MAIN_TEAM_BTN, true);
    }
    OperateCtl::instance->clearOperate();
    openSceneView();
    // The main screen's slot 2 is no part that this client has.
    Hud::hideUI({HudSlot::Fixed, HudSlot::MapPanel, HudSlot::ActivityPanel, HudSlot::NewPanel, HudSlot::BasicPanel,
                 HudSlot::TaskPanel, HudSlot::GuideTaskPanel});
    Hud::showSkillPanel();
}

void BossMainCtrl::returnToField() {
    if (!_prevMapType) return;
    sys::fire(TeamEvent::SHOW_MAIN_TEAM_BTN, false);
    // The automatic battle was the boss scene's, also when its bar closed before the role was moved (its way out
    // closes the bar first): it ends here, and the field's monsters are not fought on.
    OperateCtl::instance->stopHang();
    const bool ownFight = _bossType && _selfChallenge;
    if (!ownFight) {
        // Drawn in by someone else's link: the role leaves quietly, and the return is handled again next time.
        if (sceneViewIsOpen()) cleanSceneView();
        _bossType.reset();
        _dataModel._shareBossFightInfo.reset();
        return;
    }
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    if (sceneViewIsOpen()) cleanSceneView();
    switch (*_bossType) {
        case BossType::World: CommonCtrl::instance->openContainer(BossTab::kWorld); break;
        case BossType::Mijing: CommonCtrl::instance->openContainer(BossTab::kMijing); break;
        case BossType::Mojing: CommonCtrl::instance->openContainer(BossTab::kMojing); break;
        case BossType::Huanjing: CommonCtrl::instance->openContainer(BossTab::kHuanjing); break;
        default: break;
    }
    _prevMapType = false;
    _bossType.reset();
    _selfChallenge = false;
    _dataModel._shareBossFightInfo.reset();
    Hud::showAllUI();
}

// The boss scene's HUD, which shows the scene's title, countdowns and the panel of its kind.

// Each boss scene gets a bar made afresh for its kind, also one reached straight from another, whose title, time and
// panels would be wrong there.
void BossMainCtrl::openSceneView() {
    BossSceneView& bar = view<BossSceneView>();
    bar.close();
    bar.open();
}

// A bar still loading counts too, so that the return to the field stops it before it shows there.
bool BossMainCtrl::sceneViewIsOpen() {
    const BossSceneView& bar = view<BossSceneView>();
    return bar.isOpen() || bar.isLoading();
}

void BossMainCtrl::cleanSceneView() {
    view<BossSceneView>().clean();
}

}  // namespace game
