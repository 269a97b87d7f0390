#include "devserver/store/Store.h"

#include <ctime>

#include "engine/io/Files.h"

namespace devserver {
namespace {

int64_t loadOpenTime(const std::filesystem::path& file, int64_t now) {
    if (const auto text = engine::readFile(file))
        return engine::Json::parse(*text, file.string()).at("openTime").asInt64();
    engine::writeFileAtomically(file, engine::Json(engine::Json::Members{{"openTime", now}}).dump());
    return now;
}

}  // namespace

int Store::machineZone(int64_t time) {
    const std::time_t moment = time;
    std::tm date{};
    localtime_r(&moment, &date);
    return static_cast<int>(date.tm_gmtoff);
}

Store::Store(const std::filesystem::path& folder, Clock clock, int shiftDays, Zone zone)
    : clock([clock = std::move(clock), shift = shiftDays * 86400.0] { return clock() + shift; }),
      zone(std::move(zone)),
      openTime(loadOpenTime(folder / "world.json", now() - int64_t{shiftDays} * 86400)),
      accounts(folder / "accounts.json"),
      roles(folder / "roles"),
      guilds(folder / "guilds"),
      states(folder / "server.json") {}

}  // namespace devserver
