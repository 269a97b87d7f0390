/*
 * Each update method reads its value afresh from a global source and writes it to a named node of
 * the layout, so the panel keeps no copies. Opening draws the time, battery and delay at once,
 * then leaves them to repeating timers. The map name is the exception: it is pushed in through
 * `updateMapInfo`, which also redraws the cell.
 */
#include "game/main/MapPanel.h"

#include <fmt/format.h>

#include "data/cfg/MapData.h"
#include "engine/base/Clock.h"
#include "engine/ui/LoadingBar.h"
#include "game/main/HudRegistration.h"
#include "game/scene/livething/MainRole.h"
#include "sys/Time.h"
#include "util/DeviceEx.h"

namespace game {
namespace {

// The minute shown can trail the real one by up to about 20 seconds.
constexpr double kClockPeriodMs = 20'000;
constexpr int kPointPeriodFrames = 10;
constexpr int kLowBattery = 20;

}  // namespace

void MapPanel::init() {
    _uiPath = "src/data/ui/main/MapPanel";
    for (const HudAction& action : HudRegistry::actionsOf(HudSlot::MapPanel)) on(action.handler, action.onTap);
}

void MapPanel::openViewCallBack() {
    updateTime();
    updateBattery();
    updatePing();
    addTimer(kClockPeriodMs, &MapPanel::updateTime, sys::kRepeat);
    addTimer(kClockPeriodMs, &MapPanel::updateBattery, sys::kRepeat);
    addFrame(kPointPeriodFrames, &MapPanel::updatePing, sys::kRepeat);
    addFrame(kPointPeriodFrames, &MapPanel::updatePoint, sys::kRepeat);
}

void MapPanel::updateMapInfo(int mapId) {
    if (const auto* map = config::MapData.scene.find(mapId)) setText("mapNameText", map->name);
    updatePoint();
}

void MapPanel::updatePoint() {
    // Without a role the last cell stays on screen.
    if (!MainRole::instance) return;
    const GridPos cell = MainRole::instance->getGridPos();
    setText("mapPointText", fmt::format("({},{})", cell.x, cell.y));
}

void MapPanel::updatePing() {
    setText("pingNumber", fmt::format("{}ms", sys::Time::instance->getDelayTime()));
}

void MapPanel::updateTime() {
    const engine::Clock& clock = *engine::Clock::instance;
    const std::tm date = clock.localDate(clock.wallSeconds());
    setText("timeText", fmt::format("{:02}:{:02}", date.tm_hour, date.tm_min));
}

void MapPanel::updateBattery() {
    const std::optional<int> level = util::DeviceEx::getBatteryLevel();
    // With no reading, the icon and both bars stay as they are.
    if (!level) return;
    const bool isLow = *level < kLowBattery;
    setVisible("battery_bg", true);
    setVisible("battery_bar_0", isLow);
    setVisible("battery_bar_1", !isLow);
    // The low bar spreads its short range over its whole length: a level of 15 fills it to 100 *
    // 15 / 20 = 75 percent. From 20 up the other bar shows, filled by the plain level.
    get<engine::LoadingBar>("battery_bar_0").setPercent(100.0 * *level / kLowBattery);
    get<engine::LoadingBar>("battery_bar_1").setPercent(*level);
}

}  // namespace game
