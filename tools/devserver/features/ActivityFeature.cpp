// Runs the daily schedule by the clock: an activity prepares in the minutes before its start, runs until its end and
// settles for a minute after, on the days that its row names. Players hear of every change. This server is never
// merged, so rows held only on merged servers never run. A game master may start an activity at once, for as long as
// its hours last.
#include "devserver/features/ActivityFeature.h"

#include <algorithm>

#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

namespace A = config::ACTIVITY;
using proto::ActivityStatus;

constexpr int64_t kDay = GameServer::kSecondsPerDay;
constexpr int64_t kUtcOffset = GameServer::kUtcOffset;  ///< The server's numbered days.
constexpr int kPrepareSeconds = 300;
constexpr int kSettleSeconds = 60;

bool isListed(const Value& days, int day) {
    const std::vector<Value> listed = days.elements();
    return std::ranges::any_of(listed, [day](const Value& each) { return each.isNumber() && each.asInt() == day; });
}

bool isHeld(const config::ActivityRow& row, const ActivityFeature::Day& day) {
    const bool onThisDay = row.open_day.isMap() ? isListed(row.open_day, day.number)
                                                : row.open_day.isNumber() && row.open_day.asInt() != 0 &&
                                                      row.open_day.asInt() <= day.number;
    const bool onThisWeekday =
        std::ranges::any_of(row.week, [&](int each) { return each == 0 || each == day.weekday; });
    return onThisDay && onThisWeekday;
}

const GameFeature::Registration<ActivityFeature> kActivityFeatureRegistration;

}  // namespace

void ActivityFeature::init() {
    handle(&ActivityFeature::onList);
    server().addGmCommand("act",
                          [this](Session&, const std::vector<std::string_view>& words) { return startNow(words); });
    for (const int id : server().options().activities) {
        if (!start(id)) engine::logWarning("no activity {} to start", id);
    }
    // Known before the first tick, in which the features that tick before this one would otherwise take every
    // activity for ended, and end what a restart should take up again.
    update(server().now());
}

void ActivityFeature::onList(Session& player, const proto::P16801&) {
    proto::U16802 reply;
    for (const auto& [id, status] : _statuses) reply.list.push_back(status);
    player.send(reply);
}

const proto::ActivityStatus* ActivityFeature::runningOfType(int type) const {
    for (const config::ActivityRow& row : config::ActiveHallData.DATA1) {
        if (row.type != type) continue;
        const auto known = _statuses.find(row.id);
        if (known != _statuses.end() && known->second.act_status == A::ACT_STATUS_ACTIVE) return &known->second;
    }
    return nullptr;
}

/// "act 4" runs activity 4 from now for the length of its hours.
std::string ActivityFeature::startNow(const std::vector<std::string_view>& words) {
    const auto id = GameServer::gmNumber(words, 1);
    return id && start(static_cast<int>(*id)) ? "活动已开启" : "没有这个活动";
}

bool ActivityFeature::start(int id) {
    const auto row = std::ranges::find(config::ActiveHallData.DATA1, id, &config::ActivityRow::id);
    if (row == config::ActiveHallData.DATA1.end()) return false;
    // Started again, as it was stopped.
    _stopped.erase(row->id);
    if (row->time.size() != 2) return false;
    const int64_t length = row->time[1].sinceMidnight() - row->time[0].sinceMidnight();
    if (length <= 0) return false;
    _startedUntil[row->id] = proto::fit(int64_t{server().now()} + length);
    _lastTick = 0;
    return true;
}

bool ActivityFeature::startType(int type) {
    bool known = false;
    for (const config::ActivityRow& row : config::ActiveHallData.DATA1) {
        if (row.type != type) continue;
        known = start(row.id) || known;
    }
    return known;
}

bool ActivityFeature::stopType(int type) {
    bool known = false;
    for (const config::ActivityRow& row : config::ActiveHallData.DATA1) {
        if (row.type != type) continue;
        _startedUntil.erase(row.id);
        _stopped.insert(row.id);
        known = true;
    }
    _lastTick = 0;
    return known;
}

void ActivityFeature::tick(double) {
    const uint32_t now = server().now();
    if (now != _lastTick) update(now);
}

void ActivityFeature::update(uint32_t now) {
    _lastTick = now;
    const bool isFirst = _statuses.empty();
    for (const config::ActivityRow& row : config::ActiveHallData.DATA1) {
        const ActivityStatus status = statusOf(row, now);
        ActivityStatus& known = _statuses[row.id];
        const bool changed = known.act_status != status.act_status || known.end_ts != status.end_ts;
        known = status;
        if (changed && !isFirst) server().broadcast(proto::U16800{status});
    }
}

ActivityFeature::Day ActivityFeature::dayOf(int64_t time) const {
    // The clients read a row's hours and weekdays in the machine's time zone, and count the open day at UTC+8.
    const GameServer::LocalDay local = server().localDayOf(time);
    const int64_t days = (time + kUtcOffset) / kDay;
    const int64_t opened = (server().store().openTime + kUtcOffset) / kDay;
    return {.midnight = local.midnight, .number = static_cast<int>(days - opened + 1), .weekday = local.weekday};
}

ActivityStatus ActivityFeature::statusOf(const config::ActivityRow& row, int64_t now) const {
    ActivityStatus status{.act_id = proto::fit(row.id), .act_status = A::ACT_STATUS_IDEL};
    if (_stopped.contains(row.id)) return status;
    if (const auto started = _startedUntil.find(row.id); started != _startedUntil.end() && now < started->second) {
        return {status.act_id, A::ACT_STATUS_ACTIVE, proto::fit(started->second)};
    }
    const Day day = dayOf(now);
    if (row.time.size() != 2 || !isHeld(row, day)) return status;
    const int64_t start = day.midnight + row.time[0].sinceMidnight();
    const int64_t end = day.midnight + row.time[1].sinceMidnight();
    if (now >= start - kPrepareSeconds && now < start) {
        status = {status.act_id, A::ACT_STATUS_PREPARE, proto::fit(start)};
    } else if (now >= start && now < end) {
        status = {status.act_id, A::ACT_STATUS_ACTIVE, proto::fit(end)};
    } else if (now >= end && now < end + kSettleSeconds) {
        status = {status.act_id, A::ACT_STATUS_SETTLEMENT, proto::fit(end + kSettleSeconds)};
    }
    return status;
}

}  // namespace devserver
