// The war between guilds. Guilds are placed in three tiers by combat power, the real ones of this server first and
// made-up rivals after them; before the war a player may support one guild of any tier. While the war's activity runs,
// the guilds of the first tier fight on the war's map: each has a base of guards and a commander, and a totem stands
// at the centre. Players earn score and goods as they stay and kill, spend goods on a war car, and the guild that
// keeps the most of its bases' health wins its tier. Afterwards a player who supported a guild claims an award once.
// Made-up players of the rival guilds (`--bots`) march on the other bases and fight there.
//
// The round, its places, the phase and the war under way (its bases' health and the totem's holder) are kept in the
// server's own file, and each player's support, claim and standing in the war with its role. A restart in the war
// stands the bases again as they were; a war whose time ran out while the server was stopped is placed by the health
// that its bases kept.
#include <algorithm>
#include <array>
#include <list>
#include <map>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/GuildFwarData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_212.h"
#include "data/wire/Codec.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/fight/SkillFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/store/Store.h"
#include "devserver/world/Land.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;
using proto::U21202;
using proto::WarPos;

constexpr int kWarMap = 1250;
constexpr int kTiers = 3;
constexpr int kGuildsPerTier = 3;
constexpr size_t kGuards = 2;
/// The war cars' battle statuses, by kind.
constexpr std::array<int64_t, 2> kCarStatus{16, 32};
constexpr std::array<int64_t, 2> kCarSkills{20000, 20001};
constexpr int64_t kNoCar = 0;
/// The bases stand in the battlefield's three camps, the totem in its court.
constexpr std::array<Vec2, kGuildsPerTier> kBaseAt{{{700, 1140}, {3300, 1140}, {2020, 420}}};
constexpr Vec2 kTotemAt{2020, 1220};
constexpr int kTotemId = 35800;
/// How far short of a base its attackers are sent, towards the centre.
constexpr float kAttackShort = 260;
constexpr std::string_view kWarState = "战况";
constexpr double kPlacingSeconds = 10;
/// Seconds between a made-up fighter's steps or strikes: slow enough that a war lasts its half hour.
constexpr double kBotPace = 3;

enum class Phase : uint8_t { Unplaced = 0, Support = 1, Award = 2, Closed = 3 };

/// A player's standing on the war's map, for one war.
struct Standing {
    uint32_t war = 0;  ///< The war that it belongs to.
    uint32_t score = 0;
    uint32_t goods = 0;
    uint32_t streak = 0;
    double untilPay = 0;    ///< Seconds until the next pay of score and goods for being there.
    uint32_t rewarded = 0;  ///< The score rewards given so far, from the first.
    FIELDS(war, score, goods, streak, untilPay, rewarded)
};

/// What a role keeps of the war: its support and its claim in one round, and its standing in the round's war.
struct WarRecord {
    static constexpr std::string_view kKey = "guildWar";

    uint32_t round = 0;  ///< The round that the rest belongs to.
    Int64 supported;
    bool claimed = false;
    Standing standing;
    FIELDS(round, supported, claimed, standing)
};

struct Base {
    int number = 0;
    Int64 gid;
    /// Its guards, then its commander, or an empty id for one that had fallen when a restart stood them again. Not
    /// kept, as a restart stands them again.
    std::vector<Int64> creatures;
    std::vector<int64_t> health;  ///< Of each of them, as last seen.
    FIELDS(number, gid, health)
};

/// What the server keeps of the war.
struct WarState {
    static constexpr std::string_view kKey = "guildWar";

    Phase phase = Phase::Unplaced;
    /// Numbered by the time that it began, and never below the last: the build before counted from 1 at each start,
    /// and its roles hold such rounds.
    uint32_t round = 0;
    uint32_t war = 0;    ///< The war under way or last fought, numbered as the rounds are.
    int64_t warDay = 0;  ///< The server's day on which the last war ended.
    std::vector<U21202::Guild> guilds;
    std::vector<Base> bases;
    Int64 holder;  ///< Of the totem.
    FIELDS(phase, round, war, warDay, guilds, bases, holder)
};

struct WarBot {
    Role role;
    std::shared_ptr<Session> session;
    Int64 gid;
    int base = 0;
    double busyFor = 0;
};

const Value& settingValue(std::string_view key) {
    static const Value kNone;
    const auto* setting = config::GuildFwarData.guildwar.find(std::string(key));
    return setting ? setting->value : kNone;
}

int setting(std::string_view key) {
    return config::GuildFwarData.number(std::string(key));
}

int setting(std::string_view name, int number) {
    return setting(fmt::format("{{{},{}}}", name, number));
}

/// The table's item lists carry a record name after each item's three numbers.
config::Gains guildWarFeatureGainsOf(const Value& list) {
    config::Gains gains;
    for (const Value& entry : list.elements()) {
        const std::vector<Value> parts = entry.elements();
        if (parts.size() < 3 || !parts[0].isNumber() || !parts[1].isNumber() || !parts[2].isNumber()) continue;
        gains.push_back({.base_id = parts[0].asInt(), .bind = parts[1].asInt(), .num = parts[2].asInt64()});
    }
    return gains;
}

/// The made-up rivals that fill the tiers after this server's own guilds; their ids carry a high half of their own.
constexpr uint32_t kRivalIdHigh = 0x7A0;
struct Rival {
    const char* name;
    uint32_t fc;
};
constexpr std::array kRivals{Rival{"青云宗", 4'800'000}, Rival{"天剑阁", 4'200'000}, Rival{"玄冥教", 3'900'000},
                             Rival{"落霞谷", 3'300'000}, Rival{"紫霄宫", 2'900'000}, Rival{"万法门", 2'400'000},
                             Rival{"焚天殿", 1'900'000}, Rival{"星河派", 1'500'000}, Rival{"听涛阁", 1'100'000}};
/// The rivals' fighters take wanderers' ids beyond those of the wandering players.
constexpr uint32_t kFirstWarrior = 1'000'000;

struct WarGuild {
    Int64 gid;
    std::string name;
    uint32_t fc = 0;
};

/// The players' own guilds strongest first, then the made-up players' guilds, then the rivals.
std::vector<WarGuild> warGuilds(GameServer& server) {
    std::vector<WarGuild> own, madeUp;
    for (const Guild* guild : server.store().guilds.all()) {
        uint64_t fc = 0;
        for (const GuildMemberEntry& member : guild->members) fc += member.fc;
        (guild->madeUp ? madeUp : own)
            .push_back({guild->gid, guild->name, proto::fit(std::min<uint64_t>(fc, UINT32_MAX))});
    }
    for (auto* list : {&own, &madeUp}) std::ranges::stable_sort(*list, std::ranges::greater{}, &WarGuild::fc);
    std::vector<WarGuild> guilds = std::move(own);
    guilds.insert(guilds.end(), madeUp.begin(), madeUp.end());
    // The rivals come after every guild of the server, and so are weaker than the weakest: a lower palace never shows
    // guilds stronger than those of the palace above it.
    uint32_t weakest = UINT32_MAX;
    for (const WarGuild& guild : guilds) weakest = std::min(weakest, guild.fc);
    const auto rivals = static_cast<uint32_t>(kRivals.size());
    for (uint32_t i = 0; i < rivals; ++i) {
        const uint32_t below = static_cast<uint32_t>(uint64_t{weakest} * (rivals - i) / (rivals + 1));
        guilds.push_back({.gid = {.high = kRivalIdHigh, .low = i + 1},
                          .name = kRivals[i].name,
                          .fc = std::min(kRivals[i].fc, below)});
    }
    return guilds;
}

class GuildWarFeature final : public GameFeature {
    void init() override {
        _war = &server().store().states.state<WarState>();
        handle(&GuildWarFeature::onEnter);
        handle(&GuildWarFeature::onInfo);
        handle(&GuildWarFeature::onSupport);
        handle(&GuildWarFeature::onClaim);
        handle(&GuildWarFeature::onExchange);
        handle(&GuildWarFeature::onAttackPos);
        handle(&GuildWarFeature::onLeaveCar);
        combat().slain.connect([this](Session& killer, Creature& creature) { onSlain(killer, creature); });
        combat().struck.connect([this](Session&, Creature& creature, int64_t) {
            if (isWarCreature(creature.id)) _changed = true;
        });
        combat().revived.connect([this](Session& player) {
            if (Standing* standing = standingOf(player)) standing->streak = 0;
        });
        // A guild's own base is not its members' to strike.
        combat().spares.push_back([this](Session& player, const Creature& creature) {
            return creature.side != 0 && creature.side == sideOf(player) && isWarCreature(creature.id);
        });
        server().addGmCommand(
            "war", [this](Session& player, const std::vector<std::string_view>& words) { return gm(player, words); },
            {.group = "宗门",
             .desc = "宗门争霸：war state 0-3 设置阶段，war start 以现有宗门重开进行中的争霸，war goods N 设置物资",
             .example = "war state 2"});
    }

    void tick(double seconds) override {
        const bool running = isRunning();
        // What stood of a war that a restart broke into stands again, once the schedule is known; one whose time ran
        // out is ended below.
        if (!std::exchange(_takenUp, true) && running && war().phase == Phase::Closed) standMap();
        if (running && war().phase != Phase::Closed) startWar();
        if (!running && war().phase == Phase::Closed) endWar();
        // A new round of support begins at the start, and on the day after a war.
        if (war().phase == Phase::Unplaced || (war().phase == Phase::Award && server().today() != war().warDay))
            beginRound();
        // Before the war the tiers follow the guilds as they are founded and grow.
        if (war().phase == Phase::Support && (_untilPlacing -= seconds) <= 0) placeGuilds();
        takeSides();
        if (war().phase != Phase::Closed) return;

        if (std::exchange(_totemFell, false)) raiseTotem();
        keepHealth();
        for (Session* player : playersOnMap()) pay(*player, seconds);
        moveBots(seconds);
        if (std::exchange(_changed, false)) tellMap();
    }

    // Before the war

    void beginRound() {
        war().round = nextNumber(war().round);
        war().phase = Phase::Support;
        placeGuilds();
        tellEveryone();
    }

    /// Places the guilds anew; a player's support stays with its guild.
    void placeGuilds() {
        _untilPlacing = kPlacingSeconds;
        const std::vector<WarGuild> guilds = warGuilds(server());
        war().guilds.clear();
        for (size_t i = 0; i < guilds.size() && i < size_t{kTiers * kGuildsPerTier}; ++i) {
            const int tier = static_cast<int>(i) / kGuildsPerTier + 1;
            const int rank = static_cast<int>(i) % kGuildsPerTier + 1;
            war().guilds.push_back({.type = proto::fit(tier),
                                    .gid = guilds[i].gid,
                                    .name = guilds[i].name,
                                    .fc = guilds[i].fc,
                                    .rank = proto::fit(rank),
                                    .area_rank = proto::fit(rank)});
        }
    }

    void onInfo(Session& player, const proto::P21201&) { player.send(infoFor(player)); }

    /// Each change of the war's state is told to every player online, so that an entry screen left open shows the
    /// new state (the ranking and the award once the war is over) and the award's dot lights without asking.
    void tellEveryone() {
        for (Session* player : server().players()) player->send(infoFor(*player));
    }

    U21202 infoFor(Session& player) {
        U21202 info{.state = static_cast<uint8_t>(war().phase)};
        if (war().phase == Phase::Unplaced) return info;
        info.guilds = war().guilds;
        const WarRecord& record = recordOf(player);
        info.supprot_gid = record.supported;
        if (war().phase == Phase::Award && !record.claimed) info.award_gid = record.supported;
        return info;
    }

    WarRecord& recordOf(Session& player) {
        WarRecord& record = player.state<WarRecord>();
        if (record.round != war().round) record = {.round = war().round};
        return record;
    }

    void onSupport(Session& player, const proto::P21209& request) {
        if (war().phase != Phase::Support) return player.notify("现在不能支持宗门");
        WarRecord& record = recordOf(player);
        if (!record.supported.isZero()) return player.notify("你已经支持过宗门了");
        const auto guild = std::ranges::find(war().guilds, request.gid, &U21202::Guild::gid);
        if (guild == war().guilds.end() || guild->type != request.type) return player.notify("没有这个宗门");
        record.supported = guild->gid;
        player.send(infoFor(player));
    }

    /// Once a war: the award of the guild that the player supported, the larger when it won its tier.
    void onClaim(Session& player, const proto::P21210&) {
        if (war().phase != Phase::Award) return player.notify("现在不能领取奖励");
        WarRecord& record = recordOf(player);
        if (record.supported.isZero()) return player.notify("你没有支持任何宗门");
        if (record.claimed) return player.notify("奖励已经领取过了");
        const auto guild = std::ranges::find(war().guilds, record.supported, &U21202::Guild::gid);
        const bool won = guild != war().guilds.end() && guild->area_rank == 1;
        const config::Gains gains = guildWarFeatureGainsOf(settingValue(won ? "{guess,1}" : "{guess,0}"));
        BagFeature& bag = server().feature<BagFeature>();
        if (!BagFeature::hasRoom(player, gains)) return player.notify("背包空间不足");
        record.claimed = true;
        bag.give(player, gains);
        player.send(infoFor(player));
    }

    // The war

    bool isRunning() const {
        return server().feature<ActivityFeature>().runningOfType(config::ACTIVITY::ACT_TYP_GUILD_WAR) != nullptr;
    }

    void startWar() {
        if (war().phase == Phase::Unplaced) beginRound();
        war().phase = Phase::Closed;
        war().war = nextNumber(war().war);
        war().holder = {};
        war().bases.clear();
        for (const U21202::Guild& guild : war().guilds) {
            if (guild.type != 1) continue;
            war().bases.push_back({.number = guild.rank, .gid = guild.gid});
        }
        standMap();
        tellEveryone();
    }

    /// Its guards and commander of each base, with the health that they have kept where it has one, and the totem.
    void standMap() {
        Land& land = map();
        for (Base& base : war().bases) {
            const Vec2 at = kBaseAt[static_cast<size_t>(base.number - 1)];
            const auto side = static_cast<uint32_t>(base.number);
            const bool isNew = base.health.empty();
            base.health.resize(kGuards + 1);
            base.creatures.assign(kGuards + 1, Int64{});
            for (size_t i = 0; i <= kGuards; ++i) {
                if (!isNew && base.health[i] <= 0) continue;
                const bool isCommander = i == kGuards;
                const int monsterId = setting(isCommander ? "base_boss" : "base_mon", base.number);
                const Vec2 place = isCommander ? at : at + Vec2(static_cast<float>(i) * 120 - 60, -80);
                base.creatures[i] = spawn(land, monsterId, place, side);
                if (Creature* creature = land.find(base.creatures[i])) {
                    if (!isNew) creature->hp = std::min(creature->hp, base.health[i]);
                    base.health[i] = creature->hp;
                }
            }
        }
        // The totem stands on its holder's side, as it stood again when it last changed hands.
        const Base* holder = baseOf(war().holder);
        _totem = spawn(land, kTotemId, kTotemAt, holder ? static_cast<uint32_t>(holder->number) : 0);
        _totemGuard = spawn(land, setting("center_mon"), kTotemAt + Vec2(140, 60));
        _isStood = true;
        _changed = true;
    }

    /// The health of each base's guards and commander, as the file keeps it.
    void keepHealth() {
        if (!_isStood) return;
        for (Base& base : war().bases) {
            for (size_t i = 0; i < base.creatures.size() && i < base.health.size(); ++i) {
                const Creature* creature = map().find(base.creatures[i]);
                base.health[i] = creature ? creature->hp : 0;
            }
        }
    }

    /// A number for a new round or war: the time, and above the last in any case.
    uint32_t nextNumber(uint32_t last) const { return std::max(last + 1, server().now()); }

    /// On the war's map each player stands with its guild's base, whose guards and commander its client then counts
    /// as friends, and off it with no side.
    void takeSides() {
        RoleFeature& roles = server().feature<RoleFeature>();
        for (Session* player : server().players()) {
            const uint32_t side = sideOf(*player);
            if (roles.get(*player, "union") != side) roles.set(*player, "union", side);
        }
    }

    /// The number of the base that the player fights for on the war's map; 0 elsewhere, or without a base.
    uint32_t sideOf(const Session& player) const {
        if (war().phase != Phase::Closed || world().landOf(player).id() != kWarMap) return 0;
        const Base* base = baseOf(guildIdOf(player));
        return base ? static_cast<uint32_t>(base->number) : 0;
    }

    /// The totem stands again on its holder's side, so that the holder's members neither go for it nor strike it.
    void raiseTotem() {
        const auto totem = std::ranges::find(map().creatures(), _totem, &Creature::id);
        if (totem != map().creatures().end()) {
            const Base* holder = baseOf(war().holder);
            totem->side = holder ? static_cast<uint32_t>(holder->number) : 0;
            Land::revive(*totem, kTotemAt);
        }
        _changed = true;
    }

    Int64 spawn(Land& land, int monsterId, Vec2 at, uint32_t side = 0) {
        const config::MonsterRow* row = config::MonData.monster.find(monsterId);
        if (!row) return {};
        Creature& creature = land.spawn(*row, land.isWalkable(at) ? at : kTotemAt, true);
        creature.side = side;
        return creature.id;
    }

    void endWar() {
        keepHealth();
        war().phase = Phase::Award;
        war().warDay = server().today();
        // The tier's places follow the health that each guild kept in its bases.
        std::vector<std::pair<int64_t, Int64>> kept;
        for (const Base& base : war().bases) kept.emplace_back(healthOf(base), base.gid);
        std::ranges::stable_sort(kept, std::ranges::greater{}, &std::pair<int64_t, Int64>::first);
        for (size_t place = 0; place < kept.size(); ++place) {
            const auto guild = std::ranges::find(war().guilds, kept[place].second, &U21202::Guild::gid);
            if (guild != war().guilds.end()) guild->area_rank = proto::fit(place + 1);
        }
        clearMap();
        for (Session* player : playersOnMap()) {
            server().feature<RoleFeature>().set(*player, "battle_status", kNoCar);
            fights().leave(*player);
        }
        tellEveryone();
    }

    /// Takes the war's creatures off its map, and its made-up fighters out of play.
    void clearMap() {
        for (Creature& creature : map().creatures()) {
            if (isWarCreature(creature.id)) creature.vanish(std::numeric_limits<double>::infinity());
        }
        for (WarBot& bot : _bots) server().close(*bot.session);
        _bots.clear();
        war().bases.clear();
        _isStood = false;
    }

    void onEnter(Session& player, const proto::P21200&) {
        if (war().phase != Phase::Closed) return player.notify("宗门争霸尚未开始");
        const Int64 gid = guildIdOf(player);
        if (gid.isZero()) return player.notify("加入宗门后才能参加宗门争霸");
        const Base* base = baseOf(gid);
        if (!base) return player.notify("你的宗门未能参加本场争霸");
        fights().enter(player, kWarMap, kBaseAt[static_cast<size_t>(base->number - 1)] + Vec2(0, 120));
        // What the player has earned in this war stays with it as it comes and goes.
        if (Standing* standing = standingOf(player)) standing->streak = 0;
        tell(player);
    }

    /// Score and goods for each interval spent on the map.
    void pay(Session& player, double seconds) {
        Standing* kept = standingOf(player);
        if (!kept) return;
        Standing& standing = *kept;
        if ((standing.untilPay -= seconds) > 0) return;
        standing.untilPay = setting("score_intv");
        standing.score += static_cast<uint32_t>(setting("score"));
        standing.goods += static_cast<uint32_t>(setting("goods"));
        scored(player, standing);
    }

    /// Tells the player its standing, and gives each score reward once as the score first reaches it.
    void scored(Session& player, Standing& standing) {
        const auto& rewards = config::GuildFwarData.guildscore;
        while (standing.rewarded < rewards.size() &&
               standing.score >= static_cast<uint32_t>(rewards[standing.rewarded].score)) {
            server().feature<BagFeature>().give(player, rewards[standing.rewarded++].gain);
        }
        player.send(proto::U21206{standing.score, standing.goods});
    }

    void onSlain(Session& killer, Creature& creature) {
        if (!isWarCreature(creature.id)) return;
        _changed = true;
        if (Standing* standing = standingOf(killer)) {
            standing->score += static_cast<uint32_t>(setting("score_kill"));
            scored(killer, *standing);
            killer.send(proto::U21207{++standing->streak});
        }
        // The totem changes hands, and stands again whole for its new holder at the next tick, once the fight has
        // taken it off the map.
        if (creature.id == _totem) {
            war().holder = guildIdOf(killer);
            _totemFell = true;
        }
    }

    void onExchange(Session& player, const proto::P21211& request) {
        Standing* standing = standingOf(player);
        if (!standing || request.type < 1 || request.type > kCarStatus.size()) return;
        const int price = setting("car", request.type);
        if (price <= 0 || standing->goods < static_cast<uint32_t>(price)) return player.notify("个人物资不足");
        standing->goods -= static_cast<uint32_t>(price);
        const size_t kind = request.type - size_t{1};
        server().feature<SkillFeature>().setLevel(player, kCarSkills[kind], 1);
        server().feature<RoleFeature>().set(player, "battle_status", kCarStatus[kind]);
        player.send(proto::U21206{standing->score, standing->goods});
    }

    void onLeaveCar(Session& player, const proto::P21214&) {
        if (std::ranges::count(kCarStatus, server().feature<RoleFeature>().get(player, "battle_status")) == 0) return;
        server().feature<RoleFeature>().set(player, "battle_status", kNoCar);
    }

    void onAttackPos(Session& player, const proto::P21212& request) {
        if (!standingOf(player) || request.type < 1 || request.type > kGuildsPerTier) return;
        const Vec2 point = attackPointOf(request.type);
        player.send(proto::U21213{request.type, static_cast<uint32_t>(point.x), static_cast<uint32_t>(point.y)});
    }

    Vec2 attackPointOf(int base) const {
        const Vec2 at = kBaseAt[static_cast<size_t>(base - 1)];
        const Vec2 toCentre = kTotemAt - at;
        return at + toCentre.normalized() * std::min(kAttackShort, toCentre.length());
    }

    // What the map is told

    void tellMap() {
        for (Session* player : playersOnMap()) tell(*player);
    }

    void tell(Session& player) {
        if (const Creature* totem = map().find(_totem)) {
            player.send(proto::U21203{.base_id = proto::fit(totem->row->id),
                                      .name = totem->row->name,
                                      .hp = proto::fit(totem->hp),
                                      .hp_max = proto::fit(totem->row->hp_max)});
        }
        player.send(proto::U21204{war().holder, nameOf(war().holder)});
        proto::U21205 guilds;
        proto::U21208 positions;
        const Base* own = baseOf(guildIdOf(player));
        positions.guild_no = own ? proto::fit(own->number) : 0;
        for (const Base& base : war().bases) {
            const int64_t health = healthOf(base);
            guilds.list.push_back({.gid = base.gid,
                                   .name = nameOf(base.gid),
                                   .tower = proto::fit(standingGuards(base)),
                                   .total_hp = proto::fit(health)});
            if (health > 0) {
                const Vec2 at = kBaseAt[static_cast<size_t>(base.number - 1)];
                positions.list.push_back(
                    {proto::fit(base.number), static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y)});
            }
        }
        positions.list.push_back(
            {WarPos::kTotem, static_cast<uint32_t>(kTotemAt.x), static_cast<uint32_t>(kTotemAt.y)});
        player.send(guilds);
        player.send(positions);
        const Standing* standing = standingOf(player);
        player.send(standing ? proto::U21206{standing->score, standing->goods} : proto::U21206{});
    }

    /// On the map while the war's creatures stand there, and else as it was last seen.
    int64_t healthOf(const Base& base) {
        int64_t health = 0;
        for (size_t i = 0; i < base.health.size(); ++i) health += healthAt(base, i);
        return health;
    }

    int64_t healthAt(const Base& base, size_t i) {
        if (!_isStood) return i < base.health.size() ? base.health[i] : 0;
        const Creature* creature = i < base.creatures.size() ? map().find(base.creatures[i]) : nullptr;
        return creature ? creature->hp : 0;
    }

    int standingGuards(const Base& base) {
        int standing = 0;
        for (size_t i = 0; i < kGuards; ++i) standing += healthAt(base, i) > 0 ? 1 : 0;
        return standing;
    }

    // The rivals' fighters

    void moveBots(double seconds) {
        const size_t wanted = std::min<size_t>(server().options().bots, kGuildsPerTier);
        for (size_t i = _bots.size(); i < wanted; ++i) addBot(static_cast<uint32_t>(i + 1));
        for (WarBot& bot : _bots) {
            bot.session->takeOutput();
            if ((bot.busyFor -= seconds) > 0) continue;
            bot.busyFor = kBotPace;
            fight(bot);
        }
    }

    void addBot(uint32_t number) {
        // The fighters take the side of the bases that no player of this server defends.
        std::vector<const Base*> made;
        for (const Base& base : war().bases) {
            const Guild* guild = server().store().guilds.find(base.gid);
            if (!guild || guild->madeUp) made.push_back(&base);
        }
        if (made.empty()) return;
        const Base& home = *made[number % made.size()];
        WarBot& bot = _bots.emplace_back(WarBot{.role = Role({.id = wandererRoleIdOf(kFirstWarrior + number),
                                                              .srvId = kWanderersServerId,
                                                              .name = fmt::format("{}弟子{}", nameOf(home.gid), number),
                                                              .sex = static_cast<uint8_t>(number % 2),
                                                              .level = 80}),
                                                .gid = home.gid,
                                                .base = home.number});
        bot.session = server().open();
        server().enterPlay(*bot.session, bot.role);
        server().feature<SkillFeature>().setLevel(*bot.session, 1, 1);
        fights().enter(*bot.session, kWarMap, kBaseAt[static_cast<size_t>(home.number - 1)]);
        say(bot, proto::P13002{});
    }

    /// Walks towards the next enemy base that stands, and strikes what stands there once in reach.
    void fight(WarBot& bot) {
        const Base* target = nullptr;
        for (const Base& base : war().bases) {
            if (base.gid != bot.gid && healthOf(base) > 0) target = &base;
        }
        if (!target) return;
        Land& land = map();
        const Vec2 here = world().positionOf(*bot.session);
        for (const Int64 id : target->creatures) {
            const Creature* creature = land.find(id);
            if (!creature || creature->position.distance(here) > 300) continue;
            const proto::Step at = toStep(creature->position);
            return say(bot, proto::P14000{.skill_id = 2, .x = at.x, .y = at.y, .targets = {{.id = creature->id}}});
        }
        const auto steps = land.stepsTowards(here, kBaseAt[static_cast<size_t>(target->number - 1)], 8);
        if (steps.empty()) return;
        say(bot, proto::P13010{kMoveOnFoot, steps});
        say(bot, proto::P13011{steps.back().x, steps.back().y});
    }

    void say(WarBot& bot, proto::MessageRef message) { server().receive(*bot.session, proto::encode(message)); }

    // Game master

    std::string gm(Session& player, const std::vector<std::string_view>& words) {
        const auto value = GameServer::gmNumber(words, 2);
        if (words.size() > 1 && words[1] == "state" && value && *value >= 0 && *value <= 3) {
            war().phase = static_cast<Phase>(*value);
            if (war().phase == Phase::Support) beginRound();
            tellEveryone();
            return fmt::format("{}：{}", kWarState, *value);
        }
        if (words.size() > 1 && words[1] == "start") {
            if (war().phase != Phase::Closed) return "宗门争霸尚未开始";
            // Begins the running war afresh, with the guilds as they stand now.
            clearMap();
            placeGuilds();
            war().phase = Phase::Support;
            startWar();
            return "宗门争霸已重新开始";
        }
        if (words.size() > 1 && words[1] == "goods" && value && *value >= 0) {
            Standing* standing = standingOf(player);
            if (!standing) return "不在争霸战场";
            standing->goods = proto::fit(*value);
            player.send(proto::U21206{standing->score, standing->goods});
            return "物资已设置";
        }
        return "war state 0-3 | war start | war goods N";
    }

    // Helpers

    /// The player's guild for the war: its own, or the rival that a made-up fighter fights for.
    Int64 guildIdOf(const Session& player) const {
        if (const Guild* guild = guildOf(server(), player.role().id)) return guild->gid;
        const auto fighter = std::ranges::find(_bots, player.role().id, [](const WarBot& bot) { return bot.role.id; });
        return fighter == _bots.end() ? Int64{} : fighter->gid;
    }

    Standing* standingOf(Session& player) {
        if (war().phase != Phase::Closed || world().landOf(player).id() != kWarMap) return nullptr;
        Standing& standing = recordOf(player).standing;
        if (standing.war != war().war) standing = {.war = war().war};
        return &standing;
    }

    const Base* baseOf(Int64 gid) const {
        if (gid.isZero()) return nullptr;
        const auto base = std::ranges::find(war().bases, gid, &Base::gid);
        return base == war().bases.end() ? nullptr : &*base;
    }

    std::string nameOf(Int64 gid) const {
        const auto guild = std::ranges::find(war().guilds, gid, &U21202::Guild::gid);
        return guild == war().guilds.end() || gid.isZero() ? "" : guild->name;
    }

    bool isWarCreature(Int64 id) const {
        if (id.isZero()) return false;
        if (id == _totem || id == _totemGuard) return true;
        return std::ranges::any_of(war().bases,
                                   [&](const Base& base) { return std::ranges::count(base.creatures, id) > 0; });
    }

    std::vector<Session*> playersOnMap() const {
        std::vector<Session*> on = server().players();
        std::erase_if(on, [this](Session* player) { return world().landOf(*player).id() != kWarMap; });
        return on;
    }
    Land& map() const { return world().land(kWarMap); }
    BossFights& fights() const { return server().feature<BossFights>(); }
    FightFeature& combat() const { return server().feature<FightFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }

    WarState& war() const { return *_war; }

    WarState* _war = nullptr;
    double _untilPlacing = 0;  ///< Seconds until the tiers are placed again.
    Int64 _totem, _totemGuard;
    std::list<WarBot> _bots;
    bool _isStood = false;  ///< Whether the war's creatures stand on its map.
    bool _takenUp = false;  ///< Whether what the file holds has stood again.
    bool _changed = false;
    bool _totemFell = false;
};

const GameFeature::Registration<GuildWarFeature> kGuildWarFeatureRegistration;

}  // namespace
}  // namespace devserver
