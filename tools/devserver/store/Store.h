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

    /// Writes every role, guild and server state that has changed, each whatever the others do; gives the files that
    /// could not be written, which the next save tries again.
    std::vector<std::filesystem::path> save();
    /// For a stop, after which no save comes: while files fail, lets `interval` seconds pass with `wait` and saves
    /// again, each failure logged, until `within` seconds have passed; gives the files that still could not be written.
    std::vector<std::filesystem::path> keepSaving(std::vector<std::filesystem::path> unsaved, double within,
                                                  double interval, const std::function<void(double)>& wait);

    /// How a change that spans two files is made, a role's and another role's or a guild's: the side that gives is
    /// changed first and its file written at once; only once that write has succeeded does the side that receives
    /// follow, and the next save writes it. When the write fails, the caller takes its change back, so that the giver
    /// is again as its file holds it, and refuses. So no write that fails can leave a value in both files: at worst
    /// the receiver's part waits for a later save, which a stop does not skip.
    bool saveNow(const Role& giver) { return roles.saveNow(giver); }
    bool saveNow(const Guild& giver) { return guilds.saveNow(giver); }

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
