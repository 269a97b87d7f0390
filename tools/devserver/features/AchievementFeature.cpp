/*
 * Keeps one Achievements state per player: kills and the first entry of a day raise its counters,
 * requests report them, and a claim turns them into a reward. A claim passes isClaimed, then
 * claimOf, which weighs a catalogue row by progressOf or else asks the rules that other features
 * have added. The claimed ids are the sole guard against paying twice.
 */
#include "devserver/features/AchievementFeature.h"

#include <algorithm>

#include "data/cfg/AchievementData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

// The numbers serve twice: as the type of a catalogue row, which progressOf switches on, and as
// the key beside each value sent in U16605.
enum Progress { kPower = 16, kLevel = 17, kCharm = 39, kKills = 40, kLoginDays = 41 };

struct Achievements {
    static constexpr std::string_view kKey = "achievement";

    std::vector<int> claimed;
    int64_t kills = 0;
    int64_t loginDays = 0;
    int64_t lastLoginDay = 0;
    FIELDS(claimed, kills, loginDays, lastLoginDay)
};

const GameFeature::Registration<AchievementFeature> kRegistration;

}  // namespace

void AchievementFeature::init() {
    handle(&AchievementFeature::onClaimedList);
    handle(&AchievementFeature::onProgress);
    handle(&AchievementFeature::onClaim);
    server().feature<FightFeature>().killed.connect([](Session& player, const config::MonsterRow&) {
        // The new total is sent, not the increase.
        const int64_t kills = ++player.state<Achievements>().kills;
        player.send(proto::U16605{{{kKills, proto::fit(kills)}}});
    });
}

void AchievementFeature::onEnterPlay(Session& player) {
    Achievements& state = player.state<Achievements>();
    const int64_t today = server().today();
    // A second entry on the same day counts nothing, and the days need not follow one another:
    // entries on days 5, 5 and 9 make two login days.
    if (state.lastLoginDay == today) return;
    state.lastLoginDay = today;
    ++state.loginDays;
}

bool AchievementFeature::isClaimed(const Session& player, int id) const {
    return std::ranges::count(player.state<Achievements>().claimed, id) > 0;
}

void AchievementFeature::onClaimedList(Session& player, const proto::P16600&) {
    proto::U16601 list;
    for (const int id : player.state<Achievements>().claimed) list.achieved.push_back({proto::fit(id)});
    player.send(list);
}

void AchievementFeature::onProgress(Session& player, const proto::P16604&) {
    const Achievements& state = player.state<Achievements>();
    player.send(proto::U16605{{{kKills, proto::fit(state.kills)}, {kLoginDays, proto::fit(state.loginDays)}}});
}

std::optional<AchievementFeature::Claim> AchievementFeature::claimOf(const Session& player, int id) const {
    if (const config::AchievementRow* row = config::AchievementData.DATA1.find(id)) {
        const std::optional<int64_t> value = progressOf(player, row->type);
        // A kind of progress that is not followed has no value, so its claim is known but never
        // reached; a followed one at 0 is still compared with the threshold.
        Claim claim{.reached = value && *value >= row->threshold()};
        for (const config::AchievementRow::Reward& reward : row->items) {
            claim.gains.push_back({reward.base_id, reward.bind, reward.num});
        }
        return claim;
    }
    for (const ClaimRule& rule : _rules) {
        // Rules are asked in the order they were added and the first answer wins. An id in the
        // catalogue never gets this far.
        if (std::optional<Claim> claim = rule(player, id)) return claim;
    }
    return std::nullopt;
}

void AchievementFeature::onClaim(Session& player, const proto::P16603& claim) {
    if (isClaimed(player, claim.id)) return;
    const std::optional<Claim> known = claimOf(player, claim.id);
    if (!known) return;
    if (!known->reached) return player.notify("该成就尚未达成");
    // Both refusals come before the id is recorded, so a player who is short of progress or room
    // can claim again later.
    if (!BagFeature::hasRoom(player, known->gains)) return player.notify(BagFeature::kNoRoom);

    player.state<Achievements>().claimed.push_back(claim.id);
    server().feature<BagFeature>().give(player, known->gains);
    player.send(proto::U16602{.id = claim.id});
}

std::optional<int64_t> AchievementFeature::progressOf(const Session& player, int type) const {
    const RoleFeature& roles = server().feature<RoleFeature>();
    switch (type) {
        case kPower: return roles.get(player, "role_fc");
        case kLevel: return roles.get(player, "role_lev");
        case kCharm: return roles.get(player, "charm");
        case kKills: return player.state<Achievements>().kills;
        case kLoginDays: return player.state<Achievements>().loginDays;
        default: return std::nullopt;
    }
}

}  // namespace devserver
