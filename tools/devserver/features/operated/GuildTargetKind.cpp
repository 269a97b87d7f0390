// The guild targets 100500: rewards for a guild that has been founded, has elders, members or a level, each claimed by
// the guild's chief (the founding one only by the chief who founded it), once for each guild, whoever leads it. The
// event's data comes with the guild's standing on each target, and goes out again with the description, which the
// client asks for whenever its guild changes.
#include <algorithm>

#include "devserver/features/guild/Guilds.h"
#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kGuildTargetKindType = 1005;
constexpr uint32_t kGuildTargetKindEvent = 100500;
constexpr int kChiefPost = 1;
constexpr int kElderPost = 3;

enum Kind : uint8_t { kFounded = 1, kElders = 2, kMembers = 3, kLevel = 4 };

struct Target {
    Kind kind;
    int64_t threshold;
    proto::ActItem gain;
};

const std::vector<Target>& targets() {
    static const std::vector<Target> all{
        {kFounded, 1, {3010003, 1, 10}},  {kElders, 2, {4000011, 1, 2}},   {kMembers, 5, {4000001, 1, 5}},
        {kMembers, 10, {3010002, 1, 20}}, {kMembers, 20, {4110101, 1, 2}}, {kLevel, 2, {4000304, 1, 1}},
        {kLevel, 3, {5000002, 1, 1}},
    };
    return all;
}

uint32_t guildTargetKindLibOf(size_t index) {
    return kGuildTargetKindEvent * 10000 + static_cast<uint32_t>(index) + 1;
}

/// The guild's own record that it has had the target.
std::string claimKey(uint32_t lib) {
    return fmt::format("guildTarget{}", lib);
}

bool hadBy(const Guild& guild, uint32_t lib) {
    return guild.numbers.contains(claimKey(lib));
}

proto::U30851 guildTargetDescription() {
    proto::U30851 rows{.act_id = kGuildTargetKindEvent};
    for (size_t i = 0; i < targets().size(); ++i) {
        const Target& target = targets()[i];
        rows.libs.push_back(rewardRow(kGuildTargetKindEvent, static_cast<uint32_t>(i + 1),
                                      fmt::format("{}", int{target.kind}), fmt::format("{{{}}}", target.threshold), "",
                                      {target.gain}));
    }
    return rows;
}

/// What the guild has of the target's kind: 1 for a guild that stands, its elders, its members or its level.
int64_t guildTargetKindStandingOf(const Guild& guild, Kind kind) {
    switch (kind) {
        case kFounded: return 1;
        case kElders: return guild.countOf(kElderPost);
        case kMembers: return static_cast<int64_t>(guild.members.size());
        case kLevel: return guild.lev;
    }
    return 0;
}

/// The guild's standing on every target: the count shown, whether it reaches the target, and the targets that it has
/// had. A role without a guild stands nowhere.
proto::U30822 standings(GameServer& server, Session& player) {
    proto::U30822 data{.act_id = kGuildTargetKindEvent};
    const Guild* guild = guildOf(server, player.role().id);
    for (size_t i = 0; i < targets().size(); ++i) {
        const Target& target = targets()[i];
        const int64_t has = guild ? guildTargetKindStandingOf(*guild, target.kind) : 0;
        data.list.push_back({.id = guildTargetKindLibOf(i),
                             .type = target.kind,
                             .num = proto::fit(has),
                             .is_alredy = static_cast<uint8_t>(guild && has >= target.threshold ? 1 : 0)});
    }
    for (size_t i = 0; guild && i < targets().size(); ++i) {
        if (hadBy(*guild, guildTargetKindLibOf(i))) data.his.push_back({.lib = guildTargetKindLibOf(i)});
    }
    return data;
}

bool guildTargetKindClaim(GameServer& server, Session& player, uint32_t, uint32_t lib) {
    if (lib <= kGuildTargetKindEvent * 10000 || lib > guildTargetKindLibOf(targets().size() - 1))
        return refuse(player, "奖励不存在");
    const Target& target = targets()[lib - guildTargetKindLibOf(0)];
    Guild* guild = guildOf(server, player.role().id);
    if (!guild) return refuse(player, "你还没有加入宗门");
    if (hadBy(*guild, lib)) return refuse(player, "本宗门已领取该奖励");
    const GuildMemberEntry* self = guild->member(player.role().id);
    if (!self || self->job != kChiefPost) return refuse(player, "只有宗主可以领取");
    if (target.kind == kFounded && guild->create_id != player.role().id)
        return refuse(player, "只有创建宗门的宗主可以领取");
    if (guildTargetKindStandingOf(*guild, target.kind) < target.threshold) return refuse(player, "宗门尚未达成该目标");
    if (!pay(server, player, {}, gainsOf({target.gain}))) return false;
    guild->numbers[claimKey(lib)] = 1;
    return true;
}

const OperatedKindRegistration kGuildTargets(withStandings(
    {.type = kGuildTargetKindType,
     .events = {{.act_id = kGuildTargetKindEvent, .group = 3, .name = "宗门目标", .res_id = "4", .lang = 3601}},
     .claim = guildTargetKindClaim},
    guildTargetDescription, standings));

}  // namespace
}  // namespace devserver
