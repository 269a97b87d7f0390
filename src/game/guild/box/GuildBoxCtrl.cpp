/*
 * Keeps the guild box's state as the server reports it and decides which of two panels stands over
 * the guild's map. Each message handler writes into the model first and then fires an event,
 * because listeners get no data with the event and read the model. Arrival comes in through two
 * events: the main screen's opening sets up the panels, and the scene's entering starts automatic
 * battle. Requests change nothing here; their effect shows when a report comes back.
 */
#include "game/guild/box/GuildBoxCtrl.h"

#include "data/cfg/ActivityConst.h"
#include "data/cfg/MapData.h"
#include "data/map/MapConfig.h"
#include "data/proto/proto_304.h"
#include "game/GameEvent.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Hud.h"
#include "game/fight/FightCtrl.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/box/GuildBoxEvent.h"
#include "game/guild/box/GuildBoxFeedView.h"
#include "game/guild/box/GuildBoxSceneView.h"
#include "game/guild/box/GuildSeatSceneView.h"
#include "game/guild/scene/GuildSceneHud.h"
#include "game/main/MainCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildBoxCtrl> kGuildBoxCtrlModule("guildBoxCtrl");

/// The box's play is over.
constexpr int kStateOver = 7;

// Null when the current map has no row in the scene table, so each caller tests the result before
// reading the type.
const config::SceneRow* currentMap() {
    return config::MapData.scene.find(MapCtl::instance->curId());
}

bool inGuildMap() {
    const config::SceneRow* map = currentMap();
    return map && map->type == config::SceneType::GUILD_MAP;
}

/// A point of another player's link that lies off the current map's grid is no place to walk to.
bool isOnMap(engine::Vec2 point) {
    // The sign is tested before the conversion, so only non-negative pixels are turned into a grid
    // cell and looked up in the map.
    return point.x >= 0 && point.y >= 0 && MapCtl::instance->getMapConfig().contains(config::GridPos::ofPixel(point));
}

}  // namespace

void GuildBoxCtrl::init() {
    registerGameNetCallback(&GuildBoxCtrl::onGetGuildBoxStateInfo);
    registerGameNetCallback(&GuildBoxCtrl::onGetGuildBoxState);
    registerGameNetCallback(&GuildBoxCtrl::onBossInfo);
    registerGameNetCallback(&GuildBoxCtrl::onGetMonsterNum);
    registerGameNetCallback(&GuildBoxCtrl::onGetCallInfo);
    registerGameNetCallback(&GuildBoxCtrl::onGetBoxLvlInfo);
    registerGameNetCallback(&GuildBoxCtrl::onGetExpInfo);
    registerGameNetCallback(&GuildBoxCtrl::onGetMonsterEndTime);
    listen(GameEvent::MAIN_UI_IS_OPEN, &GuildBoxCtrl::mainUIopen);
    listen(SceneEvent::ENTER_SCENE, &GuildBoxCtrl::onEnterScene);
}

bool GuildBoxCtrl::isActivityRunning() {
    return ActivityCtrl::instance->getActivityDataByType(config::ACTIVITY::ACT_TYPE_GUILD_BOX) != nullptr;
}

// With no report yet the state is empty and the answer is false; state 3 gives true, and 7 gives
// false.
bool GuildBoxCtrl::isPlaying() const {
    const std::optional<int> state = _model.getState();
    return state && *state != kStateOver;
}

// The panels ---------------------------------------------------------------------------------------------------------

void GuildBoxCtrl::cleanSceneView() {
    view<GuildBoxSceneView>().close();
    view<GuildSeatSceneView>().close();
}

void GuildBoxCtrl::openSceneView() {
    // Both tests are needed: the activity may run while this guild's box is already over or its
    // state still unknown.
    if (isActivityRunning() && isPlaying()) {
        view<GuildBoxSceneView>().open();
    } else {
        view<GuildSeatSceneView>().open();
    }
}

void GuildBoxCtrl::openFeedView() {
    view<GuildBoxFeedView>().open();
}

// Takes pixels, not grid cells. Outside the guild's map only the request to enter is sent and the
// point is dropped, so no walk follows from this call after the arrival.
void GuildBoxCtrl::enterSceneMap(int x, int y) {
    const config::SceneRow* map = currentMap();
    if (!map || map->type != config::SceneType::GUILD_MAP) return GuildCtrl::instance->sendEnterMap();
    const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    if (!isOnMap(point)) return;
    // Automatic battle starts from the walk's callback; starting it here would set it against the
    // walk just ordered.
    OperateCtl::instance->doFindWayToScenePos(
        map->id, point, {.useFlyShoes = false, .callback = [] { OperateCtl::instance->doHang(); }});
}

// Arriving ------------------------------------------------------------------------------------------------------------

void GuildBoxCtrl::mainUIopen() {
    const config::SceneRow* map = currentMap();
    // On a map without a row neither the panels nor the main screen are touched.
    if (!map) return;
    if (map->type == config::SceneType::GUILD_MAP) {
        OperateCtl::instance->clearOperate();
        guild_scene::fitHud(map->type);
        // Both panels are closed before one is chosen, since the choice may have changed since the
        // last visit and opening one leaves the other standing.
        cleanSceneView();
        return openSceneView();
    }
    // Whatever scene follows the guild's map, such as a dungeon that a team's call leads into, the box's panels and
    // their way out have no business over it.
    cleanSceneView();
    // The full main screen comes back on normal maps only; for other scene types just the panels
    // go, and the main screen is left as it is.
    if (map->type == config::SceneType::NORMAL) Hud::showAllUI();
}

void GuildBoxCtrl::onEnterScene() {
    // Stricter than the panels' rule: entering the guild's map with no box in play starts neither
    // the fight nor the ride.
    if (!inGuildMap() || !isActivityRunning() || !isPlaying()) return;
    OperateCtl::instance->doHang();
    FightCtrl::instance->rideHorse(RideMode::MOUNT_TO_CHASSIS);
}

// Requests ------------------------------------------------------------------------------------------------------------

void GuildBoxCtrl::sendCallType(int type) {
    sendGameNetProto(proto::P30406{.type = proto::fit(type)});
}

void GuildBoxCtrl::getBoxLvl() {
    sendGameNetProto(proto::P30407{});
}

void GuildBoxCtrl::sendBoxLvl() {
    sendGameNetProto(proto::P30409{});
}

// Messages ------------------------------------------------------------------------------------------------------------

void GuildBoxCtrl::onGetGuildBoxStateInfo(const proto::U30401& record) {
    // Stored before the panels are chosen, because `isPlaying` reads the state from the model.
    _model.setData(record);
    // Only in the guild's map: elsewhere the seat panel's way out would leave a field map.
    if (MainCtrl::instance->isMainViewOpen() && inGuildMap()) {
        // This report may be the one that begins the play, and `openSceneView` would open the
        // scene panel beside a seat panel left standing.
        view<GuildSeatSceneView>().close();
        openSceneView();
    }
    sys::fire(GuildBoxEvent::GUILD_BOX_STATE);
}

void GuildBoxCtrl::onGetGuildBoxState(const proto::U30402& record) {
    // Only the state is replaced and the rest of the record stays. The panels aren't chosen again
    // here, unlike after the full report, but listeners get the same event.
    _model.setState(record.state);
    sys::fire(GuildBoxEvent::GUILD_BOX_STATE);
}

void GuildBoxCtrl::onBossInfo(const proto::U30403& record) {
    _model.setBossHp(record.hp);
    sys::fire(GuildBoxEvent::GUILD_BOX_BOSS_INFO);
}

void GuildBoxCtrl::onGetMonsterNum(const proto::U30404& record) {
    _model.setMonNum(record.mon_num);
    sys::fire(GuildBoxEvent::GUILD_MONSTER_NUM);
}

void GuildBoxCtrl::onGetCallInfo(const proto::U30405& record) {
    // Both names are stored before the single event, so a listener never reads a new caller beside
    // an old called name.
    _model.setCallName(record.call);
    _model.setCalledName(record.called);
    sys::fire(GuildBoxEvent::GUILD_CALL_INFO);
}

void GuildBoxCtrl::onGetBoxLvlInfo(const proto::U30408& record) {
    // Level and experience belong together: the feed screen measures the experience against the
    // level's own row, so both are set before the event.
    _model.setBoxLvl(record.lv);
    _model.setBoxExp(record.exp);
    sys::fire(GuildBoxEvent::GUILD_BOX_LVL_INFO);
}

void GuildBoxCtrl::onGetExpInfo(const proto::U30410& record) {
    _model.setExp(record.exp);
    sys::fire(GuildBoxEvent::GUILD_BOX_SCENE_EXP);
}

void GuildBoxCtrl::onGetMonsterEndTime(const proto::U30411& record) {
    _model.setEndTime(record.time);
    sys::fire(GuildBoxEvent::GUILD_BOX_END_TIME);
}

}  // namespace game
