// What each kind of weather looks like, and the daily window in which a map's weather plays.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A time of day.
struct WeatherClock {
    int hour = 0;
    int minute = 0;
    int second = 0;
    FIELDS(hour, minute, second)

    int secondsOfDay() const { return hour * 3600 + minute * 60 + second; }
};

/// Both bounds included.
struct WeatherSpan {
    int least = 0;
    int most = 0;
    FIELDS(least, most)
};

/// Rain, snow and flowers: sprites thrown at random points around the view.
struct ParticleWeatherRow {
    int id = 0;
    /// Without them the record has no daily window, and only a task or a story line plays it.
    std::optional<WeatherClock> start_time;
    std::optional<WeatherClock> end_time;
    int frame_interval = 1;      ///< Frames between spawns.
    WeatherSpan random_density;  ///< Sprites a spawn.
    /// Rain: the drop, then the splash. Snow and flowers: the sprites, one drawn at random for each.
    std::vector<int> eff_id;
    FIELDS(id, start_time, end_time, frame_interval, random_density, eff_id)

    void checkReferences() const;
};

/// Bursts of black and white flashes over the window, with long pauses between them; counted in frames.
struct LightningRow {
    int id = 0;
    std::optional<WeatherClock> start_time;
    std::optional<WeatherClock> end_time;
    int dark_alpha = 255;
    int white_alpha = 255;
    WeatherSpan random_flash_delay;  ///< Frames between two changes of colour.
    WeatherSpan random_loop_delay;   ///< The length of a burst.
    WeatherSpan random_delay;        ///< The pause after it.
    FIELDS(id, start_time, end_time, dark_alpha, white_alpha, random_flash_delay, random_loop_delay, random_delay)
};

/// A tint over the map, under its figures.
struct DarkRow {
    int id = 0;
    std::optional<WeatherClock> start_time;
    std::optional<WeatherClock> end_time;
    int r = 0, g = 0, b = 0, a = 0;
    FIELDS(id, start_time, end_time, r, g, b, a)
};

struct WeatherTables {
    Rows<int, ParticleWeatherRow> rain;
    Rows<int, ParticleWeatherRow> snow;
    Rows<int, ParticleWeatherRow> flower;
    Rows<int, LightningRow> lightning;
    Rows<int, DarkRow> dark;
    FIELDS(rain, snow, flower, lightning, dark)

    void checkReferences() const;
};

extern const WeatherTables& WeatherData;

}  // namespace config
