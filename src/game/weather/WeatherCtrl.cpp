#include "game/weather/WeatherCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<WeatherCtrl> kModule("weather");

}  // namespace

void WeatherCtrl::ceckWeather(const std::vector<config::Weather>& weather) {
    if (!weather.empty()) notBuilt("WeatherCtrl::ceckWeather");
}

}  // namespace game
