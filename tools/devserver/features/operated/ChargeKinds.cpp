/*
 * Works out from a role's daily counters how much gold it recharged or spent, and settles a claim
 * through the bag. The event totals share one loop over days, which takes its range from the event
 * schedule and its amounts from a callback. Nothing here records a claim: timesHad() only reads
 * the history, so a caller of pay() has to see to that itself.
 */
#include "devserver/features/operated/ChargeKinds.h"

#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/game/GameServer.h"

namespace devserver {
namespace {

using Counters = OpenActivityFeature::Counters;

/// Adds up what `amountOn` gives for each day of the event so far, or counts the days on which it gives any.
template <class AmountOn>
int64_t sumDuring(GameServer& server, uint32_t actId, AmountOn amountOn, bool countDays) {
    OpenActivityFeature& events = server.feature<OpenActivityFeature>();
    const std::optional<ScheduledEvent> event = events.scheduled(actId);
    if (!event) return 0;
    int64_t sum = 0;
    // Both ends count. With a first day of 5, today 7 and amounts of 100, 0 and 50, the sum is 150
    // and the count of days is 2. An event that starts after today gives 0.
    for (int day = event->firstDay; day <= events.today(); ++day) {
        const int64_t amount = amountOn(day);
        if (amount > 0) sum += countDays ? 1 : amount;
    }
    return sum;
}

}  // namespace

proto::ActRow rewardRow(uint32_t actId, uint32_t n, std::string type, std::string value, std::string desc,
                        std::vector<proto::ActItem> gain) {
    // Event 12 with n 3 gives 120003. Keep n below 10000, or the id runs into the next event's
    // range.
    return {.lib_id = actId * 10000 + n,
            .type = std::move(type),
            .value = std::move(value),
            .gain = std::move(gain),
            .desc = std::move(desc)};
}

int64_t timesHad(Session& player, uint32_t lib, std::optional<int> day) {
    // Each entry in the history counts as one time; without a day, entries of all days match.
    return std::ranges::count_if(
        OpenActivityFeature::countersOf(player).his,
        [&](const OpenActivityFeature::Claim& claim) { return claim.lib == lib && (!day || claim.day == *day); });
}

int64_t rechargedDuring(GameServer& server, Session& player, uint32_t actId) {
    const Counters& counters = OpenActivityFeature::countersOf(player);
    return sumDuring(
        server, actId, [&](int day) { return counters.rechargedOn(day); }, false);
}

int64_t spentDuring(GameServer& server, Session& player, uint32_t actId) {
    const Counters& counters = OpenActivityFeature::countersOf(player);
    return sumDuring(
        server, actId, [&](int day) { return counters.consumedOn(day); }, false);
}

int64_t rechargeDaysDuring(GameServer& server, Session& player, uint32_t actId) {
    const Counters& counters = OpenActivityFeature::countersOf(player);
    // With true, several recharges on the same day count as one day.
    return sumDuring(
        server, actId, [&](int day) { return counters.rechargedOn(day); }, true);
}

int today(GameServer& server) {
    return server.feature<OpenActivityFeature>().today();
}

int64_t rechargedToday(GameServer& server, Session& player) {
    return OpenActivityFeature::countersOf(player).rechargedOn(today(server));
}

int64_t spentToday(GameServer& server, Session& player) {
    return OpenActivityFeature::countersOf(player).consumedOn(today(server));
}

bool pay(GameServer& server, Session& player, const config::Losses& price, const config::Gains& gains) {
    // Checked before anything is taken, so a full bag costs the player nothing.
    if (!BagFeature::hasRoom(player, gains, price)) return refuse(player, BagFeature::kNoRoom);
    BagFeature& bag = server.feature<BagFeature>();
    // The price must be taken before the gains are given, so that a player who cannot pay leaves
    // with nothing.
    if (!bag.take(player, price)) return refuse(player, "元宝不足");
    bag.give(player, gains);
    return true;
}

bool refuse(Session& player, std::string_view why) {
    player.notify(why);
    return false;
}

}  // namespace devserver
