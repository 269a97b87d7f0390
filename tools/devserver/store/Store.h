// What the account service and the game server share: the time, and all that survives a restart in the data folder.
#pragma once

#include <functional>

#include "devserver/features/guild/Guilds.h"
#include "devserver/store/Accounts.h"
#include "devserver/store/Roles.h"
#include "devserver/store/ServerStates.h"

namespace devserver {

struct Store {
    /// Seconds since 1970. Not the engine's clock, which is the client's when a test runs both in one process.
    using Clock = std::function<double()>;
    /// Seconds that a time zone is ahead of UTC at a time given in seconds since 1970.
    using Zone = std::function<int(int64_t)>;
    /// The machine's own time zone, the one in which a client on this machine reads hours of the day and weekdays.
    static int machineZone(int64_t time);

    /// `shiftDays` moves the server's time forward by so many days, so that the days of an event can be played now;
    /// the day on which the folder was first used stays as it was.
    Store(const std::filesystem::path& folder, Clock clock, int shiftDays = 0, Zone zone = machineZone);

    /// Whole seconds, as messages carry them.
    uint32_t now() const { return static_cast<uint32_t>(clock()); }

    const Clock clock;
    /// Where hours of the day and weekdays are read, unlike the numbered days, which begin at UTC+8.
    const Zone zone;
    /// When the folder was first used; the client counts the server's days from it.
    const int64_t openTime;
    Accounts accounts;
    Roles roles;
    Guilds guilds;
    ServerStates states;
};

}  // namespace devserver
