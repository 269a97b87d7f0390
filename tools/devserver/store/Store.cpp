#include "devserver/store/Store.h"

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

Store::Store(const std::filesystem::path& folder, Clock clock, int shiftDays)
    : clock([clock = std::move(clock), shift = shiftDays * 86400.0] { return clock() + shift; }),
      openTime(loadOpenTime(folder / "world.json", now() - int64_t{shiftDays} * 86400)),
      accounts(folder / "accounts.json"),
      roles(folder / "roles"),
      guilds(folder / "guilds") {}

}  // namespace devserver
