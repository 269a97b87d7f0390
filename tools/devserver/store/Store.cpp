/*
 * Opens the data folder's stores on one shared clock and saves them together. Saving goes through
 * roles, guilds and server states in turn and gathers the files that failed, which a stop can then
 * retry for a while.
 */
#include "devserver/store/Store.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

// The first start writes `now`, and later starts read it back. A file that does not parse throws,
// which ends the start, rather than being set aside.
int64_t loadOpenTime(const std::filesystem::path& file, int64_t now) {
    if (const auto text = engine::readFile(file))
        return engine::Json::parse(*text, file.string()).at("openTime").asInt64();
    engine::writeFileAtomically(file, engine::Json(engine::Json::Members{{"openTime", now}}).dump());
    return now;
}

}  // namespace

std::vector<std::filesystem::path> Store::save() {
    std::vector<std::filesystem::path> unsaved = roles.save();
    std::ranges::move(guilds.save(), std::back_inserter(unsaved));
    if (!states.save()) unsaved.push_back(states.file());
    return unsaved;
}

std::vector<std::filesystem::path> Store::keepSaving(std::vector<std::filesystem::path> unsaved, double within,
                                                     double interval, const std::function<void(double)>& wait) {
    // Counts the intervals asked for, not the time that saving takes: with `within` 10 and
    // `interval` 3 it tries at most four times, after 3, 6, 9 and 12 s.
    for (double waited = 0; !unsaved.empty() && waited < within; waited += interval) {
        engine::logWarning("{} files are not saved; tried again in {} s, for {} s more", unsaved.size(), interval,
                           within - waited);
        wait(interval);
        unsaved = save();
    }
    return unsaved;
}

int Store::machineZone(int64_t time) {
    const std::time_t moment = time;
    std::tm date{};
    localtime_r(&moment, &date);
    // The offset in force at `time`, daylight saving included; UTC+8 gives 28800.
    return static_cast<int>(date.tm_gmtoff);
}

// `openTime` calls `now()`, so `clock` must be declared before it. With `shiftDays` 2 the clock
// runs 172800 s ahead, and the same amount is taken off again for a new folder's open time.
Store::Store(const std::filesystem::path& folder, Clock clock, int shiftDays, Zone zone)
    : clock([clock = std::move(clock), shift = shiftDays * 86400.0] { return clock() + shift; }),
      zone(std::move(zone)),
      openTime(loadOpenTime(folder / "world.json", now() - int64_t{shiftDays} * 86400)),
      accounts(folder / "accounts.json"),
      roles(folder / "roles"),
      guilds(folder / "guilds"),
      states(folder / "server.json") {}

}  // namespace devserver
