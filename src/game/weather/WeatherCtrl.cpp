/*
 * Plays the weather of the current map. _schedule says what may play and when, _running holds at
 * most one effect of each kind, and _stopped keeps disposed effects until their sprites are gone.
 * A map change refills the schedule from the map's daily windows. The frame timer compares the
 * schedule with the server's time every kCheckFrames frames, starts and stops effects by it, and
 * updates the running ones each frame. Concealing the weather stops the timer and the effects but
 * keeps the schedule, so the first check afterwards starts again what is due.
 */
#include "game/weather/WeatherCtrl.h"

#include <algorithm>

#include "data/cfg/MapData.h"
#include "engine/base/Clock.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/conceal/ConcealEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "game/weather/WeatherEffects.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<WeatherCtrl> kModule("weather");

constexpr std::string_view kTimerToken = "weather_enter_frame";
/// The order in which running effects are updated.
constexpr std::array kUpdateOrder{WeatherKind::Rain, WeatherKind::Flowers, WeatherKind::Snow, WeatherKind::Lightning,
                                  WeatherKind::Darkness};

// Kinds count from 1 and slots from 0, so code 1 gets slot 0. A code outside 1 to kKinds gives
// none, which callers take as nothing to do.
std::optional<size_t> slotOf(WeatherKind kind) {
    const int code = static_cast<int>(kind);
    if (code < 1 || code > WeatherCtrl::kKinds) return std::nullopt;
    return static_cast<size_t>(code - 1);
}

/// The record's daily window, if it has one.
std::optional<std::pair<config::WeatherClock, config::WeatherClock>> windowOf(WeatherKind kind, int id) {
    // Generic because it serves the rows of five tables; a missing row, or one lacking either end,
    // has no window.
    const auto of = [](const auto* row) -> std::optional<std::pair<config::WeatherClock, config::WeatherClock>> {
        if (!row || !row->start_time || !row->end_time) return std::nullopt;
        return std::pair{*row->start_time, *row->end_time};
    };
    const auto& data = config::WeatherData;
    switch (kind) {
        case WeatherKind::Rain: return of(data.rain.find(id));
        case WeatherKind::Snow: return of(data.snow.find(id));
        case WeatherKind::Flowers: return of(data.flower.find(id));
        case WeatherKind::Lightning: return of(data.lightning.find(id));
        case WeatherKind::Darkness: return of(data.dark.find(id));
    }
    return std::nullopt;
}

int64_t serverNow() {
    return sys::Time::instance->getServerTime();
}

}  // namespace

void WeatherCtrl::init() {
    listen(MapEvent::MAP_CHANGE, [this] { mapChange(); });
    // The sprites hang on the scene's layers and go with them, falling or not, so their effects go too.
    listen(SceneEvent::LEAVE_SCENE, [this] { dropAllWeather(); });
    listen(ConcealEvent::WEATHER_EFF, [this] { concealEff(); });
    addTimer();
}

void WeatherCtrl::clean() {
    removeAllWeather();
    // Comes after removeAllWeather, which has just moved the effects still falling into _stopped.
    _stopped.clear();
    _schedule.clear();
}

config::WeatherClock WeatherCtrl::formatTime(int64_t serverTime) {
    const std::tm local = engine::Clock::instance->localDate(serverTime);
    return {.hour = local.tm_hour, .minute = local.tm_min, .second = local.tm_sec};
}

void WeatherCtrl::mapChange() {
    removeAllWeather();
    _schedule.clear();
    const config::SceneRow* map = config::MapData.scene.find(MapCtl::instance->curId());
    // An unknown map keeps an empty schedule, so none of the former map's weather starts on it.
    if (!map) return;
    for (const config::Weather& weather : map->weather) {
        if (!slotOf(weather.kind)) continue;
        // Weather without a daily window is not scheduled here.
        if (const auto window = windowOf(weather.kind, weather.id))
            addWeatherbySelf(weather.kind, weather.id, window->first, window->second);
    }
}

void WeatherCtrl::ceckWeather(const std::vector<config::Weather>& weather) {
    for (const config::Weather& each : weather) addWeatherByTime(each.kind, each.id, each.seconds);
}

void WeatherCtrl::addWeatherByTime(WeatherKind kind, int id, int seconds) {
    const int64_t now = serverNow();
    // These are absolute server times: 60 seconds added at 1000 are open from 1000 up to, but not
    // including, 1060.
    _schedule.push_back({.kind = kind, .id = id, .isDaily = false, .start = now, .end = now + seconds});
}

void WeatherCtrl::addWeatherbySelf(WeatherKind kind, int id, const config::WeatherClock& start,
                                   const config::WeatherClock& end) {
    // Here start and end are seconds of the day, so isOpen compares them with the time of day.
    _schedule.push_back({.kind = kind, .id = id, .start = start.secondsOfDay(), .end = end.secondsOfDay()});
}

bool WeatherCtrl::isOpen(const Entry& entry, int64_t now, int64_t timeOfDay) const {
    const int64_t at = entry.isDaily ? timeOfDay : now;
    // The end is excluded, in step with the test entry.end <= at in enterFrame, so an entry is not
    // open and over at the same moment.
    return entry.start <= at && at < entry.end;
}

void WeatherCtrl::enterFrame() {
    // The count starts at 0, so the first tick checks. It is set to 0 below and raised to 1 at the
    // end of that tick, so the next check comes kCheckFrames ticks later.
    if (_frames % kCheckFrames == 0) {
        const int64_t now = serverNow();
        const int64_t timeOfDay = formatTime(now).secondsOfDay();
        // A copy, since a stop removes its entry.
        for (const Entry entry : std::vector(_schedule)) {
            // Looked up anew for each entry, since an earlier one may have stopped or started this
            // kind. While an effect runs, other entries of its kind wait, and just the entry with
            // its id can end it.
            const WeatherEffect* running = getRunning(entry.kind);
            const int64_t at = entry.isDaily ? timeOfDay : now;
            if (running) {
                if (running->getId() == entry.id && entry.end <= at) {
                    stopWeather(entry.kind);
                    removeWeatherById(entry.kind, entry.id);
                }
            } else if (isOpen(entry, now, timeOfDay)) {
                playWeather(entry.kind, entry.id);
            }
        }
        _frames = 0;
        dropFinished();
    }
    for (const WeatherKind kind : kUpdateOrder) {
        if (WeatherEffect* running = getRunning(kind)) running->update();
    }
    ++_frames;
}

void WeatherCtrl::addTimer() {
    // The exchange makes a second call do nothing, so two timers never run side by side.
    if (std::exchange(_hasTimer, true)) return;
    addFrame(1, &WeatherCtrl::enterFrame, {.loop = true, .token = kTimerToken});
}

void WeatherCtrl::removeTimer() {
    if (!std::exchange(_hasTimer, false)) return;
    // Counting starts again with the timer, whose first tick checks at once.
    _frames = 0;
    // Named with its class because this class's own removeTimer hides the base's.
    BaseCtrl::removeTimer(&WeatherCtrl::enterFrame);
}

void WeatherCtrl::concealEff() {
    if (ConcealCtrl::instance->isConcealWeatherEff()) {
        // With the timer gone no check can start an effect again while the weather is concealed.
        removeTimer();
        removeAllWeather();
    } else {
        addTimer();
    }
}

WeatherEffect* WeatherCtrl::getRunning(WeatherKind kind) const {
    const auto slot = slotOf(kind);
    return slot ? _running[*slot].get() : nullptr;
}

void WeatherCtrl::playWeather(WeatherKind kind, int id) {
    const auto slot = slotOf(kind);
    if (!slot) return;
    // The running effect of this kind gives up its slot first, so that it is disposed and can
    // finish falling instead of being overwritten.
    stopWeather(kind);
    _running[*slot] = WeatherEffect::make(kind, id);
}

void WeatherCtrl::stopWeather(WeatherKind kind) {
    const auto slot = slotOf(kind);
    if (!slot || !_running[*slot]) return;
    // Disposed before isGone is asked, since that answer decides whether the effect must be kept
    // in _stopped.
    _running[*slot]->dispose();
    // Sprites still falling end by themselves, and call back into their effect until then.
    if (!_running[*slot]->isGone()) _stopped.push_back(std::move(_running[*slot]));
    // Leaves the slot empty in both cases, and destroys at once an effect that was already gone.
    _running[*slot] = {};
}

void WeatherCtrl::removeAllWeather() {
    // The codes run from 1 to kKinds, the range that slotOf accepts.
    for (int code = 1; code <= kKinds; ++code) stopWeather(static_cast<WeatherKind>(code));
    dropFinished();
}

// Unlike removeAllWeather, this destroys the effects at once, without disposing of them or waiting
// for falling sprites. The schedule stays as it is.
void WeatherCtrl::dropAllWeather() {
    for (engine::Owned<WeatherEffect>& running : _running) running = {};
    _stopped.clear();
}

void WeatherCtrl::removeWeatherById(WeatherKind kind, int id) {
    const auto found =
        std::ranges::find_if(_schedule, [&](const Entry& entry) { return entry.kind == kind && entry.id == id; });
    // Takes out the first match only, so of two equal entries one remains.
    if (found != _schedule.end()) _schedule.erase(found);
}

void WeatherCtrl::dropFinished() {
    std::erase_if(_stopped, [](const engine::Owned<WeatherEffect>& effect) { return effect->isGone(); });
}

}  // namespace game
