/*
 * Declares the weather tables, matches row keys with `id` for all five kinds, and checks the
 * effects of rain, snow and flowers.
 */
#include "data/cfg/WeatherData.h"

#include "data/cfg/EffectData.h"
#include "data/table/Table.h"

namespace config {

const WeatherTables& WeatherData = declareTable<WeatherTables>("WeatherData");

void ParticleWeatherRow::checkReferences() const {
    // Lightning and dark rows carry no effect ids, so only particle rows need this.
    for (const int effect : eff_id) refer("eff_id", EffectData.effect, effect);
}

void WeatherTables::checkReferences() const {
    keysAre(rain, "id", &ParticleWeatherRow::id);
    keysAre(snow, "id", &ParticleWeatherRow::id);
    keysAre(flower, "id", &ParticleWeatherRow::id);
    keysAre(lightning, "id", &LightningRow::id);
    keysAre(dark, "id", &DarkRow::id);
}

}  // namespace config
