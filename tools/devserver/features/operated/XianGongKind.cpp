// The palace lord 100700: the server's first guild holds the palace. Its chief may claim the chief's line, its other
// members the members' line, and the members of other guilds who took part (here, every role in a guild) the
// participants' line; each role claims one line of the event at most.
#include <algorithm>
#include <map>

#include "devserver/features/guild/Guilds.h"
#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kXianGongKindType = 1007;
constexpr uint32_t kXianGongKindEvent = 100700;
constexpr int kChiefPost = 1;

enum Line : uint8_t { kChief = 1, kMembers = 2, kOthers = 3 };

struct LineRow {
    Line line;
    std::vector<proto::ActItem> gain;
};

const std::vector<LineRow>& lines() {
    static const std::vector<LineRow> all{
        {kChief, {{4110101, 1, 3}, {5000002, 1, 1}, {3010003, 1, 20}, {4000304, 1, 2}}},
        {kMembers, {{4110101, 1, 1}, {3010003, 1, 10}, {4000001, 1, 5}}},
        {kOthers, {{3010003, 1, 5}, {4000001, 1, 2}}},
    };
    return all;
}

uint32_t xianGongKindLibOf(size_t index) {
    return kXianGongKindEvent * 10000 + static_cast<uint32_t>(index) + 1;
}

/// The palace's guild: the first of the ranking; none while no guild stands.
const Guild* palaceGuild(GameServer& server) {
    const std::vector<Guild*> ranked = server.store().guilds.ranked();
    return ranked.empty() ? nullptr : ranked.front();
}

proto::U30823 xianGongKindStandings(GameServer& server, Session& player) {
    const Guild* palace = palaceGuild(server);
    const bool attended = guildOf(server, player.role().id) != nullptr;
    proto::U30823 data{.id = kXianGongKindEvent, .guild_id = palace ? palace->gid : Int64{}};
    for (size_t i = 0; i < lines().size(); ++i) {
        data.list.push_back({.lib = xianGongKindLibOf(i),
                             .type = lines()[i].line,
                             .is_already = 0,
                             .is_attend = static_cast<uint8_t>(attended ? 1 : 0)});
    }
    for (const uint32_t lib : OpenActivityFeature::claimedOf(player, kXianGongKindEvent, false, 0))
        data.his.push_back({.lib = lib});
    return data;
}

proto::U30851 xianGongDescription() {
    proto::U30851 rows{.act_id = kXianGongKindEvent};
    for (size_t i = 0; i < lines().size(); ++i) {
        rows.libs.push_back(rewardRow(kXianGongKindEvent, static_cast<uint32_t>(i + 1),
                                      fmt::format("{}", int{lines()[i].line}), "0", "", lines()[i].gain));
    }
    return rows;
}

bool xianGongKindClaim(GameServer& server, Session& player, uint32_t, uint32_t lib) {
    if (lib <= kXianGongKindEvent * 10000 || lib > xianGongKindLibOf(lines().size() - 1))
        return refuse(player, "奖励不存在");
    if (!OpenActivityFeature::claimedOf(player, kXianGongKindEvent, false, 0).empty())
        return refuse(player, "本活动的奖励只能领取一份");
    const Guild* own = guildOf(server, player.role().id);
    if (!own) return refuse(player, "你还没有加入宗门");
    const Guild* palace = palaceGuild(server);
    const bool holdsPalace = palace && palace->gid == own->gid;
    const GuildMemberEntry* self = own->member(player.role().id);
    const bool chief = self && self->job == kChiefPost;
    const LineRow& row = lines()[lib - xianGongKindLibOf(0)];
    switch (row.line) {
        // The chief's line is the chief's while it stands open, so the chief takes no member's line.
        case kChief:
            if (!holdsPalace || !chief) return refuse(player, "只有仙宫宗门的宗主可以领取");
            break;
        case kMembers:
            if (!holdsPalace || chief) return refuse(player, "只有仙宫宗门的成员可以领取");
            break;
        case kOthers:
            if (holdsPalace) return refuse(player, "仙宫宗门的成员不能领取参与奖励");
            break;
    }
    return pay(server, player, {}, gainsOf(row.gain));
}

/// The palace passes to another guild as the ranking changes, and a role's own guild decides its lines, so a role in
/// play whose palace or guild has changed since it was last looked at is sent its standings again at once; its client
/// never asks for them while it plays.
class XianGongStandingsFeature final : public GameFeature {
    void tick(double seconds) override {
        _sinceLook += seconds;
        if (_sinceLook < 1) return;
        _sinceLook = 0;
        if (!server().feature<OpenActivityFeature>().isRunning(kXianGongKindEvent)) return _seen.clear();
        const Guild* palace = palaceGuild(server());
        for (Session* player : server().players()) {
            const Guild* own = guildOf(server(), player->role().id);
            const std::pair seen{palace ? palace->gid : Int64{}, own ? own->gid : Int64{}};
            const auto [last, first] = _seen.try_emplace(player->role().id, seen);
            // A role first seen was sent its standings with the event's data as it came into play.
            if (first || last->second == seen) continue;
            last->second = seen;
            player->send(xianGongKindStandings(server(), *player));
        }
    }

    void onLeavePlay(Session& player) override { _seen.erase(player.role().id); }

    double _sinceLook = 0;
    /// The palace's guild and the role's own as each role in play was last sent them.
    std::map<Int64, std::pair<Int64, Int64>> _seen;
};

const GameFeature::Registration<XianGongStandingsFeature> kXianGongStandings;

const OperatedKindRegistration kXianGong(withStandings(
    {.type = kXianGongKindType,
     .events = {{.act_id = kXianGongKindEvent, .group = 3, .name = "仙宫之主", .res_id = "6", .lang = 3601}},
     .claim = xianGongKindClaim},
    xianGongDescription, xianGongKindStandings));

}  // namespace
}  // namespace devserver
