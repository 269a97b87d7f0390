// The daily schedule, run by the clock: what other features ask of it is whether an activity of a kind runs now.
#pragma once

#include <map>
#include <set>

#include "data/proto/proto_168.h"
#include "devserver/game/GameFeature.h"

namespace config {
struct ActivityRow;
}

namespace devserver {

class ActivityFeature final : public GameFeature {
public:
    struct Day {
        int64_t midnight = 0;  ///< In seconds since 1970.
        int number = 1;        ///< 1 on the day the server opened.
        int weekday = 1;       ///< 1 Monday to 7 Sunday.
    };

    /// The status of the running activity of that `ACTIVITY::Type`; null while none of that kind runs.
    const proto::ActivityStatus* runningOfType(int type) const;
    /// The game master's: runs every activity of that type from now, or stops them until started again. False when
    /// the schedule has none of that type.
    bool startType(int type);
    bool stopType(int type);

private:
    void init() override;
    void tick(double) override;
    /// The statuses at that time, and the changes told to every player.
    void update(uint32_t now);
    void onList(Session& player, const proto::P16801&);
    std::string startNow(const std::vector<std::string_view>& words);
    /// Runs the activity from now for the length of its hours; false for an id that the schedule lacks.
    bool start(int id);

    Day dayOf(int64_t time) const;
    proto::ActivityStatus statusOf(const config::ActivityRow& row, int64_t now) const;

    std::map<int, proto::ActivityStatus> _statuses;
    /// Activities that the game master has started out of their hours, until the server time given.
    std::map<int, uint32_t> _startedUntil;
    /// Activities that the game master has stopped.
    std::set<int> _stopped;
    uint32_t _lastTick = 0;
};

}  // namespace devserver
