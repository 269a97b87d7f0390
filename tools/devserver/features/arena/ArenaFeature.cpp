// The arena of the player's own server: one ladder of ranks for each server, held by its stored roles and the made-up
// players, the best ranks going to the made-up players with the most power, and a role joining at the foot. Each day a
// role has five challenges, may buy ten more at the table's prices, and may claim the reward of the rank that it held
// as the day began. The server decides each fight by the fighters' power (nine tenths of the rival's is enough), swaps
// the ranks when the challenger wins against a better rank, pays the fight's reward, and keeps the fighters' records; a
// fight that is not decided at once is replayed by the client in the arena's scene, from which the player asks to
// leave; a stay that outlasts any replay ends by itself, so that a client that drops is not held there. The arena
// opens at the level of its tab, and every request of a role below it is refused.
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "data/cfg/ArenaData.h"
#include "data/cfg/AttrData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_201.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/PlayerLooks.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kArenaMap = 1119;
constexpr int kDailyChallenges = 5;
constexpr int kMaxBought = 10;
constexpr size_t kRivals = 3;
/// The top three may be challenged from this rank up.
constexpr uint32_t kTopThreeReach = 100;
/// How far above the player its own rivals are drawn from.
constexpr uint32_t kRivalReach = 10;
constexpr uint32_t kRefreshSeconds = 5;
constexpr size_t kKeptRecords = 20;
constexpr size_t kRankListLength = 50;
/// The longest stay in the arena's scene: the longest replay, its result window and some time to spare.
constexpr uint32_t kStaySeconds = 90;
/// Fight rewards: the rows from here on pay a won fight, those after `kLostRows` a lost one, better for a better rank.
constexpr int kWonRows = 1;
constexpr int kLostRows = 11;
constexpr int kRowsEach = 10;

// The two lines that a lost fight without a change of rank reads.
constexpr uint8_t kLostAsChallenger = 1;
constexpr uint8_t kLostAsDefender = 2;

struct ArenaRecord {
    static constexpr std::string_view kKey = "arena";

    uint32_t rank = 0;  ///< 0 until the role first joins the ladder.
    int64_t day = 0;    ///< The server's day of the counts below.
    uint8_t left = 0;
    uint8_t bought = 0;
    uint8_t claimed = 0;    ///< The reward of `rankLast` is claimed.
    uint32_t rankLast = 0;  ///< The rank as the day began.
    std::vector<proto::ArenaRecordLine> lines;
    FIELDS(rank, day, left, bought, claimed, rankLast, lines)
};

struct Entrant {
    Int64 rid;
    std::string name;
    uint16_t lev = 1;
    uint8_t sex = 0;
    uint32_t fc = 0;
    bool madeUp = false;
};

class ArenaFeature final : public GameFeature {
    void init() override {
        handle(&ArenaFeature::onInfo);
        handle(&ArenaFeature::onRivals);
        handle(&ArenaFeature::onBuy);
        handle(&ArenaFeature::onChallenge);
        handle(&ArenaFeature::onRecords);
        handle(&ArenaFeature::onClaim);
        handle(&ArenaFeature::onLeave);
        handle(&ArenaFeature::onRefresh);
        handle(&ArenaFeature::onRankList);
    }

    void onInfo(Session& player, const proto::P20100&) {
        if (unlocked(player)) sendInfo(player);
    }

    void onRivals(Session& player, const proto::P20102& request) {
        if (!unlocked(player)) return;
        if (request.type != 1 && request.type != 2) return;
        sendRivals(player, request.type);
    }

    void onBuy(Session& player, const proto::P20104&) {
        if (!unlocked(player)) return;
        ArenaRecord& record = today(player);
        if (record.bought >= kMaxBought) return player.notify("今日购买次数已达上限");
        const config::ArenaBuyCountRow* row = config::ArenaData.buy_count.find(record.bought + 1);
        if (!row) return player.notify("今日购买次数已达上限");
        // Asked for in 元宝, which the client does not count against bound gold.
        if (!bag().take(player, row->loss)) return player.notify("元宝不足");
        ++record.bought;
        ++record.left;
        sendInfo(player);
    }

    void onChallenge(Session& player, const proto::P20106& request) {
        if (!unlocked(player)) return;
        // From a field map only, which is where leaving the arena brings the player back.
        const config::SceneRow* here = config::MapData.scene.find(world().landOf(player).id());
        if (!here || here->type != config::SceneType::NORMAL) return player.notify("当前场景不能挑战");
        ArenaRecord& record = today(player);
        if (record.left == 0) return player.notify("今日挑战次数已用完");
        std::vector<Entrant>& ladder = ladderOf(player);
        const uint32_t own = record.rank;
        if (request.rank == own || request.rank == 0 || request.rank > ladder.size()) {
            return player.notify("该排名不可挑战");
        }
        const bool ownRival = std::ranges::count(rivalsOf(player), request.rank) > 0;
        const bool topThree = request.rank <= kRivals && own <= kTopThreeReach;
        if (!ownRival && !topThree) return player.notify("该排名不可挑战");

        Entrant& rival = ladder[request.rank - 1];
        const Entrant self = ladder[own - 1];
        --record.left;
        const bool won = wins(self.fc, rival.fc);
        const bool moves = won && request.rank < own;
        const Entrant rivalBefore = rival;
        if (moves) {
            std::swap(ladder[own - 1], ladder[request.rank - 1]);
            record.rank = request.rank;
            if (Role* other = server().store().roles.find(rivalBefore.rid)) other->state<ArenaRecord>().rank = own;
        }
        keepLines(player, rivalBefore, won, moves ? record.rank : 0, moves ? own : 0);

        const int rewardRow = (won ? kWonRows : kLostRows) + rewardStep(request.rank);
        if (const config::ArenaRewardRow* reward = config::ArenaData.reward.find(rewardRow)) {
            bag().give(player, reward->gain);
        }
        proto::U20107 result{.result = won ? uint8_t{1} : uint8_t{0},
                             .id = static_cast<uint32_t>(rewardRow),
                             .rank = record.rank,
                             .self = {fighterOf(player, self, own), fighterOf(player, rivalBefore, request.rank)}};
        player.send(result);
        server().feature<OpenActivityFeature>().countPlay(player, PlayKind::kArena);
        // The fight has changed the ranks about the player, so the refresh that follows it draws anew at once.
        _refreshedAt.erase(player.role().id);
        // A challenger who outranks its rival with more power needs no replay.
        if (own < request.rank && self.fc > rivalBefore.fc) return;
        bossFights().enter(player, kArenaMap, config::MapData.scene.at(kArenaMap).revive);
        _staysUntil[player.role().id] = server().now() + kStaySeconds;
    }

    void onRecords(Session& player, const proto::P20110&) {
        if (!unlocked(player)) return;
        const ArenaRecord& record = today(player);
        player.send(proto::U20111{.list = record.lines});
    }

    void onClaim(Session& player, const proto::P20112&) {
        if (!unlocked(player)) return;
        ArenaRecord& record = today(player);
        if (record.claimed != 0) return player.notify("今日排名奖励已领取");
        const config::ArenaRankRewardRow* row = rewardOfRank(record.rankLast);
        if (!row) return player.notify("当前排名没有奖励");
        if (!BagFeature::hasRoom(player, row->gain)) return player.notify(BagFeature::kNoRoom);
        record.claimed = 1;
        bag().give(player, row->gain);
        sendInfo(player);
    }

    void onLeave(Session& player, const proto::P20113&) {
        if (!unlocked(player)) return;
        _staysUntil.erase(player.role().id);
        if (world().landOf(player).id() == kArenaMap) bossFights().leave(player);
    }

    /// A role that comes back into the arena's scene with no stay kept (the server has started since) leaves it.
    /// The map is read from the role's record, since a new role may come here before its record names any map.
    void onEnterPlay(Session& player) override {
        if (roles().get(player, "map_base_id") == kArenaMap) {
            _staysUntil.try_emplace(player.role().id, server().now());
        }
    }

    /// Ends the stays that have run out, each as its role is next online.
    void tick(double) override {
        const uint32_t now = server().now();
        for (auto each = _staysUntil.begin(); each != _staysUntil.end();) {
            Session* player = now >= each->second ? server().findPlayer(each->first) : nullptr;
            if (!player) {
                ++each;
                continue;
            }
            if (world().landOf(*player).id() == kArenaMap) bossFights().leave(*player);
            each = _staysUntil.erase(each);
        }
    }

    void onRefresh(Session& player, const proto::P20114&) {
        if (!unlocked(player)) return;
        uint32_t& last = _refreshedAt[player.role().id];
        if (last != 0 && server().now() < last + kRefreshSeconds) return player.notify("刷新太频繁，请稍后再试");
        last = server().now();
        ++_draws[player.role().id];
        sendRivals(player, 1);
    }

    void onRankList(Session& player, const proto::P20115&) {
        if (!unlocked(player)) return;
        const std::vector<Entrant>& ladder = ladderOf(player);
        proto::U20116 list{.self_rank = today(player).rank, .self_fc = power(player)};
        for (size_t i = 0; i < std::min(ladder.size(), kRankListLength); ++i) {
            list.list.push_back({.rank = proto::fit(i + 1),
                                 .rid = ladder[i].rid,
                                 .name = ladder[i].name,
                                 .fc = ladder[i].fc,
                                 .guild_name = guildOf(ladder[i])});
        }
        player.send(list);
    }

    // The ladder

    /// The server's ladder, with the player on it; its power is brought up to date.
    std::vector<Entrant>& ladderOf(Session& player) {
        std::vector<Entrant>& ladder = _ladders[player.role().srvId];
        if (ladder.empty()) ladder = firstLadder(player.role().srvId);
        ArenaRecord& record = player.state<ArenaRecord>();
        const auto at = std::ranges::find(ladder, player.role().id, &Entrant::rid);
        Entrant self{player.role().id, player.role().name, proto::fit(roles().get(player, "role_lev")),
                     player.role().sex, power(player)};
        if (at != ladder.end()) {
            *at = self;
        } else if (record.rank == 0 || record.rank > ladder.size()) {
            ladder.push_back(self);
        } else {
            ladder.insert(ladder.begin() + (record.rank - 1), self);
        }
        const auto place = std::ranges::find(ladder, player.role().id, &Entrant::rid);
        record.rank = static_cast<uint32_t>(place - ladder.begin() + 1);
        return ladder;
    }

    /// The made-up players by power, then the stored roles of the server by the ranks that they kept.
    std::vector<Entrant> firstLadder(uint32_t srvId) const {
        std::vector<Entrant> ladder;
        std::vector<MadeUpPlayer> made = madeUpPlayers(server(), srvId);
        if (!made.empty()) {
            for (uint32_t i = 0; i < kBoardFillers; ++i) made.push_back(boardFiller(srvId, i));
        }
        std::ranges::stable_sort(made, std::greater{}, &MadeUpPlayer::fc);
        for (const MadeUpPlayer& each : made) {
            if (serverOf(each.rid) == srvId) ladder.push_back({each.rid, each.name, each.lev, each.sex, each.fc, true});
        }
        std::vector<Role*> stored;
        for (Role* role : server().store().roles.all()) {
            if (role->srvId == srvId && role->state<ArenaRecord>().rank != 0) stored.push_back(role);
        }
        std::ranges::stable_sort(stored, {}, [](Role* role) { return role->state<ArenaRecord>().rank; });
        for (Role* role : stored) {
            const Entrant entrant{role->id, role->name, proto::fit(role->level), role->sex, roles().shownPower(*role)};
            const size_t at = std::min<size_t>(role->state<ArenaRecord>().rank - 1, ladder.size());
            ladder.insert(ladder.begin() + static_cast<std::ptrdiff_t>(at), entrant);
        }
        return ladder;
    }

    /// The ranks of the player's own three rivals: above it and within reach, drawn anew at each refresh. The top of
    /// the ladder, having nobody above it, is offered those just below.
    std::vector<uint32_t> rivalsOf(Session& player) {
        const std::vector<Entrant>& ladder = ladderOf(player);
        const uint32_t own = today(player).rank;
        std::vector<uint32_t> pool;
        for (uint32_t rank = own > kRivalReach ? own - kRivalReach : 1; rank < own; ++rank) pool.push_back(rank);
        for (uint32_t rank = own + 1; pool.size() < kRivals && rank <= ladder.size(); ++rank) pool.push_back(rank);
        const uint32_t draw = _draws[player.role().id];
        std::vector<uint32_t> chosen;
        for (size_t i = 0; i < pool.size() && chosen.size() < kRivals; ++i) {
            // A fixed walk through the pool for each draw, so that a refresh shows others where there are others.
            const size_t pick = (i * 7 + draw * 3) % pool.size();
            if (std::ranges::count(chosen, pool[pick]) == 0) chosen.push_back(pool[pick]);
        }
        for (uint32_t rank : pool) {
            if (chosen.size() < kRivals && std::ranges::count(chosen, rank) == 0) chosen.push_back(rank);
        }
        return chosen;
    }

    void sendRivals(Session& player, uint8_t type) {
        const std::vector<Entrant>& ladder = ladderOf(player);
        std::vector<uint32_t> ranks;
        if (type == 1) {
            ranks = rivalsOf(player);
        } else {
            for (uint32_t rank = 1; rank <= std::min<size_t>(kRivals, ladder.size()); ++rank) ranks.push_back(rank);
        }
        proto::U20103 list{.type = type};
        for (uint32_t rank : ranks) {
            const Entrant& each = ladder[rank - 1];
            list.list.push_back({.rank = rank,
                                 .rid = each.rid,
                                 .name = each.name,
                                 .lev = each.lev,
                                 .sex = each.sex,
                                 .fc = each.fc,
                                 .show_arg = looksOf(player, each)});
        }
        player.send(list);
    }

    // The fight

    /// The challenger wins with at least nine tenths of its rival's power.
    static bool wins(uint32_t own, uint32_t other) { return uint64_t{own} * 10 >= uint64_t{other} * 9; }

    /// Ranks 1 to 10 pay the last row of each half, each further ten a row less.
    static int rewardStep(uint32_t rank) { return kRowsEach - 1 - static_cast<int>(std::min(9u, (rank - 1) / 10)); }

    void keepLines(Session& player, const Entrant& rival, bool won, uint32_t ownNewRank, uint32_t rivalNewRank) {
        ArenaRecord& record = today(player);
        keep(record.lines, {.rid = rival.rid,
                            .name = rival.name,
                            .result = won ? uint8_t{1} : uint8_t{0},
                            .rank = ownNewRank,
                            .ut = server().now(),
                            .type = kLostAsChallenger});
        Role* other = server().store().roles.find(rival.rid);
        if (!other) return;
        keep(other->state<ArenaRecord>().lines, {.rid = player.role().id,
                                                 .name = player.role().name,
                                                 .result = won ? uint8_t{0} : uint8_t{1},
                                                 .rank = rivalNewRank,
                                                 .ut = server().now(),
                                                 .type = kLostAsDefender});
    }

    static void keep(std::vector<proto::ArenaRecordLine>& lines, proto::ArenaRecordLine line) {
        lines.insert(lines.begin(), std::move(line));
        if (lines.size() > kKeptRecords) lines.resize(kKeptRecords);
    }

    proto::ArenaFighter fighterOf(Session& player, const Entrant& entrant, uint32_t rank) const {
        return {.rank = rank,
                .rid = entrant.rid,
                .name = entrant.name,
                .lev = entrant.lev,
                .sex = entrant.sex,
                .fc = entrant.fc,
                .hp_max = hpOf(entrant),
                .show_arg = looksOf(player, entrant)};
    }

    uint32_t hpOf(const Entrant& entrant) const {
        if (Session* online = server().findPlayer(entrant.rid)) {
            return static_cast<uint32_t>(std::clamp<int64_t>(roles().get(*online, "hp_max"), 1, UINT32_MAX));
        }
        return static_cast<uint32_t>(RoleFeature::grownAt("hp_max", entrant.lev));
    }

    std::vector<proto::ShowArg> looksOf(const Session& player, const Entrant& entrant) const {
        std::vector<proto::ShowArg> looks = looksOfPlayer(server(), entrant.rid, player.role().srvId);
        const uint8_t sexKey = proto::fit(config::AttrData.mapping.at("role_sex").number);
        if (std::ranges::none_of(looks, [&](const proto::ShowArg& each) { return each.key == sexKey; })) {
            looks.push_back({sexKey, entrant.sex});
        }
        return looks;
    }

    static std::string guildOf(const Entrant& entrant) {
        if (!entrant.madeUp) return {};
        constexpr std::string_view kGuilds[] = {"", "青云阁", "天剑盟", "逍遥居"};
        return std::string(kGuilds[madeUpSpread(entrant.rid, 201, std::size(kGuilds))]);
    }

    /// The arena opens at its tab's level; below it, the player is told so.
    bool unlocked(Session& player) {
        const config::TabRow* tab = config::FunOpenData.DATA4.find("BattleArena");
        if (!tab || tab->type != config::UnlockType::Level || roles().get(player, "role_lev") >= tab->value)
            return true;
        player.notify(fmt::format("{}级开启", tab->value));
        return false;
    }

    // The player's counts

    /// The player's record, its counts begun anew on a new day of the server.
    ArenaRecord& today(Session& player) {
        ladderOf(player);
        ArenaRecord& record = player.state<ArenaRecord>();
        if (record.day != server().today()) {
            record.day = server().today();
            record.left = kDailyChallenges;
            record.bought = 0;
            record.claimed = 0;
            record.rankLast = record.rank;
        }
        return record;
    }

    void sendInfo(Session& player) {
        const ArenaRecord& record = today(player);
        player.send(proto::U20101{.rank = record.rank,
                                  .left_count = record.left,
                                  .buy_count = record.bought,
                                  .daily = record.claimed,
                                  .rank_last = record.rankLast});
    }

    static const config::ArenaRankRewardRow* rewardOfRank(uint32_t rank) {
        for (const auto& [last, row] : config::ArenaData.rank_reward) {
            if (rank >= 1 && static_cast<uint32_t>(last) >= rank) return &row;
        }
        return nullptr;
    }

    uint32_t power(Session& player) const { return roles().shownPower(player.role()); }

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    BossFights& bossFights() const { return server().feature<BossFights>(); }

    std::map<uint32_t, std::vector<Entrant>> _ladders;
    std::map<Int64, uint32_t> _refreshedAt;
    std::map<Int64, uint32_t> _draws;
    /// The time by which each role in the arena's scene leaves it.
    std::map<Int64, uint32_t> _staysUntil;
};

const GameFeature::Registration<ArenaFeature> kRegistration;

}  // namespace
}  // namespace devserver
