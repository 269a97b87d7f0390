// The share boss: a role summons one with its item and fights it on the share-boss map while it is whole; once it is
// hurt, the summoner calls the guild, whose members join through the link that the guild channel shows. The server
// keeps the boss's record (health, the hits of everyone who fought it, when it runs away), and ends the fight with a
// result for each who fought: the summoner's damage reward, or a helper's reward while the day's assists last.
#include <algorithm>

#include "data/cfg/MonData.h"
#include "data/cfg/RoleLevData.h"
#include "data/cfg/ShareBossData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_203.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kShareBossMap = 1121;
/// The guild channel's notice that carries the link to the fight.
constexpr uint32_t kHelpNotice = 53;
/// The row of the notice table's links that joins a share boss.
constexpr int kHelpLink = 5;
/// The seconds between the boss's end and the scene sending everyone back.
constexpr uint32_t kSecondsToLeave = 10;
constexpr uint8_t kLeaveCountdown = 3;
/// A hit's share of the boss's health, in hundredths of a percent.
constexpr int64_t kShareScale = 10000;
/// Kinds of result: the summoner's kill, a fight that ended without one, a helper's.
constexpr uint8_t kResultKilled = 1;
constexpr uint8_t kResultEnded = 2;
constexpr uint8_t kResultHelped = 3;
constexpr int kVeteranSummons = 3;

struct ShareBossState {
    static constexpr std::string_view kKey = "shareBoss";

    proto::U20301 share{.status = proto::U20301::kEscaped};
    uint32_t fid = 0;         ///< The fight of the living boss on the share-boss map; 0 for none.
    uint32_t helpCount = 0;   ///< What the last call for help minted into its link; 0 for none.
    uint32_t helpDay = 0;     ///< The day of `helpsTaken`, by the server's clock.
    uint32_t helpsTaken = 0;  ///< Help rewards received that day.
    FIELDS(share, fid, helpCount, helpDay, helpsTaken)
};

/// The counters that the share boss mints from, kept with the server: a fight id that came again would name another
/// role's boss, whose hits, reward and escape would then reach the wrong fight.
struct ShareBossCounts {
    static constexpr std::string_view kKey = "shareBossCounts";

    uint32_t lastFid = 0;
    uint32_t lastHelpCount = 0;
    FIELDS(lastFid, lastHelpCount)
};

/// The rebirth step of a level: that of the highest step row that the level reaches.
int stepOf(int64_t level) {
    int step = 0;
    for (const auto& row : config::RoleLevData.step) {
        if (row.lev <= level) step = std::max(step, row.step);
    }
    return step;
}

/// The share boss that a role of the level summons: the last of the table's whose level it has reached, or the first.
int shareBossFor(int64_t level) {
    int chosen = 0;
    for (const auto& [monId, row] : config::ShareBossData.DATA3) {
        const config::MonsterRow* monster = config::MonData.monster.find(monId);
        if (chosen == 0 || (monster && monster->lev <= level)) chosen = monId;
    }
    return chosen;
}

uint32_t hpOf(int monId) {
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    return monster ? static_cast<uint32_t>(std::clamp<int64_t>(monster->hp_max, 0, UINT32_MAX)) : 0;
}

std::vector<proto::ItemEntry> entriesOf(const config::Gains& gains) {
    std::vector<proto::ItemEntry> entries;
    for (const config::ItemAmount& gain : gains) {
        entries.push_back({.base_id = proto::fit(gain.base_id), .bind = proto::fit(gain.bind), .quantity = gain.num});
    }
    return entries;
}

class ShareBossFeature final : public GameFeature {
    void init() override {
        handle(&ShareBossFeature::onInfo);
        handle(&ShareBossFeature::onChallenge);
        handle(&ShareBossFeature::onHelp);
        handle(&ShareBossFeature::onSummon);
        handle(&ShareBossFeature::onCallHelp);
        handle(&ShareBossFeature::onOnline);
        fights().ranked.connect([this](const BossFight& fight) { onRanked(fight); });
        // A veteran comes with a few summons.
        const auto& summon = config::ShareBossData.DATA1.summon_loss.value;
        bag().veteranStock.push_back({summon.base_id, 1, kVeteranSummons * summon.need});
        // No fight id is minted again that a saved role holds, though the server's own file be older or lost.
        uint32_t& lastFid = counts().lastFid;
        for (Role* role : server().store().roles.all()) lastFid = std::max(lastFid, role->state<ShareBossState>().fid);
    }

    /// A boss that its summoner left standing when the server stopped stands again for it, with the health and the
    /// damage that it had, while its time lasts; so neither the summon nor the damage reward is lost.
    void onEnterPlay(Session& player) override {
        ShareBossState& state = player.state<ShareBossState>();
        if (state.share.status != proto::U20301::kPresent || state.fid == 0 || state.share.ts <= server().now() ||
            fights().find(kShareBossMap, state.fid)) {
            return;
        }
        stand(state.fid, static_cast<int>(state.share.base_id));
    }

    void tick(double) override {
        // A boss runs away at its time, and the fight on its map ends for everyone in it.
        for (Session* owner : server().players()) {
            ShareBossState& state = owner->state<ShareBossState>();
            if (state.share.status == proto::U20301::kPresent && state.share.ts <= server().now()) escape(*owner);
        }
    }

    // The record

    void onInfo(Session& player, const proto::P20300&) {
        ShareBossState& state = player.state<ShareBossState>();
        if (state.share.status == proto::U20301::kPresent && state.share.ts <= server().now()) escape(player);
        player.send(state.share);
    }

    void onOnline(Session& player, const proto::P20307&) { player.send(proto::U20308{.ts = server().now()}); }

    void onSummon(Session& player, const proto::P20304&) {
        ShareBossState& state = player.state<ShareBossState>();
        if (state.share.status == proto::U20301::kPresent) return player.notify("已有首领，无法再次召唤");
        const auto& cost = config::ShareBossData.DATA1.summon_loss.value;
        if (!bag().take(player, {{cost.base_id, 0, cost.need}})) return player.notify("召唤道具不足");
        const int64_t level = roles().get(player, "role_lev");
        const int step = std::max(stepOf(level), 1);
        const int monId = shareBossFor(level);
        const BossFight& fight = stand(++counts().lastFid, monId);
        state.fid = fight.spec.fid;
        state.share = {.status = proto::U20301::kPresent,
                       .ts = proto::fit(int64_t{server().now()} + config::ShareBossData.DATA1.escape.value),
                       .base_id = proto::fit(monId),
                       .hp = hpOf(monId),
                       .hp_max = hpOf(monId),
                       .step = proto::fit(step),
                       .quality = 1};
        state.helpCount = 0;
        player.send(state.share);
    }

    const BossFight& stand(uint32_t fid, int monId) {
        const BossFight& fight = fights().spawn({.fid = fid,
                                                 .monsterId = monId,
                                                 .mapId = kShareBossMap,
                                                 .at = config::ShareBossData.DATA1.pos.value,
                                                 .ownership = BossOwnership::LastHit,
                                                 .onDeath = [this](const BossDeath& death) { onDeath(death); }});
        // A share boss comes once: killed or run away, it never stands again.
        if (Creature* creature = world().land(kShareBossMap).find(fight.creatureId)) creature->once = true;
        return fight;
    }

    // Into the fight

    void onChallenge(Session& player, const proto::P20302&) {
        const ShareBossState& state = player.state<ShareBossState>();
        const BossFight* fight = livingFight(state);
        if (!fight) return player.notify("没有可挑战的首领");
        join(player, player, proto::U20310::kOwn);
    }

    void onCallHelp(Session& player, const proto::P20306&) {
        ShareBossState& state = player.state<ShareBossState>();
        if (!livingFight(state)) return player.notify("没有可求助的首领");
        const int64_t guild = roles().get(player, "guild_id");
        if (guild == 0) return player.notify("你还没有加入宗门");
        // Each call mints a new count into its link, so that an older link, or one typed by hand, leads nowhere.
        state.helpCount = ++counts().lastHelpCount;
        const Role& owner = player.role();
        const proto::U10005 notice{
            .notice_id = kHelpNotice,
            .msg = fmt::format("{{role,{},{},{}}}{{handle,{}}}{{str,{}}}{{str,{}}}{{num,{}}}", owner.id.number(),
                               owner.srvId, owner.name, kHelpLink, owner.id.number(), guild, state.helpCount)};
        for (Session* member : server().players()) {
            if (roles().get(*member, "guild_id") == guild) member->send(notice);
        }
    }

    /// The link's fields are typed text: each is checked against what the server itself minted.
    void onHelp(Session& player, const proto::P20303& request) {
        const int64_t guild = roles().get(player, "guild_id");
        if (guild == 0 || static_cast<uint64_t>(guild) != request.gid.number()) return player.notify("你不在该宗门中");
        Session* owner = server().findPlayer(request.rid);
        if (!owner || roles().get(*owner, "guild_id") != guild) return player.notify("首领已不存在");
        const ShareBossState& theirs = owner->state<ShareBossState>();
        if (!livingFight(theirs)) return player.notify("首领已不存在");
        if (theirs.helpCount == 0 || theirs.helpCount != request.count) return player.notify("求助链接已失效");
        join(player, *owner, owner == &player ? proto::U20310::kOwn : kHelper);
    }

    void join(Session& player, const Session& owner, uint8_t type) {
        const ShareBossState& state = owner.state<ShareBossState>();
        fights().enter(player, kShareBossMap, config::ShareBossData.DATA1.pos.value);
        player.send(proto::U20310{.base_id = state.share.base_id,
                                  .step = state.share.step,
                                  .quality = state.share.quality,
                                  .type = type,
                                  .name = owner.role().name});
        // The fight lasts until the boss runs away: the scene's bar shows that time, and its start announcement goes.
        player.send(proto::U13504{.id = state.share.base_id, .end_ts = state.share.ts});
    }

    // The fight

    /// The owner's record follows the fight: its health and one line of the log for each who has struck.
    void onRanked(const BossFight& fight) {
        Session* owner = ownerOf(fight.spec.fid);
        if (!owner) return;
        ShareBossState& state = owner->state<ShareBossState>();
        state.share.hp = static_cast<uint32_t>(std::clamp<int64_t>(fights().hpOf(fight), 0, UINT32_MAX));
        for (const proto::BossHurt& hurt : fight.ranking()) {
            auto line = std::ranges::find(state.share.log, hurt.id, &proto::ShareBossHit::rid);
            if (line == state.share.log.end()) {
                state.share.log.push_back({.rid = hurt.id, .name = hurt.name, .ts = server().now()});
                line = std::prev(state.share.log.end());
            }
            line->hurt = shareOf(hurt.hurt, state.share.hp_max);
        }
    }

    void onDeath(const BossDeath& death) {
        Session* owner = ownerOf(death.fight.spec.fid);
        if (!owner) return;
        ShareBossState& state = owner->state<ShareBossState>();
        const config::ShareBossTables::Boss* row =
            config::ShareBossData.DATA3.find(static_cast<int>(state.share.base_id));
        state.share.status = proto::U20301::kKilled;
        state.share.hp = 0;
        state.fid = 0;
        const uint32_t helpMax = static_cast<uint32_t>(std::max(config::ShareBossData.DATA1.help_max.value, 0));
        for (const proto::BossHurt& hurt : death.ranking) {
            Session* fought = server().findPlayer(hurt.id);
            if (!fought) continue;
            server().feature<OpenActivityFeature>().countPlay(*fought, PlayKind::kShareBoss);
            const auto percent = static_cast<uint8_t>(shareOf(hurt.hurt, state.share.hp_max) / (kShareScale / 100));
            if (fought == owner) {
                const config::Gains gains = row ? row->gain_hurt : config::Gains{};
                bag().give(*fought, gains);
                fought->send(proto::U20305{.type = kResultKilled, .dmg_per = percent, .list = entriesOf(gains)});
                continue;
            }
            ShareBossState& helper = fought->state<ShareBossState>();
            if (helper.helpDay != today()) helper = {.share = helper.share, .fid = helper.fid, .helpDay = today()};
            config::Gains gains;
            if (helper.helpsTaken < helpMax && row) {
                gains = row->gain_help;
                ++helper.helpsTaken;
                bag().give(*fought, gains);
            }
            fought->send(proto::U20305{.type = kResultHelped,
                                       .dmg_per = percent,
                                       .help_count = proto::fit(std::min<uint32_t>(helpMax - helper.helpsTaken, 255)),
                                       .list = entriesOf(gains)});
        }
        owner->send(state.share);
        sendEveryoneBack(state.share.base_id);
    }

    /// The boss's time has come: it leaves its map, and whoever fought it is told that the fight ended.
    void escape(Session& owner) {
        ShareBossState& state = owner.state<ShareBossState>();
        state.share.status = proto::U20301::kEscaped;
        if (BossFight* fight = state.fid ? fights().find(kShareBossMap, state.fid) : nullptr) {
            for (const auto& [roleId, hurt] : fight->damage) {
                Session* fought = server().findPlayer(roleId);
                if (!fought || world().landOf(*fought).id() != kShareBossMap) continue;
                fought->send(proto::U20305{
                    .type = kResultEnded,
                    .dmg_per = static_cast<uint8_t>(shareOf(hurt.hurt, state.share.hp_max) / (kShareScale / 100))});
            }
            if (Creature* creature = world().land(kShareBossMap).find(fight->creatureId)) creature->vanish(0);
            fights().clearDamage(*fight);
            sendEveryoneBack(state.share.base_id);
        }
        state.fid = 0;
    }

    /// The scene's way out, told as a dungeon's end is: its result screen counts down to the same second.
    void sendEveryoneBack(uint32_t bossId) {
        const proto::U13503 end{.id = bossId, .type = proto::U13503::kEnd, .end_ts = server().now() + kSecondsToLeave};
        for (Session* player : fights().playersOn(kShareBossMap)) player->send(end);
        fights().countDownMap(kShareBossMap, kLeaveCountdown, kSecondsToLeave,
                              [this](Session& player) { fights().leave(player); });
    }

    // Lookups

    const BossFight* livingFight(const ShareBossState& state) {
        if (state.share.status != proto::U20301::kPresent || state.share.ts <= server().now() || state.fid == 0)
            return nullptr;
        const BossFight* fight = fights().find(kShareBossMap, state.fid);
        return fight && fight->isAlive() ? fight : nullptr;
    }

    Session* ownerOf(uint32_t fid) const {
        for (Session* player : server().players()) {
            if (fid != 0 && player->state<ShareBossState>().fid == fid) return player;
        }
        return nullptr;
    }

    /// Damage as hundredths of a percent of the boss's health; a boss without a known health counts it whole.
    static uint32_t shareOf(uint32_t hurt, uint32_t hpMax) {
        if (hpMax == 0) return kShareScale;
        return static_cast<uint32_t>(std::min<int64_t>(int64_t{hurt} * kShareScale / hpMax, kShareScale));
    }

    uint32_t today() const { return static_cast<uint32_t>(server().today()); }

    static constexpr uint8_t kHelper = 2;

    BossFights& fights() const { return server().feature<BossFights>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    ShareBossCounts& counts() const { return server().store().states.state<ShareBossCounts>(); }
};

const GameFeature::Registration<ShareBossFeature> kShareBossFeatureRegistration;

}  // namespace
}  // namespace devserver
