// The welfare hall's rewards: level rewards claimed once, online rewards once a day by today's time online, the
// monthly sign-in calendar (one cell a day, the k-th sign-in of the month taking cell k) with its paid second claim and
// its tiers of sign-ins counted, seven days of logins, gift codes and feedback. Days begin at the server's midnight
// (UTC+8), so the clock shift plays every day of the month; months follow the server's calendar.
//
// The payment condition of the second sign-in claim is the game master's switch "福利付费 1" (or 0), which holds
// for the day it is set.
#include <algorithm>
#include <map>
#include <set>

#include "data/cfg/WelfareLvData.h"
#include "data/cfg/WelfareOnlineData.h"
#include "data/cfg/WelfareSevenData.h"
#include "data/cfg/WelfareSigninData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_301.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

enum Line { kLevel = 1, kOnline = 2, kDaySign = 3, kAddSign = 4, kPaySign = 5, kSevenDays = 7 };
enum SignState : uint32_t { kNotSigned = 0, kNotSignedPay = 1, kSigned = 2, kSignedPay = 3, kSignedPaid = 4 };
constexpr uint16_t kRefused = 0;
constexpr uint16_t kWelfareFeatureClaimed = 1;
constexpr uint16_t kUnknownCode = 0;
constexpr uint16_t kRedeemed = 1;
constexpr uint16_t kCodeSpent = 2;  ///< Used by this account already, or by everyone it was meant for.
constexpr int kSevenDayCount = 7;
/// In characters, as the client's fields hold them.
constexpr size_t kLongestCode = 34;
constexpr size_t kLongestFeedback = 300;
/// A role's kept feedback; the oldest goes first.
constexpr size_t kKeptFeedback = 20;

/// A gift code, how many accounts may use it and what it gives.
struct GiftCode {
    int uses = 0;
    config::Gains gains;
};

std::map<std::string, GiftCode, std::less<>> initialCodes() {
    return {
        {"QUILLET2026", {1000, {{3010002, 1, 50}, {2, 1, 500}}}},
        {"XINSHOU888", {1000, {{4000015, 1, 5}, {3010003, 1, 2}}}},
        {"FULI666", {100, {{3000402, 1, 2}, {4000009, 1, 2}}}},
    };
}

struct Feedback {
    uint32_t time = 0;
    std::string text;
    FIELDS(time, text)
};

struct WelfareState {
    static constexpr std::string_view kKey = "welfare";

    std::vector<int> levClaimed;
    int64_t day = 0;            ///< The server day that the daily counts belong to.
    int64_t onlineSeconds = 0;  ///< Of that day, before the present session's `since`.
    uint32_t since = 0;         ///< Where the present session's time online starts counting; 0 while offline.
    std::vector<int> onlineClaimed;
    int64_t month = 0;  ///< Year × 12 + month of the calendar below.
    std::vector<int> signedCells;
    std::vector<int> tiersClaimed;
    int64_t signDay = 0;    ///< The last day signed in.
    int64_t paidDay = 0;    ///< The last day whose second claim was taken.
    int64_t payDay = 0;     ///< The last day on which the payment condition holds.
    int64_t loginDays = 0;  ///< Days logged in, up to seven.
    int64_t lastLoginDay = 0;
    std::vector<int> sevenClaimed;
    std::vector<std::string> codesUsed;
    std::vector<Feedback> feedback;
    FIELDS(levClaimed, day, onlineSeconds, since, onlineClaimed, month, signedCells, tiersClaimed, signDay, paidDay,
           payDay, loginDays, lastLoginDay, sevenClaimed, codesUsed, feedback)
};

struct CivilDate {
    int64_t year = 0;
    int month = 0;  ///< 1 to 12.
    int day = 0;
};

/// The calendar date of a day counted from 1970.
CivilDate dateOf(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {.year = yoe + era * 400 + (month <= 2 ? 1 : 0), .month = month, .day = day};
}

bool has(const std::vector<int>& list, int id) {
    return std::ranges::count(list, id) > 0;
}

std::vector<proto::U30102::Claimed> claimedOf(const std::vector<int>& list) {
    std::vector<proto::U30102::Claimed> his;
    for (const int id : list) his.push_back({proto::fit(id)});
    return his;
}

size_t characters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

class WelfareFeature final : public GameFeature {
    void init() override {
        handle(&WelfareFeature::onInfo);
        handle(&WelfareFeature::onClaim);
        handle(&WelfareFeature::onGiftCode);
        handle(&WelfareFeature::onFeedback);
        server().addGmCommand(
            "福利付费",
            [this](Session& player, const std::vector<std::string_view>& words) {
                WelfareState& state = settle(player);
                const bool met = GameServer::gmNumber(words, 1).value_or(1) != 0;
                state.payDay = met ? server().today() : 0;
                send(player, kDaySign);
                return std::string(met ? "今日付费条件已达成" : "今日付费条件已取消");
            },
            {.group = "福利", .desc = "今日签到的付费条件（1 达成，0 取消）", .example = "福利付费 1"});
    }

    void onEnterPlay(Session& player) override {
        WelfareState& state = settle(player);
        state.since = server().now();
        countLogin(state);
    }

    void onLeavePlay(Session& player) override {
        WelfareState& state = settle(player);
        state.onlineSeconds = onlineSeconds(state);
        state.since = 0;
    }

    void tick(double) override {
        const int64_t today = server().today();
        for (Session* player : server().players()) {
            if (player->state<WelfareState>().day == today) continue;
            settle(*player);
            for (const int line : {kOnline, kDaySign, kAddSign, kSevenDays}) send(*player, line);
        }
    }

    /// Rolls the role's daily and monthly counts over to today.
    WelfareState& settle(Session& player) {
        WelfareState& state = player.state<WelfareState>();
        const int64_t today = server().today();
        if (state.day != today) {
            const bool online = state.since != 0;
            state.day = today;
            state.onlineSeconds = 0;
            state.onlineClaimed.clear();
            if (online) {
                // The session goes on: only its time since midnight counts for the new day.
                const int64_t midnight = today * GameServer::kSecondsPerDay - GameServer::kUtcOffset;
                state.since = static_cast<uint32_t>(std::max<int64_t>(state.since, midnight));
                countLogin(state);
            }
        }
        const CivilDate date = dateOf(today);
        const int64_t month = date.year * 12 + date.month;
        if (state.month != month) {
            state.month = month;
            state.signedCells.clear();
            state.tiersClaimed.clear();
        }
        return state;
    }

    void countLogin(WelfareState& state) const {
        const int64_t today = server().today();
        if (state.lastLoginDay == today) return;
        state.lastLoginDay = today;
        state.loginDays = std::min<int64_t>(state.loginDays + 1, kSevenDayCount);
    }

    int64_t onlineSeconds(const WelfareState& state) const {
        const int64_t running = state.since != 0 ? std::max<int64_t>(0, int64_t{server().now()} - state.since) : 0;
        return state.onlineSeconds + running;
    }

    uint32_t signState(const WelfareState& state) const {
        const int64_t today = server().today();
        const bool pay = state.payDay == today;
        if (state.signDay != today) return pay ? kNotSignedPay : kNotSigned;
        if (state.paidDay == today) return kSignedPaid;
        return pay ? kSignedPay : kSigned;
    }

    void send(Session& player, int line) {
        const WelfareState& state = settle(player);
        proto::U30102 reply{.type = proto::fit(line)};
        switch (line) {
            case kLevel: reply.his = claimedOf(state.levClaimed); break;
            case kOnline:
                reply.condition = proto::fit(onlineSeconds(state));
                reply.his = claimedOf(state.onlineClaimed);
                break;
            case kDaySign:
                reply.condition = signState(state);
                reply.his = claimedOf(state.signedCells);
                break;
            case kAddSign:
                reply.condition = proto::fit(state.signedCells.size());
                reply.his = claimedOf(state.tiersClaimed);
                break;
            case kSevenDays:
                reply.condition = proto::fit(state.loginDays);
                reply.his = claimedOf(state.sevenClaimed);
                break;
            default: return;
        }
        player.send(reply);
    }

    void onInfo(Session& player, const proto::P30101& ask) { send(player, ask.type); }

    /// What the claim gives, or none when it is refused; a refusal with a reason tells it.
    std::optional<config::Gains> claimable(Session& player, const proto::P30103& claim) {
        WelfareState& state = settle(player);
        const int id = claim.id;
        const int64_t today = server().today();
        switch (claim.type) {
            case kLevel: {
                const auto& rows = config::WelfareLvData.DATA1;
                if (id < 1 || id > static_cast<int>(rows.size()) || has(state.levClaimed, id)) return std::nullopt;
                const auto& row = rows[id - 1];
                if (server().feature<RoleFeature>().get(player, "role_lev") < row.condi) {
                    player.notify(fmt::format("达到{}级才能领取", row.condi));
                    return std::nullopt;
                }
                return row.gain;
            }
            case kOnline: {
                const auto& rows = config::WelfareOnlineData.DATA1;
                if (id < 1 || id > static_cast<int>(rows.size()) || has(state.onlineClaimed, id)) return std::nullopt;
                const auto& row = rows[id - 1];
                const int64_t minutes = onlineSeconds(state) / 60;
                if (minutes < row.condi) {
                    player.notify(fmt::format("今日在线时间不足，还需{}分钟", row.condi - minutes));
                    return std::nullopt;
                }
                return row.gain;
            }
            case kDaySign: {
                const auto& cells = config::WelfareSigninData.DATA1;
                const int next = static_cast<int>(state.signedCells.size()) + 1;
                if (state.signDay == today || id != next || next > dateOf(today).day ||
                    next > static_cast<int>(cells.size()))
                    return std::nullopt;
                return cells[id - 1].normal_gain;
            }
            case kPaySign: {
                const auto& cells = config::WelfareSigninData.DATA1;
                if (signState(state) != kSignedPay || state.signedCells.empty() || id != state.signedCells.back() ||
                    id > static_cast<int>(cells.size()))
                    return std::nullopt;
                return cells[id - 1].charge_gain;
            }
            case kAddSign: {
                const auto& tiers = config::WelfareSigninData.DATA2;
                if (id < 1 || id > static_cast<int>(tiers.size()) || has(state.tiersClaimed, id)) return std::nullopt;
                const auto& tier = tiers[id - 1];
                if (static_cast<int>(state.signedCells.size()) < tier.days) return std::nullopt;
                return tier.total_gain;
            }
            case kSevenDays: {
                const auto& days = config::WelfareSevenData.DATA1;
                if (id < 1 || id > static_cast<int>(days.size()) || id > state.loginDays || has(state.sevenClaimed, id))
                    return std::nullopt;
                return days[id - 1].gain;
            }
            default: return std::nullopt;
        }
    }

    void record(Session& player, const proto::P30103& claim) {
        WelfareState& state = player.state<WelfareState>();
        const int id = claim.id;
        switch (claim.type) {
            case kLevel: state.levClaimed.push_back(id); break;
            case kOnline: state.onlineClaimed.push_back(id); break;
            case kDaySign:
                state.signedCells.push_back(id);
                state.signDay = server().today();
                break;
            case kPaySign: state.paidDay = server().today(); break;
            case kAddSign: state.tiersClaimed.push_back(id); break;
            case kSevenDays: state.sevenClaimed.push_back(id); break;
            default: break;
        }
    }

    void onClaim(Session& player, const proto::P30103& claim) {
        proto::U30104 answer{.type = claim.type, .id = claim.id, .res = kRefused};
        const std::optional<config::Gains> gains = claimable(player, claim);
        if (gains && !BagFeature::hasRoom(player, *gains)) {
            player.notify(BagFeature::kNoRoom);
        } else if (gains) {
            record(player, claim);
            server().feature<BagFeature>().give(player, *gains);
            answer.res = kWelfareFeatureClaimed;
        }
        player.send(answer);
        if (answer.res != kWelfareFeatureClaimed) return;
        // The client redraws the calendar, the tiers and the seven days only from the lines sent again.
        switch (claim.type) {
            case kDaySign:
                send(player, kDaySign);
                send(player, kAddSign);
                break;
            case kPaySign: send(player, kDaySign); break;
            case kAddSign: send(player, kAddSign); break;
            case kSevenDays: send(player, kSevenDays); break;
            default: break;
        }
    }

    void onGiftCode(Session& player, const proto::P30105& redeem) {
        WelfareState& state = settle(player);
        const auto code = characters(redeem.id) <= kLongestCode ? _codes.find(redeem.id) : _codes.end();
        if (code == _codes.end()) return player.send(proto::U30106{.res = kUnknownCode});
        std::set<std::string>& users = usersOf(code->first);
        const std::string& account = player.role().account;
        if (users.contains(account) || std::ssize(users) >= code->second.uses) {
            return player.send(proto::U30106{.res = kCodeSpent});
        }
        if (!BagFeature::hasRoom(player, code->second.gains)) {
            player.notify(BagFeature::kNoRoom);
            return player.send(proto::U30106{.res = kUnknownCode});
        }
        state.codesUsed.push_back(redeem.id);
        users.insert(account);
        server().feature<BagFeature>().give(player, code->second.gains);
        player.send(proto::U30106{.res = kRedeemed});
    }

    /// The accounts that have used the code, through any of their roles on any server: each is one use. Each role
    /// keeps the codes it used, so they are read from the roles once a run, and outlive a restart.
    std::set<std::string>& usersOf(const std::string& code) {
        if (!_users) {
            _users.emplace();
            for (Role* role : server().store().roles.all()) {
                for (const std::string& used : role->state<WelfareState>().codesUsed)
                    (*_users)[used].insert(role->account);
            }
        }
        return (*_users)[code];
    }

    void onFeedback(Session& player, const proto::P12043& feedback) {
        // No message answers a feedback, so the player hears of it through a notice.
        if (feedback.msg.empty()) return player.notify("请先写下反馈内容");
        if (characters(feedback.msg) > kLongestFeedback) return player.notify("反馈内容过长");
        std::vector<Feedback>& kept = settle(player).feedback;
        if (kept.size() >= kKeptFeedback) kept.erase(kept.begin());
        kept.push_back({.time = server().now(), .text = feedback.msg});
        player.notify("反馈已提交，感谢您的意见");
    }

    const std::map<std::string, GiftCode, std::less<>> _codes = initialCodes();
    std::optional<std::map<std::string, std::set<std::string>>> _users;
};

const GameFeature::Registration<WelfareFeature> kWelfareFeatureRegistration;

}  // namespace
}  // namespace devserver
