// The game server without its sockets: bytes go in and out of sessions, and the features answer. `GamePort` drives it
// over TCP, and tests in-process on a virtual clock.
#pragma once

#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "devserver/game/Session.h"
#include "devserver/store/Store.h"

namespace devserver {

class GameFeature;

class GameServer {
public:
    struct Options {
        std::string loginKey;
        size_t bots = 0;
        bool veteran = false;         ///< New roles start far into the game.
        bool review = false;          ///< The clients are in store-review mode.
        bool gm = false;              ///< Every account may give the game master's commands; without it none may.
        std::vector<int> activities;  ///< Run from the start, out of their hours, as the game master's "act" does.
        uint32_t bossRespawnSeconds =
            0;  ///< Overrides every boss's respawn interval, so that a respawn can be watched.
        uint32_t ladderSeasonSeconds = 0;  ///< A ladder season lasts so long; 0 keeps the table's days.
    };

    GameServer(Store& store, Options options);
    /// Stops, unless `stop` has.
    ~GameServer();

    /// Ends every session, and saves; gives the files that could not be written.
    std::vector<std::filesystem::path> stop();

    // For whoever owns the connections.

    /// A new session, already greeted with the base time.
    std::shared_ptr<Session> open();
    /// A client that lets this much output pile up has stopped reading.
    static constexpr size_t kMaxPendingOutput = 16 << 20;
    /// Handles the frames of `bytes` in order. `unsent` is what the session was given before and still waits for the
    /// socket: once that and the new output pass `kMaxPendingOutput`, the session closes and the rest goes unhandled,
    /// so that a burst of requests cannot build answers without bound before anyone looks.
    void receive(Session& session, std::string_view bytes, size_t unsent = 0);
    /// Takes the session's role out of play. What it was sent so far can still be taken.
    void close(Session& session);
    /// Runs the features' ticks with the time since the last call, and saves now and then.
    void tick();

    // For the features.

    const Options& options() const { return _options; }
    Store& store() const { return _store; }
    /// Seconds since 1970, as messages carry them.
    uint32_t now() const { return _store.now(); }
    /// The server's days begin at midnight in its own time zone, eight hours ahead of UTC.
    static constexpr int64_t kUtcOffset = 8 * 3600;
    static constexpr int64_t kSecondsPerDay = 86400;
    /// The number of the server's day, counted from 1970: what a daily count or limit is kept by.
    int64_t today() const { return (int64_t{now()} + kUtcOffset) / kSecondsPerDay; }

    /// A moment's place in its day as the clients on this machine read a schedule: in the machine's time zone, not
    /// at the eight hours of the numbered days.
    struct LocalDay {
        int64_t midnight = 0;  ///< In seconds since 1970.
        int seconds = 0;       ///< Since that midnight.
        int weekday = 1;       ///< 1 Monday to 7 Sunday.
    };
    LocalDay localDayOf(int64_t time) const;

    /// A whole number from `low` to `high`, both included.
    static int roll(int low, int high);
    /// Another feature, whose class then needs a header.
    template <class F>
    F& feature() const {
        return static_cast<F&>(*_features.at(typeid(F)));
    }

    /// The open sessions that have a role.
    std::vector<Session*> players() const;
    /// Null when the role is not online.
    Session* findPlayer(Int64 roleId) const;
    /// A stored role, or the role of a wandering player in play, which lives only while it plays; null for another.
    Role* findRole(Int64 roleId) const;
    /// To every player, or to those that `isAudience` picks.
    void broadcast(proto::MessageRef message, const std::function<bool(Session&)>& isAudience = {}) const;

    /// A game master's command of a feature, by its first word: it answers with the console's result line.
    using GmCommand = std::function<std::string(Session&, const std::vector<std::string_view>& words)>;
    /// How the console lists a command; one without a description is left off the list.
    struct GmListing {
        std::string group;
        std::string desc;
        std::string example;  ///< What its button puts into the input.
    };
    void addGmCommand(std::string word, GmCommand command, GmListing listing = {}) {
        _gmCommands[std::move(word)] = {std::move(command), std::move(listing)};
    }
    const GmCommand* findGmCommand(std::string_view word) const {
        const auto found = _gmCommands.find(word);
        return found == _gmCommands.end() ? nullptr : &found->second.run;
    }
    /// The listed commands by their words.
    std::vector<std::pair<std::string, GmListing>> gmListings() const;
    /// The command's word at `index` as a number, if it is one.
    static std::optional<int64_t> gmNumber(const std::vector<std::string_view>& words, size_t index);

    /// Kicks an earlier login of the role first.
    void enterPlay(Session& session, Role& role);
    void kick(Session& session, uint8_t reason = 0);

private:
    friend GameFeature;

    struct Handler {
        Stage earliest;
        std::function<void(Session&, proto::MessageRef)> run;
    };

    void addHandler(uint16_t id, Stage earliest, std::function<void(Session&, proto::MessageRef)> run);
    void dispatch(Session& session, const proto::Frame& frame);
    void forEachFeature(const std::function<void(GameFeature&)>& step);

    Store& _store;
    Options _options;
    std::vector<std::shared_ptr<Session>> _sessions;
    std::map<std::type_index, std::unique_ptr<GameFeature>> _features;
    std::unordered_map<uint16_t, Handler> _handlers;
    struct GmEntry {
        GmCommand run;
        GmListing listing;
    };
    std::map<std::string, GmEntry, std::less<>> _gmCommands;
    double _lastTick;
    double _lastSave;
    bool _stopped = false;
};

}  // namespace devserver
