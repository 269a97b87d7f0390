// Weather over the scene: the map's daily windows and the timed weather of tasks and story lines, checked against
// the server clock every 45 frames, with one running effect of each kind, updated every frame. The conceal setting
// can hide it all.
#pragma once

#include <array>
#include <vector>

#include "data/cfg/Records.h"
#include "data/cfg/WeatherData.h"
#include "game/base/BaseCtrl.h"

namespace game {

class WeatherEffect;
using WeatherKind = config::Weather::Kind;

class WeatherCtrl final : public BaseCtrl<WeatherCtrl> {
public:
    static constexpr int kCheckFrames = 45;
    static constexpr int kKinds = 5;

    /// A weather of the schedule. A map's weather opens at the same time of day every day; a task's opens from the
    /// moment it was added for its seconds, counted on the server clock so that it may run past midnight.
    struct Entry {
        WeatherKind kind{};
        int id = 0;
        bool isDaily = true;
        int64_t start = 0;  ///< Seconds of the day, or server seconds for a timed one.
        int64_t end = 0;
    };

    /// Takes the weather of the map that has just loaded, in place of all before.
    void mapChange();
    /// Adds these weathers from now, each for its own seconds.
    void ceckWeather(const std::vector<config::Weather>& weather);
    void addWeatherByTime(WeatherKind kind, int id, int seconds);
    void addWeatherbySelf(WeatherKind kind, int id, const config::WeatherClock& start, const config::WeatherClock& end);
    /// The local time of day of a server time.
    static config::WeatherClock formatTime(int64_t serverTime);

    void enterFrame();
    void addTimer();
    void removeTimer();
    void concealEff();
    void removeAllWeather();
    void removeWeatherById(WeatherKind kind, int id);

    const std::vector<Entry>& getSchedule() const { return _schedule; }
    /// The running effect of that kind, or null.
    WeatherEffect* getRunning(WeatherKind kind) const;

private:
    void init() override;
    void clean() override;
    bool isOpen(const Entry& entry, int64_t now, int64_t timeOfDay) const;
    void playWeather(WeatherKind kind, int id);
    void stopWeather(WeatherKind kind);
    /// Lets go of stopped effects whose last sprites have ended.
    void dropFinished();
    /// Lets go of every effect at once, with its sprites; the schedule stays for the map that loads next.
    void dropAllWeather();

    std::vector<Entry> _schedule;
    std::array<engine::Owned<WeatherEffect>, kKinds> _running;
    std::vector<engine::Owned<WeatherEffect>> _stopped;
    int _frames = 0;
    bool _hasTimer = false;
};

}  // namespace game
