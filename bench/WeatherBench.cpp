// Weather over the scene. A frame of it must take at most 0.5 ms with 100 sprites of each kind out: the checks of the
// schedule, every effect's update, the spawns and the reuse of finished sprites. Drawing is the renderer's and is
// timed with the frame.
#include <chrono>

#include <benchmark/benchmark.h>

#include "data/cfg/WeatherData.h"
#include "data/table/Table.h"
#include "game/weather/WeatherCtrl.h"
#include "game/weather/WeatherEffects.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

using game::WeatherCtrl;
using Kind = config::Weather::Kind;
using support::TestClient;

/// The weathers without a daily window, which a task plays for its seconds.
constexpr int kTimed = 2;
constexpr int kLongSeconds = 86400;

void Weather_Frame(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    WeatherCtrl& weather = *WeatherCtrl::instance;
    weather.removeTimer();
    weather.ceckWeather({{Kind::Rain, kTimed, kLongSeconds},
                         {Kind::Snow, kTimed, kLongSeconds},
                         {Kind::Flowers, kTimed, kLongSeconds},
                         {Kind::Lightning, kTimed, kLongSeconds},
                         {Kind::Darkness, kTimed, kLongSeconds}});
    // Until every particle weather has made all of its sprites, and the rain its splashes.
    const auto full = [&] {
        for (const Kind kind : {Kind::Rain, Kind::Snow, Kind::Flowers}) {
            const auto* effect = dynamic_cast<const game::ParticleWeather*>(weather.getRunning(kind));
            if (!effect || effect->getCreated() < game::ParticleWeather::kMostSprites) return false;
        }
        const auto& rain = dynamic_cast<const game::WeatherRainUtils&>(*weather.getRunning(Kind::Rain));
        return rain.getSplashes() >= static_cast<size_t>(game::ParticleWeather::kMostSprites);
    };
    for (int frame = 0; frame < 100'000 && !full(); ++frame) {
        weather.enterFrame();
        client.tick();
    }
    if (!full()) return state.SkipWithError("the weathers never reached their hundred sprites");

    for (auto _ : state) {
        client.tick();
        const auto start = std::chrono::steady_clock::now();
        weather.enterFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    size_t live = 0;
    for (const Kind kind : {Kind::Rain, Kind::Snow, Kind::Flowers}) {
        live += dynamic_cast<const game::ParticleWeather&>(*weather.getRunning(kind)).getLive();
    }
    state.counters["sprites"] = static_cast<double>(live);
}
BENCHMARK(Weather_Frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
