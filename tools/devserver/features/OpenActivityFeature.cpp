/*
 * Runs the opening and operated events: it decides which run on a server day, tells clients about
 * them, judges and pays claims, and counts the recharge, spending and play behind them. A claim
 * arrives as a lib that packs event and row; it is checked against the event's days, earlier
 * claims and the row's condition, then recorded in the player's counters, from which the data sent
 * back is built. Charges, gold changes and dungeon clears come in as signals and refresh the same
 * data. The tick pays delayed yuanbao and announces a new day's events. Counters must be updated
 * before data is sent, or clients see the old state.
 */
#include "devserver/features/OpenActivityFeature.h"

#include <algorithm>

#include "data/cfg/ActSrvData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/ChargeData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/ItemData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ChargeFeature.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/GrownLines.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/RankBoards.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Log.h"

namespace devserver {
namespace {

namespace Calendar = ActivityCalendar;

// A lib is its event's id x 10000 + the id of the row in that event's table, so 8000001 is row 1
// of event 800. Row ids must stay below 10000 or they would spill into the event.
constexpr uint32_t kLibsPerEvent = 10000;
constexpr int kFirstLineType = 2001;
constexpr int kLastLineType = 2007;
constexpr int kEquipTier = 2201;
constexpr int kPlainQuality = 3;  ///< A piece that has never been raised.
// The lib that buys the plan, row 1 of event 800. Its presence among a player's claims is what
// marks the plan as bought.
constexpr uint32_t kInvestPurchase = 8000001;
constexpr int kInvestVipLevel = 6;
/// How long past the day it is asked for a bought plan stays open while some of its rewards wait.
constexpr int kHeldPlanDays = 7;
// An offer of this type is claimed directly; the others are granted by a charge of their tier.
constexpr int kFreeOffer = 1;
/// What one kind of play counts at most, which no task asks nearly as much of.
constexpr int64_t kMostPlayCounted = 1'000'000;
/// A yuanbao return tier pays its yuanbao back this long after its purchase.
constexpr auto kPayBackDelay = static_cast<uint32_t>(GameServer::kSecondsPerDay);

/// The days of the operated events that a game master has opened, kept with the server so that an event opened so
/// runs on after a restart, and what its players earned in it can still be claimed.
struct OpenedEvents {
    static constexpr std::string_view kKey = "openedEvents";

    // Server days as `today()` counts them, not days of the event.
    struct Days {
        int firstDay = 1;
        int lastDay = 1;
        FIELDS(firstDay, lastDay)
    };
    // By event id. Opening an event again replaces its days.
    std::map<int, Days> byEvent;
    FIELDS(byEvent)
};

// The server is const here, but the state is not: `openOperatedNow` writes through this reference.
OpenedEvents& openedEvents(const GameServer& server) {
    return server.store().states.state<OpenedEvents>();
}
/// Made-up players join the counts of everybody's targets, so that a server with one player sees them move.
constexpr int64_t kMadeUpPerDay = 6;
/// The days of an operated event that the calendar does not list.
constexpr int kFirstWeek = 7;

// Unscoped, so that the ids compare with and multiply as plain event ids, as in `kInvestPlan *
// kLibsPerEvent`.
enum Opening : uint32_t {
    kAdvance = 100,
    kEveryAdvance = 101,
    kSprint = 200,
    kPeople = 300,
    kTotalRecharge = 400,
    kEveryTotalRecharge1 = 401,
    kEveryTotalRecharge2 = 402,
    kPeopleRecharge = 500,
    kFlashSale = 600,
    kEveryFlashSale = 601,
    kEquip = 700,
    kInvestPlan = 800,
    kHundredReturn = 900,
    kOpenFirstCharge = 1000,
    kEveryFirstCharge = 1100,
    kEveryFirstCharge2 = 1101,
    kCurrencyReturn = 1200,
    kDailySpecial = 1300,
    kDailySpecial2 = 1301,
};

// Counts places from 1, as the tables' values are spoken of here: place 1 of {5, 20} is 5, place 3
// is 0. A threshold missing from a row therefore compares as 0.
int64_t nth(const std::vector<int64_t>& values, size_t place) {
    return place >= 1 && place <= values.size() ? values[place - 1] : 0;
}

// The row's half of a lib: 8000001 gives 1. The event's half is the quotient, taken in `onClaim`.
int rowOf(uint32_t lib) {
    return static_cast<int>(lib % kLibsPerEvent);
}

// These two events forget their claims overnight: `dataOf` and `onClaim` look just at today's
// claims for them.
bool isDailySpecial(uint32_t id) {
    return id == kDailySpecial || id == kDailySpecial2;
}

/// The plan's last day of rewards, which its data's current day never passes.
int investPlanDays() {
    // Stays 0 when the table is empty.
    int last = 0;
    for (const auto& [key, row] : config::ActSrvData.investPlan) last = std::max(last, static_cast<int>(row.day));
    return last;
}

/// Bought, with some day's reward of either kind not yet claimed.
bool holdsUnclaimedPlan(const std::vector<uint32_t>& claimed) {
    const auto has = [&](uint32_t lib) { return std::ranges::find(claimed, lib) != claimed.end(); };
    // Without the purchase there is nothing to hold open, whatever rows are unclaimed.
    if (!has(kInvestPurchase)) return false;
    return std::ranges::any_of(config::ActSrvData.investPlan, [&](const auto& entry) {
        // Rows of day 0 are not daily rewards and do not keep the plan open. The table's key is
        // the row's id, so key 5 is looked for as lib 8000005.
        return entry.second.day != 0 && !has(kInvestPlan * kLibsPerEvent + static_cast<uint32_t>(entry.first));
    });
}

// A line that the role has no entry for counts at the step of a fresh `LineState`, so looking it
// up adds nothing to the role's state.
int lineStep(const Session& player, int line) {
    const auto& lines = player.state<Lines>().lines;
    const auto found = lines.find(line);
    return found == lines.end() ? LineState{}.step : found->second.step;
}

/// Whether the role's line has reached the row's step; false for a row of no line.
bool lineReached(const Session& player, const config::OpeningTargetRow& row) {
    if (row.type < kFirstLineType || row.type > kLastLineType) return false;
    return lineStep(player, row.type - kFirstLineType + 1) >= nth(row.value, 1);
}

// Finds the piece by its `pos` in the list worn under key 0; null when that list or the slot is
// empty. The pointer leads into the player's own state, so use it before the belongings change.
const proto::ItemEntry* wornAt(const Session& player, int64_t slot) {
    const auto& worn = player.state<Belongings>().worn;
    const auto line = worn.find(0);
    if (line == worn.end()) return nullptr;
    const auto found = std::ranges::find(line->second, slot, &proto::ItemEntry::pos);
    return found == line->second.end() ? nullptr : &*found;
}

// The row's first value is the slot and the second the least tier or quality. An empty slot meets
// nothing.
bool equipMeets(const Session& player, const config::OpeningTargetRow& row) {
    const proto::ItemEntry* piece = wornAt(player, nth(row.value, 1));
    if (!piece) return false;
    if (row.type == kEquipTier) {
        // The tier comes from the item's table, not from the piece; a piece whose base the table
        // lacks does not pass.
        const config::ItemRow* item = config::ItemData.DATA1.find(piece->base_id);
        return item && item->tier() >= nth(row.value, 2);
    }
    // Starts from the plain quality, since an unraised piece may carry no upgrade attribute or one
    // of value 0. A piece without the attribute thus meets a row that asks for 3, but not one that
    // asks for 4.
    int64_t quality = kPlainQuality;
    for (const proto::ItemAttr& attr : piece->exattr) {
        if (attr.type == config::EXATTR_UPGRADE_LEV && attr.value != 0) quality = attr.value;
    }
    return quality >= nth(row.value, 2);
}

// Several events can share one table, so a row must match both the event and the id. Null when
// there is none; otherwise the pointer leads into the table itself.
template <class Row>
const Row* findRow(const std::vector<Row>& rows, uint32_t event, int id) {
    const auto found =
        std::ranges::find_if(rows, [&](const Row& row) { return row.base == static_cast<int>(event) && row.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

// Leaving out the price makes the payment free.
OpenActivityFeature::Payment gainsOf(const config::Gains& gains, const config::Losses& price = {}) {
    return {.price = price, .gains = gains};
}

const GameFeature::Registration<OpenActivityFeature> kOpenActivityFeatureRegistration;

}  // namespace

// Counters ------------------------------------------------------------------------------------------------------------

int OpenActivityFeature::Counters::daysCharged() const {
    // A day counts by its gold, not by having an entry, so a day whose sum is 0 is left out.
    return static_cast<int>(std::ranges::count_if(rechargeByDay, [](const auto& day) { return day.second > 0; }));
}

// Uses `find` rather than `[]`, so asking about a day without recharge gives 0 and leaves no empty
// entry behind.
int64_t OpenActivityFeature::Counters::rechargedOn(int day) const {
    const auto found = rechargeByDay.find(day);
    return found == rechargeByDay.end() ? 0 : found->second;
}

int64_t OpenActivityFeature::Counters::consumedOn(int day) const {
    const auto found = consumedByDay.find(day);
    return found == consumedByDay.end() ? 0 : found->second;
}

OpenActivityFeature::Counters& OpenActivityFeature::countersOf(Session& player) {
    return player.state<Counters>();
}

// Gives the libs in the order they were claimed, repeats included, as a list of its own that later
// claims do not change. `today` matters just when `todayOnly` is set.
std::vector<uint32_t> OpenActivityFeature::claimedOf(Session& player, uint32_t event, bool todayOnly, int today) {
    std::vector<uint32_t> libs;
    for (const Claim& claim : countersOf(player).his) {
        if (claim.event == event && (!todayOnly || claim.day == today)) libs.push_back(claim.lib);
    }
    return libs;
}

int OpenActivityFeature::today() const {
    return Calendar::dayOf(server(), server().now());
}

// The lists -----------------------------------------------------------------------------------------------------------

void OpenActivityFeature::init() {
    handle(&OpenActivityFeature::onOpenList);
    handle(&OpenActivityFeature::onData);
    handle(&OpenActivityFeature::onClaim);
    handle(&OpenActivityFeature::onRank);
    server().feature<ChargeFeature>().charged.connect(
        [this](Session& player, const config::ChargeTier& tier) { onCharged(player, tier); });
    // The signal comes for other role values too, so the label is checked first, and the balance
    // is then read back from the role.
    server().feature<RoleFeature>().changed.connect([this](Session& player, std::string_view label, const auto&) {
        if (label == "assets_gold") onGold(player, server().feature<RoleFeature>().get(player, label));
    });
    onDungeonCleared(server(), [this](Session& player, const config::DungeonRow& row) {
        if (row.type == config::kExpDungeon) countPlay(player, PlayKind::kExpDungeon);
        if (row.type == config::kAdvanceDungeon) countPlay(player, PlayKind::kAdvancementDungeon);
    });
    // Without this the first tick would take the current day for a new one and announce its events
    // again.
    _lastDay = today();
}

// Takes the balance on entry as the base for spending, so that a difference from an earlier
// session is not counted as gold spent today. Payouts that fell due while the player was away are
// paid here.
void OpenActivityFeature::onEnterPlay(Session& player) {
    countersOf(player).lastGold = server().feature<RoleFeature>().get(player, "assets_gold");
    payBackDue(player);
}

void OpenActivityFeature::tick(double) {
    // Ticks can come faster than the server's clock moves, so the claims are searched once for
    // each new reading of it.
    if (server().now() != _lastPayBackCheck) {
        _lastPayBackCheck = server().now();
        for (Session* player : server().players()) payBackDue(*player);
    }
    const int day = today();
    if (day == _lastDay) return;
    _lastDay = day;
    // What opens with the new day is announced to everybody at once; what ends is counted down by the clients.
    proto::U30807 opening{.type = proto::P30801::kOpening};
    // Picks the events whose first day is today; those already running were announced on their own
    // first day or came with the list.
    for (const ScheduledEvent& event : Calendar::eventsOf(proto::P30801::kOpening)) {
        if (event.firstDay == day) opening.list.push_back(Calendar::termOf(server(), event));
    }
    proto::U30807 operated{.type = proto::P30801::kOperated};
    for (const ScheduledEvent& event : runningOperated()) {
        if (event.firstDay == day) operated.list.push_back(Calendar::termOf(server(), event));
    }
    // The two families go out as separate messages, and a family with nothing new sends none.
    for (const proto::U30807* added : {&opening, &operated}) {
        if (!added->list.empty()) server().broadcast(*added);
    }
    // The counts of a day start again, and a real server tells the players in play of them.
    for (Session* player : server().players()) sendRunningData(*player);
}

// Finds an event's days for everybody. For an operated event, days set by a game master come
// before the calendar's, and those before the default first week. Empty for an operated id that no
// kind knows.
std::optional<ScheduledEvent> OpenActivityFeature::scheduled(uint32_t event) const {
    if (Calendar::familyOf(event) == proto::P30801::kOpening) return *Calendar::find(event);
    if (!OperatedKinds::findEvent(event)) return std::nullopt;
    const auto& opened = openedEvents(server()).byEvent;
    if (const auto found = opened.find(static_cast<int>(event)); found != opened.end()) {
        return ScheduledEvent{.id = event, .firstDay = found->second.firstDay, .lastDay = found->second.lastDay};
    }
    return scheduledOperated(event);
}

// Looks past the game master's days on purpose of length: `openOperatedNow` measures the
// calendar's term here, so opening an event twice does not build on the first opening. An event
// the calendar does not list runs from day 1 to 7.
std::optional<ScheduledEvent> OpenActivityFeature::scheduledOperated(uint32_t event) const {
    if (!OperatedKinds::findEvent(event)) return std::nullopt;
    if (const ScheduledEvent* listed = Calendar::find(event)) return *listed;
    return ScheduledEvent{.id = event, .firstDay = 1, .lastDay = kFirstWeek};
}

// The days as this one player sees them. A held plan whose last day is 7, asked for on day 12,
// runs to day 19, and the end moves on with each new day until the last reward is claimed.
// Listing, data and claims must all use this, or a plan could be shown but not claimed.
std::optional<ScheduledEvent> OpenActivityFeature::scheduledFor(Session& player, uint32_t event) const {
    std::optional<ScheduledEvent> found = scheduled(event);
    if (found && event == kInvestPlan && holdsUnclaimedPlan(claimedOf(player, event, false, today())))
        found->lastDay = std::max(found->lastDay, today() + kHeldPlanDays);
    return found;
}

// Goes by the common days, so a plan held open for one player does not count as running here.
bool OpenActivityFeature::isRunning(uint32_t event) const {
    const std::optional<ScheduledEvent> found = scheduled(event);
    return found && Calendar::isRunning(server(), *found);
}

std::vector<ScheduledEvent> OpenActivityFeature::runningOperated() const {
    std::vector<ScheduledEvent> running;
    for (const uint32_t id : OperatedKinds::allEvents()) {
        const std::optional<ScheduledEvent> event = scheduled(id);
        if (event && Calendar::isRunning(server(), *event)) running.push_back(*event);
    }
    return running;
}

// Opens the event from today for as many days as the calendar gives it: days 3 to 5, opened on day
// 10, become 10 to 12. An id that no kind knows is ignored.
void OpenActivityFeature::openOperatedNow(uint32_t event) {
    const std::optional<ScheduledEvent> term = scheduledOperated(event);
    if (!term) return;
    // Must be asked before the new days are stored; afterwards the event would look as if it had
    // been running already.
    const bool wasRunning = isRunning(event);
    // As long as it runs by the calendar, counted from the midnight that began today.
    const ScheduledEvent opened{
        .id = event, .firstDay = today(), .lastDay = today() + std::max(0, term->lastDay - term->firstDay)};
    // From here on `scheduled` answers with these days, so the whole list built below already
    // holds the event with its new term.
    openedEvents(server()).byEvent[static_cast<int>(event)] = {.firstDay = opened.firstDay, .lastDay = opened.lastDay};
    // An addition is appended to what the clients list, so an event that they list already comes again in a whole
    // list, which takes the place of theirs; an event that only now opens is added, as a new day adds its own.
    for (Session* player : server().players()) {
        if (!wasRunning) {
            player->send(proto::U30807{.type = proto::P30801::kOperated, .list = {Calendar::termOf(server(), opened)}});
            continue;
        }
        proto::U30802 list{.type = proto::P30801::kOperated};
        for (const ScheduledEvent& running : runningOperated())
            list.list.push_back(Calendar::termOf(server(), running));
        player->send(list);
    }
}

void OpenActivityFeature::onOpenList(Session& player, const proto::P30801& request) {
    // A request of any other type is answered with the opening list.
    const bool isOperated = request.type == proto::P30801::kOperated;
    proto::U30802 list{.type = isOperated ? proto::P30801::kOperated : proto::P30801::kOpening};
    if (isOperated) {
        for (const ScheduledEvent& event : runningOperated()) list.list.push_back(Calendar::termOf(server(), event));
    } else {
        for (const ScheduledEvent& listed : Calendar::eventsOf(proto::P30801::kOpening)) {
            // The player's own days, so that a plan with rewards waiting stays in its buyer's list
            // after it has closed for the others.
            const ScheduledEvent event = *scheduledFor(player, listed.id);
            if (Calendar::isRunning(server(), event)) list.list.push_back(Calendar::termOf(server(), event));
        }
    }
    player.send(list);
}

// Data ----------------------------------------------------------------------------------------------------------------

void OpenActivityFeature::onData(Session& player, const proto::P30803& request) {
    // A client asks only for what its lists name; an event that is over or unknown has no data to give.
    payBackDue(player);
    sendData(player, request.id);
}

// Sends nothing for an event that is unknown or over for this player, so callers may pass events
// without checking them first.
void OpenActivityFeature::sendData(Session& player, uint32_t event) {
    const std::optional<ScheduledEvent> found = scheduledFor(player, event);
    if (!found || !Calendar::isRunning(server(), *found)) return;
    // A kind may build its own data, and may also decline by returning nothing; the common data
    // below is sent then.
    if (const OperatedKind* kind = OperatedKinds::find(typeOfEvent(event)); kind && kind->data) {
        if (std::optional<proto::U30804> own = kind->data(server(), player, event)) return player.send(*own);
    }
    player.send(dataOf(player, *found));
}

proto::U30804 OpenActivityFeature::dataOf(Session& player, const ScheduledEvent& event) {
    proto::U30804 data{.id = event.id,
                       .now = proto::fit(Calendar::eventDay(server(), event)),
                       .end_time = Calendar::termOf(server(), event).end_time};
    // The claims tell the client which rewards are taken. The daily specials list today's alone,
    // so yesterday's offers do not show as bought.
    for (const uint32_t lib : claimedOf(player, event.id, isDailySpecial(event.id), today())) {
        data.his.push_back({.lib = lib});
    }
    // A plan held open runs on past its last reward day: with rewards up to day 7, event day 9 is
    // sent as 7.
    if (event.id == kInvestPlan) data.now = proto::fit(std::min(static_cast<int>(data.now), investPlanDays()));
    if (Calendar::familyOf(event.id) == proto::P30801::kOpening) {
        describeOpening(player, event, data);
        return data;
    }
    // An operated kind without data of its own counts the recharge since its event began: the days and the gold.
    const Counters& counters = countersOf(player);
    int days = 0;
    int64_t gold = 0;
    // Goes by server days, both ends included. For an event begun on day 10 and asked for on day
    // 12, recharges of 100, 0 and 50 give 2 days and 150 gold.
    for (int day = event.firstDay; day <= today(); ++day) {
        gold += counters.rechargedOn(day);
        if (counters.rechargedOn(day) > 0) ++days;
    }
    // The entry's `type` carries the number of days with recharge and its `value` the gold.
    data.list.push_back({.type = proto::fit(days), .value = proto::fit(gold), .day = data.now});
    return data;
}

// Adds the progress entries of an opening event; what `type` and `value` mean differs from event
// to event. `data.now` must be set before, as it is the day that rows are chosen by and entries
// are stamped with.
void OpenActivityFeature::describeOpening(Session& player, const ScheduledEvent& event, proto::U30804& data) {
    const Counters& counters = countersOf(player);
    const int day = data.now;
    const int serverDay = today();
    const auto entry = [&](int64_t type, int64_t value) {
        data.list.push_back({.type = proto::fit(type), .value = proto::fit(value), .day = proto::fit(day)});
    };
    switch (event.id) {
        case kPeople:
            for (const config::OpeningTargetRow& row : config::ActSrvData.people) {
                const int64_t target = nth(row.value, 1);
                // Rows of one day can share a target and differ in the number of players they ask
                // for. The count is the same for them, so the target is listed once.
                const bool listed =
                    std::ranges::any_of(data.list, [&](const auto& each) { return each.type == target; });
                if (row.day == day && !listed) entry(target, playersReached(event, target));
            }
            return;
        case kTotalRecharge:
        case kEveryTotalRecharge1:
        case kEveryTotalRecharge2:
            // One entry for each of the event's days so far, of the gold recharged on it.
            for (int each = 1; each <= day; ++each) {
                // Turns the event's day into the server's: day 3 of an event that began on server
                // day 8 is server day 10.
                data.list.push_back(
                    {.value = proto::fit(counters.rechargedOn(event.firstDay + each - 1)), .day = proto::fit(each)});
            }
            return;
        // The count of players goes in `type`, the player's own recharge of today in `value`.
        case kPeopleRecharge: return entry(playersRecharged(event), counters.rechargedOn(serverDay));
        case kOpenFirstCharge: return entry(0, counters.rechargeTotal);
        case kEveryFirstCharge:
        case kEveryFirstCharge2: return entry(0, counters.rechargedOn(serverDay));
        case kCurrencyReturn:
            // Each purchase gives an entry with its lib and the time its yuanbao come back.
            for (const Claim& claim : counters.his) {
                // A purchase recorded before payouts waited for their time was paid back at once.
                if (claim.event == event.id)
                    data.list.push_back({.type = claim.lib, .value = claim.payAt != 0 ? claim.payAt : claim.time});
            }
            return;
        // The other events show no progress beyond their day, end and claims.
        default: return;
    }
}

// Counts the players in play who have ever recharged, on any day, and adds 6 made-up ones for each
// day of the event: 2 real players on day 3 make 20. The real part can fall when players leave.
int64_t OpenActivityFeature::playersRecharged(const ScheduledEvent& event) const {
    int64_t real = 0;
    for (Session* each : server().players()) {
        if (countersOf(*each).rechargeTotal > 0) ++real;
    }
    return real + kMadeUpPerDay * Calendar::eventDay(server(), event);
}

int64_t OpenActivityFeature::playersReached(const ScheduledEvent& event, int64_t target) const {
    // A target is its line's type x 100 + the step to reach.
    const int line = static_cast<int>(target / 100) - kFirstLineType + 1;
    const int64_t step = target % 100;
    int64_t real = 0;
    for (Session* each : server().players()) {
        if (lineStep(*each, line) >= step) ++real;
    }
    return real + kMadeUpPerDay * Calendar::eventDay(server(), event);
}

// Claims --------------------------------------------------------------------------------------------------------------

void OpenActivityFeature::onClaim(Session& player, const proto::P30805& request) {
    // The quotient is the event and the remainder the row, which is read later by `rowOf`.
    const uint32_t eventId = request.lib / kLibsPerEvent;
    const std::optional<ScheduledEvent> event = scheduledFor(player, eventId);
    if (!event || !Calendar::isRunning(server(), *event)) return player.notify("活动已结束");
    if (Calendar::familyOf(eventId) != proto::P30801::kOpening) {
        // An operated kind checks and pays its own rows, some of which are bought or exchanged many times.
        const OperatedKind* kind = OperatedKinds::find(typeOfEvent(eventId));
        if (!kind || !kind->claim) return player.notify("该奖励不可领取");
        // The kind has already handed over its goods, so the payment is empty: `grant` just
        // records the claim, confirms it and refreshes the data. A refusal by the kind records
        // nothing.
        if (kind->claim(server(), player, eventId, request.lib)) grant(player, *event, request.lib, {});
        return;
    }
    // Each opening reward is given once per event, or once per day for the daily specials. This is
    // also what stops a second purchase of the investment plan or of a sale offer.
    const std::vector<uint32_t> claimed = claimedOf(player, eventId, isDailySpecial(eventId), today());
    if (std::ranges::find(claimed, request.lib) != claimed.end()) return player.notify("该奖励已领取");
    // The verdict holds either the refusal's text or the payment; nothing has been taken or given
    // yet.
    const Verdict verdict = judgeOpening(player, *event, request.lib);
    if (const auto* refusal = std::get_if<std::string>(&verdict)) return player.notify(*refusal);
    const Payment& payment = std::get<Payment>(verdict);
    // Room is checked before the price is taken, so a full bag costs the player nothing. If the
    // price cannot be taken, nothing is given or recorded.
    if (!BagFeature::hasRoom(player, payment.gains, payment.price)) return player.notify(BagFeature::kNoRoom);
    if (!server().feature<BagFeature>().take(player, payment.price)) return player.notify("元宝不足");
    grant(player, *event, request.lib, payment);
}

void OpenActivityFeature::onRank(Session& player, const proto::P30808& request) {
    // The sprint's boards 3 to 9 are the rank boards of the advancement lines 1 to 7, so that the card names the
    // first place of the board that it opens.
    constexpr int kFirstLineBoard = 3;
    constexpr int kLastLineBoard = 9;
    proto::U30809 places;
    // A wrong board or start gets an empty answer rather than none. Places count from 1, and a
    // start of 0 would reach before the board's first entry below.
    if (request.type < kFirstLineBoard || request.type > kLastLineBoard || request.start < 1)
        return player.send(places);
    const std::vector<proto::RankRecord> board = rankBoardOf(server(), player, request.type);
    // Start 4 and length 3 give places 4, 5 and 6, or fewer where the board ends.
    for (size_t place = request.start; place <= board.size() && places.list.size() < request.len; ++place) {
        places.list.push_back({.id = board[place - 1].rid});
    }
    player.send(places);
}

// The common end of claims and of specials bought by a charge. The price must have been settled
// before. The claim is recorded before the data is sent, so that the data already lists it.
void OpenActivityFeature::grant(Session& player, const ScheduledEvent& event, uint32_t lib, const Payment& payment) {
    server().feature<BagFeature>().give(player, payment.gains);
    // 0 means that no payout waits; `payBackDue` skips such claims.
    const uint32_t payAt = event.id == kCurrencyReturn ? server().now() + kPayBackDelay : 0;
    countersOf(player).his.push_back(
        {.event = event.id, .lib = lib, .day = today(), .time = server().now(), .payAt = payAt});
    player.send(proto::U30806{.id = event.id, .lib = lib});
    sendData(player, event.id);
}

// Changes nothing: it gives the payment a row earns, or the text that refuses it. The caller has
// already checked that the event runs and that the lib is unclaimed. Most cases require the row's
// day to be the event's current day; the cases that differ say so below.
OpenActivityFeature::Verdict OpenActivityFeature::judgeOpening(Session& player, const ScheduledEvent& event,
                                                               uint32_t lib) {
    const config::ActSrvTables& tables = config::ActSrvData;
    const int day = Calendar::eventDay(server(), event);
    const int row = rowOf(lib);
    const Counters& counters = countersOf(player);
    const std::string notYet = "尚未达成领取条件";
    switch (event.id) {
        case kAdvance:
        case kEveryAdvance:
        case kSprint: {
            // The two advance events share a table, which `findRow` tells apart by the event's id;
            // the sprint has its own.
            const auto& rows = event.id == kSprint ? tables.sprint : tables.advance;
            const config::OpeningTargetRow* target = findRow(rows, event.id, row);
            if (!target || target->day != day) return notYet;
            // Rows outside the line types reward ranks, which cannot be claimed here.
            if (target->type < kFirstLineType || target->type > kLastLineType) return "排名奖励将在活动结束后发放";
            if (!lineReached(player, *target)) return notYet;
            return gainsOf(target->gain);
        }
        case kPeople: {
            const config::OpeningTargetRow* target = findRow(tables.people, event.id, row);
            // The first value is the target and the second the number of players that must have
            // reached it. This row's own player need not be one of them.
            if (!target || target->day != day || playersReached(event, nth(target->value, 1)) < nth(target->value, 2))
                return notYet;
            return gainsOf(target->gain);
        }
        case kTotalRecharge:
        case kEveryTotalRecharge1:
        case kEveryTotalRecharge2: {
            const config::OpeningTargetRow* target = tables.totalRecharge.find(row);
            // The row is found by its key alone in a table that three events share, so `base` must
            // be checked too. The recharge asked for is today's, not the event's total.
            if (!target || target->base != static_cast<int>(event.id) || target->day != day ||
                counters.rechargedOn(today()) < nth(target->value, 1))
                return "当日充值未达到要求";
            return gainsOf(target->gain);
        }
        case kPeopleRecharge: {
            const config::OpeningTargetRow* target = findRow(tables.peopleRecharge, event.id, row);
            // Two conditions at once: `type` is the number of players who must have recharged, and
            // the first value is the gold this player must have recharged today.
            if (!target || target->day != day || playersRecharged(event) < target->type ||
                counters.rechargedOn(today()) < nth(target->value, 1))
                return notYet;
            return gainsOf(target->gain);
        }
        case kFlashSale:
        case kEveryFlashSale: {
            const config::FlashSaleOfferRow* offer = findRow(tables.flashScale, event.id, row);
            // Needs no progress: the offer is for sale on its day, at the price in `loss`.
            if (!offer || offer->day != day) return "该商品已下架";
            return gainsOf(offer->gain, offer->loss);
        }
        case kEquip: {
            const config::OpeningTargetRow* target = findRow(tables.equip, event.id, row);
            // Compares with `>` rather than `!=`, so rows of earlier days can still be claimed.
            // The piece must be worn at the moment of the claim.
            if (!target || target->day > day || !equipMeets(player, *target)) return notYet;
            return gainsOf(target->gain);
        }
        case kInvestPlan: {
            const config::InvestPlanRow* plan = tables.investPlan.find(row);
            if (!plan) return notYet;
            // The purchase must be answered before the test for ownership below, which it could
            // not pass yet.
            if (lib == kInvestPurchase) return gainsOf(plan->gain, plan->loss);
            const std::vector<uint32_t> claimed = claimedOf(player, event.id, false, today());
            if (std::ranges::find(claimed, kInvestPurchase) == claimed.end()) return "请先购买投资计划";
            // Days already passed stay open, so a buyer can catch up on missed rewards; just later
            // days are refused. On day 3, the rewards of days 1 to 3 can be claimed.
            if (plan->day > day) return "该日奖励尚不能领取";
            const bool vipOnly = plan->type == config::InvestPlanRow::kForVip;
            if (vipOnly && server().feature<RoleFeature>().get(player, "vip_lev") < kInvestVipLevel)
                return "VIP6及以上才能领取";
            return gainsOf(plan->gain);
        }
        case kHundredReturn: {
            // The event has a single offer, claimed as row 1, and an empty table leaves it without
            // one.
            if (row != 1 || tables.hundredReturn.empty()) return notYet;
            return gainsOf(tables.hundredReturn.front().gain, tables.hundredReturn.front().loss);
        }
        case kOpenFirstCharge:
        case kEveryFirstCharge:
        case kEveryFirstCharge2: {
            // The opening first charge goes by all the gold ever recharged and has no day; the
            // everyday ones go by today's gold and today's row.
            const bool isOpening = event.id == kOpenFirstCharge;
            const config::FirstChargeRow* tier =
                findRow(isOpening ? tables.openFirstCharge : tables.everydayFirstCharge, event.id, row);
            if (!tier || (!isOpening && tier->day != day)) return notYet;
            const int64_t charged = isOpening ? counters.rechargeTotal : counters.rechargedOn(today());
            if (charged < nth(tier->value, 1)) return "充值金额不足";
            return gainsOf(tier->gain);
        }
        case kCurrencyReturn: {
            const config::CurrencyReturnRow* tier = tables.yuanbaoReturn.find(row);
            // The payout row's yuanbao come back later (`payBackDue`), not with the purchase.
            if (!tier || tier->type == 0) return notYet;
            return gainsOf(tier->gain, tier->loss);
        }
        case kDailySpecial:
        case kDailySpecial2: {
            const config::DailySpecialRow* offer = findRow(tables.meiritehui, event.id, row);
            if (!offer || offer->day != day) return notYet;
            // Paid offers reach the player through `buyDailySpecial` when the matching charge
            // arrives, so claiming one directly is refused.
            if (offer->type != kFreeOffer) return "请通过充值购买";
            config::Gains gains = offer->gift_id;
            // An offer's goods stand in two columns, and both are given together.
            gains.insert(gains.end(), offer->item.begin(), offer->item.end());
            return gainsOf(gains);
        }
        default: return notYet;
    }
}

// Pays the purchases whose time has come. Each claim is marked as paid before its yuanbao are
// given, so whatever the gift sets off finds it settled. Called on entry, on a request for data
// and on each new clock reading; repeated calls pay nothing twice.
void OpenActivityFeature::payBackDue(Session& player) {
    bool paid = false;
    for (Claim& claim : countersOf(player).his) {
        if (claim.event != kCurrencyReturn || claim.payAt == 0 || claim.paidBack || claim.payAt > server().now())
            continue;
        // Paid even after the event has ended: the yuanbao are the player's.
        claim.paidBack = true;
        paid = true;
        // The bought tier does not hold the payout itself: its `value` names the row that does, so
        // a tier with value 9 pays the gain of row 9.
        const config::CurrencyReturnRow* tier = config::ActSrvData.yuanbaoReturn.find(rowOf(claim.lib));
        const config::CurrencyReturnRow* back = tier ? config::ActSrvData.yuanbaoReturn.find(tier->value) : nullptr;
        if (back) server().feature<BagFeature>().give(player, back->gain);
    }
    // One refresh covers all the payouts made; after the event has ended `sendData` drops it.
    if (paid) sendData(player, kCurrencyReturn);
}

// Recharge and spending -----------------------------------------------------------------------------------------------

void OpenActivityFeature::onCharged(Session& player, const config::ChargeTier& tier) {
    Counters& counters = countersOf(player);
    // The counters come first, because the steps below already send data that is built from them.
    counters.rechargeByDay[today()] += tier.gold;
    counters.rechargeTotal += tier.gold;
    buyDailySpecial(player, tier);
    countPlay(player, PlayKind::kRecharge);
    sendRunningData(player);
}

void OpenActivityFeature::sendRunningData(Session& player) {
    // The whole opening calendar is gone through, and `sendData` leaves out what is not running
    // for this player; in this way a held plan is refreshed too.
    for (const ScheduledEvent& event : Calendar::eventsOf(proto::P30801::kOpening)) sendData(player, event.id);
    for (const ScheduledEvent& event : runningOperated()) sendData(player, event.id);
}

// Adds one play of this kind to each running operated event whose kind counts it. Events keep
// separate counts, so one play can advance several of them.
void OpenActivityFeature::countPlay(Session& player, int kind) {
    for (const ScheduledEvent& event : runningOperated()) {
        const OperatedKind* counting = OperatedKinds::find(typeOfEvent(event.id));
        if (!counting || std::ranges::find(counting->countsPlay, kind) == counting->countsPlay.end()) continue;
        // A first play starts its count at 0.
        int64_t& done = countersOf(player).progress[static_cast<int>(event.id)][kind];
        done = std::min(done + 1, kMostPlayCounted);
        sendData(player, event.id);
    }
}

// One charge buys at most one offer, the first that matches its tier and is not yet bought today.
// A second charge of the same tier goes on to the next matching offer, if there is one.
void OpenActivityFeature::buyDailySpecial(Session& player, const config::ChargeTier& tier) {
    for (const uint32_t id : {kDailySpecial, kDailySpecial2}) {
        const std::optional<ScheduledEvent> event = scheduled(id);
        if (!event || !Calendar::isRunning(server(), *event)) continue;
        const int day = Calendar::eventDay(server(), *event);
        for (const config::DailySpecialRow& offer : config::ActSrvData.meiritehui) {
            if (offer.base != static_cast<int>(id) || offer.day != day || offer.type == kFreeOffer ||
                offer.charge_id != tier.index)
                continue;
            // The same lib a client would name: offer 5 of event 1300 is 13000005.
            const uint32_t lib = id * kLibsPerEvent + static_cast<uint32_t>(offer.id);
            const std::vector<uint32_t> bought = claimedOf(player, id, true, today());
            if (std::ranges::find(bought, lib) != bought.end()) continue;
            config::Gains gains = offer.gift_id;
            gains.insert(gains.end(), offer.item.begin(), offer.item.end());
            grant(player, *event, lib, {.gains = gains});
            return;
        }
    }
}

// Turns changes of balance into spending: from 500 to 380 counts 120 for today, while a rise just
// moves the base. A negative `lastGold` means that no balance is known yet, so the first one seen
// is not compared.
void OpenActivityFeature::onGold(Session& player, int64_t gold) {
    Counters& counters = countersOf(player);
    const bool spent = counters.lastGold >= 0 && gold < counters.lastGold;
    if (spent) {
        counters.consumedByDay[today()] += counters.lastGold - gold;
        counters.consumedTotal += counters.lastGold - gold;
    }
    // Moved on rises as well; otherwise gold gained in between would hide later spending.
    counters.lastGold = gold;
    if (!spent) return;
    for (const ScheduledEvent& event : runningOperated()) {
        const OperatedKind* kind = OperatedKinds::find(typeOfEvent(event.id));
        // Just the kinds that count spending have data that changes with it, so the others are not
        // sent again.
        if (kind && kind->countsSpending) sendData(player, event.id);
    }
}

}  // namespace devserver
