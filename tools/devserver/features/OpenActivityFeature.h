// The events of both families on the server's side: the open lists by the days of the calendar, each event's data from
// the role's counters, and the claims, which are checked and paid through the bag. The opening events are answered
// here; an operated event is one that a kind offers (`OperatedKinds`), whose own data and claims come first.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "data/cfg/Records.h"
#include "data/proto/proto_308.h"
#include "devserver/features/ActivityCalendar.h"
#include "devserver/game/GameFeature.h"

namespace config {
struct ChargeTier;
}

namespace devserver {

class OpenActivityFeature final : public GameFeature {
public:
    /// A row claimed or bought.
    struct Claim {
        uint32_t event = 0;
        uint32_t lib = 0;
        int day = 0;        ///< Of the server.
        uint32_t time = 0;  ///< When.
        /// When a purchase pays its yuanbao back, and whether it has; 0 for a row that pays nothing back later.
        uint32_t payAt = 0;
        bool paidBack = false;
        FIELDS(event, lib, day, time, payAt, paidBack)
    };

    /// What the events count of a role.
    struct Counters {
        static constexpr std::string_view kKey = "openActivity";

        std::map<int, int64_t> rechargeByDay;  ///< Gold recharged, by the server's day.
        int64_t rechargeTotal = 0;
        std::map<int, int64_t> consumedByDay;  ///< Gold spent, by the server's day.
        int64_t consumedTotal = 0;
        int64_t points = 0;
        /// By event, then by whatever its kind counts.
        std::map<int, std::map<int, int64_t>> progress;
        std::vector<Claim> his;
        int64_t lastGold = -1;  ///< As last seen, to tell spending from other changes.
        FIELDS(rechargeByDay, rechargeTotal, consumedByDay, consumedTotal, points, progress, his, lastGold)

        /// The days on which some gold was recharged.
        int daysCharged() const;
        int64_t rechargedOn(int day) const;
        int64_t consumedOn(int day) const;
    };

    /// What a claim takes and gives; a price of gold is taken before the gains are given.
    struct Payment {
        config::Losses price;
        config::Gains gains;
    };
    /// A claim's payment, or the notice that refuses it.
    using Verdict = std::variant<Payment, std::string>;

    static Counters& countersOf(Session& player);
    /// The libs of the event that the role has claimed, or only today's.
    static std::vector<uint32_t> claimedOf(Session& player, uint32_t event, bool todayOnly, int today);
    /// The server's day, from 1 on the day that it opened.
    int today() const;
    /// Sends the event's data again, as after a change of what it counts.
    void sendData(Session& player, uint32_t event);
    /// Every running event may count a recharge or a new day: their data goes out again.
    void sendRunningData(Session& player);
    /// The role has played once more at a kind of play (`PlayKind`): each running event whose tasks count it adds it
    /// and sends its data again.
    void countPlay(Session& player, int kind);
    /// An event by its days: an opening event of the calendar, or an operated one that a kind offers, for the days
    /// that the calendar gives it (the first week where it gives none) or since a game master opened it.
    std::optional<ScheduledEvent> scheduled(uint32_t event) const;
    /// The event's days for this role: a bought investment plan with rewards still to claim stays open for its buyer
    /// past its week, a week beyond each time that it is asked for, so that nothing paid for is lost.
    std::optional<ScheduledEvent> scheduledFor(Session& player, uint32_t event) const;
    /// An operated event's days as the calendar gives them (the first week where it gives none), whether or not a
    /// game master has opened it since; none for an event that no kind offers.
    std::optional<ScheduledEvent> scheduledOperated(uint32_t event) const;
    bool isRunning(uint32_t event) const;
    /// Opens an operated event from today for as many days as it is scheduled to run, and tells every player in play.
    void openOperatedNow(uint32_t event);

private:
    void init() override;
    void onEnterPlay(Session& player) override;
    void tick(double) override;

    void onOpenList(Session& player, const proto::P30801& request);
    void onData(Session& player, const proto::P30803& request);
    void onClaim(Session& player, const proto::P30805& request);
    void onRank(Session& player, const proto::P30808& request);

    proto::U30804 dataOf(Session& player, const ScheduledEvent& event);
    /// The operated events that run now.
    std::vector<ScheduledEvent> runningOperated() const;
    /// The opening event's progress entries.
    void describeOpening(Session& player, const ScheduledEvent& event, proto::U30804& data);
    Verdict judgeOpening(Session& player, const ScheduledEvent& event, uint32_t lib);
    /// Pays, records and answers a claim that has passed.
    void grant(Session& player, const ScheduledEvent& event, uint32_t lib, const Payment& payment);

    /// Pays back the yuanbao of the role's purchases whose time has come.
    void payBackDue(Session& player);

    void onCharged(Session& player, const config::ChargeTier& tier);
    void onGold(Session& player, int64_t gold);
    /// The daily special's paid offers are the recharge tiers that they name.
    void buyDailySpecial(Session& player, const config::ChargeTier& tier);
    /// How many players have recharged, or have reached an advancement target, made-up ones included.
    int64_t playersRecharged(const ScheduledEvent& event) const;
    int64_t playersReached(const ScheduledEvent& event, int64_t target) const;

    int _lastDay = 0;
    uint32_t _lastPayBackCheck = 0;
};

}  // namespace devserver
