// Rain, snow and the like over the scene, for a while.
#pragma once

#include <vector>

#include "data/cfg/Records.h"
#include "game/base/BaseCtrl.h"

namespace game {

class WeatherCtrl final : public BaseCtrl<WeatherCtrl> {
public:
    /// Adds these weathers from now, each for its own seconds.
    void ceckWeather(const std::vector<config::Weather>& weather);
};

}  // namespace game
