// The ladder across servers, as this server runs it for its own players: seasons of a set length, each role's score,
// fights and wins, the day's challenges and daily box, the match queue and the fights on the ladder's map. The ranks
// and rewards of the ladder read and change a role's record through this feature.
#pragma once

#include <map>
#include <optional>

#include "data/cfg/LadderData.h"
#include "data/proto/proto_325.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Land.h"

namespace devserver {

/// A role's ladder record, kept with the role.
struct LadderRecord {
    static constexpr std::string_view kKey = "ladder";

    uint32_t season = 0;  ///< The season that the score is of.
    uint32_t jifen = 0;
    uint32_t succ = 0;   ///< Wins, over all seasons.
    uint32_t totle = 0;  ///< Fights, over all seasons.
    uint32_t count = 0;  ///< Challenges on `countDay`.
    int64_t countDay = 0;
    int64_t claimedDay = -1;  ///< The day whose box has been claimed.
    uint32_t lastSeasonJifen = 0;
    uint8_t lastZone = 0;
    bool hasVisited = false;
    FIELDS(season, jifen, succ, totle, count, countDay, claimedDay, lastSeasonJifen, lastZone, hasVisited)
};

/// One season: it opens at `start`, stops taking challenges at `closes` for its settlement, and ends at `end`.
struct LadderSeason {
    uint32_t number = 0;
    int64_t start = 0;
    int64_t closes = 0;
    int64_t end = 0;

    bool isOpen(int64_t now) const { return now >= start && now < closes; }
};

class LadderFeature final : public GameFeature {
public:
    /// Points won or lost by a fight that counts.
    static constexpr uint32_t kWinPoints = 12;
    static constexpr uint32_t kLossPoints = 8;
    /// The model of the stand-in that a lone player fights.
    static constexpr int kPhantom = 32501;
    /// Seconds after a fight's result before the server takes the player back.
    static constexpr double kStayAfterResult = 20;

    /// The role's record, brought up to the present season and day.
    LadderRecord& recordOf(Session& player);
    /// The season now; its length is `--ladder-season` seconds, else the table's days.
    LadderSeason season() const;
    /// The zone of a role level: its row of the zones, 0 below or above them all.
    static uint8_t zoneOf(int64_t level);
    void sendSelfInfo(Session& player);

private:
    struct Fight {
        Int64 rid;    ///< The player.
        Int64 rival;  ///< The other player, or the stand-in creature.
        bool isPhantom = false;
        uint32_t endsAt = 0;
        std::optional<double> leavesIn;  ///< Once the result is out.
    };

    void init() override;
    void onLeavePlay(Session& player) override;
    void tick(double seconds) override;

    void onSelfInfo(Session& player, const proto::P32500&);
    void onLineUp(Session& player, const proto::P32502&);
    void onLeaveFight(Session& player, const proto::P32507&);
    void onLeaveLine(Session& player, const proto::P32508&);
    void onFirstOpen(Session& player, const proto::P32511&);

    bool isOnFieldMap(const Session& player) const;
    void matchWaiting();
    void startFight(Session& player, Session* rival);
    proto::U32505 describe(Session& player) const;
    void settle(Fight& fight, bool won);
    void endFight(Int64 rid);
    /// Whether the player has lost, the rival, or neither, by their hit points.
    std::optional<bool> decided(const Fight& fight) const;
    double hpShare(const Fight& fight, bool ofRival) const;
    /// Whether the player of the fight wins it when its time runs out.
    bool winsAtTime(const Fight& fight) const;
    /// The stand-in while it stands on the map; null for a fight between players.
    Creature* phantomOf(const Fight& fight) const;
    /// Seasons that the game master has moved on, kept in the server's own file.
    int64_t& seasonShift() const;

    std::map<Int64, double> _waiting;  ///< Seconds waited.
    std::map<Int64, Fight> _fights;
    uint32_t _seasonTold = 0;  ///< The season of the last tick; 0 before the first.
};

}  // namespace devserver
