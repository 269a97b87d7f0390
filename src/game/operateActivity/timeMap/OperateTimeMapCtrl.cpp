/*
 * Connects the server's messages about limited-time maps with the model, and opens or closes the
 * overlay as the player arrives and leaves. Each incoming message is stored in the events' model;
 * the countdowns and the map state also fire an event, while the two descriptions are stored
 * silently. The queries hold nothing of their own and answer from that model. When the main screen
 * opens, the type of the current map decides whether the overlay replaces most of the HUD or the
 * HUD comes back and the map state is dropped.
 */
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"

#include <algorithm>

#include "data/cfg/MapData.h"
#include "engine/base/Random.h"
#include "game/GameEvent.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/base/HudTypes.h"
#include "game/common/CommonCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/timeMap/OperateSceneView.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

using namespace OperateActivityType;

const sys::ModuleRegistration<OperateTimeMapCtrl> kOperateTimeMapCtrlModule("operateTimeMap");
// The rule asks the controller at each call, so the place follows the wave that the model holds at
// that moment.
const MapRulesRegistration kMonsterMapRules({SceneType::LIMIT_TIME_MAP}, {.hangPos = [](SceneType) {
                                                return OperateTimeMapCtrl::instance->getMapMonsterPos();
                                            }});

}  // namespace

void OperateTimeMapCtrl::init() {
    registerGameNetCallback(&OperateTimeMapCtrl::syncMapCountTime);
    registerGameNetCallback(&OperateTimeMapCtrl::syncMapViewInfo);
    registerGameNetCallback(&OperateTimeMapCtrl::syncMapConfig);
    registerGameNetCallback(&OperateTimeMapCtrl::syncSnowBossConfig);

    listen(GameEvent::MAIN_UI_IS_OPEN, &OperateTimeMapCtrl::onMainUiOpen);
}

// Requests ----------------------------------------------------------------------------------------------------------

void OperateTimeMapCtrl::getMapCountTime(uint32_t actId) {
    sendGameNetProto(proto::P30811{.act_id = actId});
}

void OperateTimeMapCtrl::getMapViewInfo() {
    sendGameNetProto(proto::P30812{});
}

void OperateTimeMapCtrl::enterTimeMap(int actId) {
    // Zero and negative ids stop here, before the cast to unsigned would turn -1 into 4294967295.
    if (actId <= 0) return;
    sendGameNetProto(proto::P30815{.act_id = static_cast<uint32_t>(actId)});
}

// Server messages -----------------------------------------------------------------------------------------------------

void OperateTimeMapCtrl::syncMapCountTime(const proto::U30810& countdown) {
    OperateActivityCtrl::instance->getModel().setShenShouCountDownData(countdown);
    sys::fire(OperateActivityEvent::SYNC_MAP_COUNT_TIME);
}

void OperateTimeMapCtrl::syncMapViewInfo(const proto::U30813& state) {
    // The model is written before the event fires, because the overlay's handler takes the state
    // from the model and would otherwise draw the previous one.
    OperateActivityCtrl::instance->getModel().setMapViewInfoData(state);
    sys::fire(OperateActivityEvent::SYNC_MAP_VIEW_INFO);
}

void OperateTimeMapCtrl::syncMapConfig(const proto::U30852& config) {
    // Stored without an event: the valley page, the information panel and getMapMonsterPos look
    // the description up when they need it.
    OperateActivityCtrl::instance->getModel().setShenShouCfgData(config);
}

void OperateTimeMapCtrl::syncSnowBossConfig(const proto::U30857& config) {
    OperateActivityCtrl::instance->getModel().setSnowBossCfgData(config);
}

// What the maps answer ----------------------------------------------------------------------------------------------

std::optional<engine::Vec2> OperateTimeMapCtrl::getMapMonsterPos() const {
    const OperateActivityModel& model = OperateActivityCtrl::instance->model();
    const auto& state = model.getMapViewInfoData();
    if (!state) return std::nullopt;
    const proto::U30852* config = model.getShenShouCfgData(state->act_id);
    if (!config) return std::nullopt;
    // The wave is matched by its number and not by its position in the list, so the waves may come
    // in any order.
    const auto wave = std::ranges::find(config->pos_lis, state->wave, &proto::U30852::Wave::wave);
    // A wave without places gives none, rather than a pick from nothing.
    if (wave == config->pos_lis.end() || wave->pos.empty()) return std::nullopt;
    // The emptiness check above keeps the upper bound from becoming -1; three places give an index
    // from 0 to 2.
    const auto& place = wave->pos[engine::Random::instance->between(0, static_cast<int>(wave->pos.size()) - 1)];
    return engine::Vec2{place.x, place.y};
}

std::vector<EventTerm> OperateTimeMapCtrl::getMapCountTimeData() const {
    std::vector<EventTerm> countdowns;
    for (const auto& [actId, countdown] : OperateActivityCtrl::instance->model().getMapCountTimeData())
        countdowns.push_back({static_cast<int>(actId), countdown.time});
    return countdowns;
}

bool OperateTimeMapCtrl::isOpenTimeMap(int actId) const {
    if (actId <= 0) return false;
    const int type = typeOf(static_cast<uint32_t>(actId));
    // The type alone does not suffice: the event must also have a time in the open list.
    return (type == ACT_SHENSHOU_VALLEY || type == ACT_SHENSHOU_VALLEY_2) &&
           OperateActivityCtrl::instance->model().getOpenAcTimeData(static_cast<uint32_t>(actId)).has_value();
}

std::optional<int> OperateTimeMapCtrl::getCurTimeMapActId() const {
    const auto& state = OperateActivityCtrl::instance->model().getMapViewInfoData();
    // No state is held before the first one arrives, nor after onMainUiOpen has cleared it on a
    // normal map.
    if (!state) return std::nullopt;
    return static_cast<int>(state->act_id);
}

// The overlay -------------------------------------------------------------------------------------------------------

void OperateTimeMapCtrl::openMapOverlay() {
    view<OperateSceneView>().open();
}

void OperateTimeMapCtrl::closeMapOverlay() {
    view<OperateSceneView>().close();
}

bool OperateTimeMapCtrl::mapOverlayIsOpen() {
    // An overlay that is still loading counts as open, so that onMainUiOpen also closes one that
    // has not appeared yet.
    return shown<OperateSceneView>() != nullptr || view<OperateSceneView>().isLoading();
}

/// After the events' controller has put back the group buttons and red dots: on a limited-time map the overlay
/// takes the main screen; back on a normal map it goes.
void OperateTimeMapCtrl::onMainUiOpen() {
    // Outside play, without a current map, or on a map of neither type below, the overlay, the
    // state and the HUD stay as they are.
    if (!GameState::instance->isIn(GameState::State::PLAY)) return;
    const config::SceneRow* map = MapCtl::instance->curMapInfo();
    if (!map) return;
    if (map->type == config::SceneType::NORMAL) {
        if (mapOverlayIsOpen()) closeMapOverlay();
        // Dropping the state makes getCurTimeMapActId and getMapMonsterPos answer none once the
        // player is back on a normal map.
        OperateActivityCtrl::instance->getModel().setMapViewInfoData(std::nullopt);
        Hud::showAllUI();
    } else if (map->type == config::SceneType::LIMIT_TIME_MAP) {
        CommonCtrl::instance->cleanView();
        OperateCtl::instance->clearOperate();
        OperateActivityCtrl::instance->closeView();
        // An overlay left from an earlier arrival is closed first, so that the new opening runs
        // its callback and requests the state of this map.
        if (mapOverlayIsOpen()) closeMapOverlay();
        openMapOverlay();
        // The main screen's part 2 is none that this client has.
        Hud::hideUI({HudSlot::Fixed, HudSlot::MapPanel, HudSlot::ActivityPanel, HudSlot::NewPanel, HudSlot::BasicPanel,
                     HudSlot::TaskPanel, HudSlot::GuideTaskPanel});
        Hud::showSkillPanel();
    }
}

}  // namespace game
