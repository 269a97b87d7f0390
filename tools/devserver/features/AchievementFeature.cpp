// Achievements: the server counts kills and days of login itself, checks a claim against what it knows of the role,
// pays the reward once and records the claim. An achievement whose progress it does not follow cannot be claimed
// here.
#include <algorithm>

#include "data/cfg/AchievementData.h"
#include "data/proto/proto_166.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

enum Progress { kPower = 16, kLevel = 17, kCharm = 39, kKills = 40, kLoginDays = 41 };

constexpr int64_t kDay = 86400;
constexpr int64_t kUtcOffset = 8 * 3600;

struct Achievements {
    static constexpr std::string_view kKey = "achievement";

    std::vector<int> claimed;
    int64_t kills = 0;
    int64_t loginDays = 0;
    int64_t lastLoginDay = 0;
    FIELDS(claimed, kills, loginDays, lastLoginDay)
};

class AchievementFeature final : public GameFeature {
    void init() override {
        handle(&AchievementFeature::onClaimedList);
        handle(&AchievementFeature::onProgress);
        handle(&AchievementFeature::onClaim);
        server().feature<FightFeature>().killed.connect([](Session& player, const config::MonsterRow&) {
            const int64_t kills = ++player.state<Achievements>().kills;
            player.send(proto::U16605{{{kKills, proto::fit(kills)}}});
        });
    }

    void onEnterPlay(Session& player) override {
        Achievements& state = player.state<Achievements>();
        const int64_t today = (server().now() + kUtcOffset) / kDay;
        if (state.lastLoginDay == today) return;
        state.lastLoginDay = today;
        ++state.loginDays;
    }

    void onClaimedList(Session& player, const proto::P16600&) {
        proto::U16601 list;
        for (const int id : player.state<Achievements>().claimed) list.achieved.push_back({proto::fit(id)});
        player.send(list);
    }

    void onProgress(Session& player, const proto::P16604&) {
        const Achievements& state = player.state<Achievements>();
        player.send(proto::U16605{{{kKills, proto::fit(state.kills)}, {kLoginDays, proto::fit(state.loginDays)}}});
    }

    void onClaim(Session& player, const proto::P16603& claim) {
        Achievements& state = player.state<Achievements>();
        const config::AchievementRow* row = config::AchievementData.DATA1.find(claim.id);
        if (!row || std::ranges::count(state.claimed, row->id) > 0) return;
        const std::optional<int64_t> value = progressOf(player, row->type);
        if (!value || *value < row->threshold()) return player.notify("该成就尚未达成");

        state.claimed.push_back(row->id);
        config::Gains gains;
        for (const config::AchievementRow::Reward& reward : row->items) {
            gains.push_back({reward.base_id, reward.bind, reward.num});
        }
        server().feature<BagFeature>().give(player, gains);
        player.send(proto::U16602{.id = claim.id});
    }

    /// None for a kind of progress that this server does not follow.
    std::optional<int64_t> progressOf(const Session& player, int type) const {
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
};

const GameFeature::Registration<AchievementFeature> kRegistration;

}  // namespace
}  // namespace devserver
