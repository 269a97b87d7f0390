// The bosses of the three realms: the secret realm, the demon realm that only holders of the privilege card enter,
// and the illusion realm. Each lists the floors of the role's step with their bosses, respawn times and kill history,
// checks a challenge as a real server does (the boss, the level, the floor, the privilege card, a token held in the
// secret and illusion realms, which their items give back) and stands the boss on its realm's map, where `BossFights`
// plays the fight. While a boss stands, its drop belongs to the top damage dealer and the team around them; the
// players fighting it are told who that is and how its health goes, and at its death the owner takes the drop, which
// in the secret and illusion realms costs a token.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_310.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/RealmTokens.h"
#include "devserver/features/Teams.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// How many killings of a boss its history keeps.
constexpr size_t kHistoryLength = 10;

enum class Realm : uint8_t { Mijing, Mojing, Huanjing };

struct RealmRules {
    const config::BelongBossTables::Realm& rows;
    int mapId;
    uint8_t tokenType;  ///< 0 for a realm without tokens.
    /// The floors of a step lie this far below it, and one less and one more.
    int floorsBelowStep;
};

RealmRules rulesOf(Realm realm) {
    const config::BelongBossTables& tables = config::BelongBossData;
    switch (realm) {
        case Realm::Mijing: return {tables.DATA1, 1107, proto::U31008::kMijing, 0};
        case Realm::Mojing: return {tables.DATA2, 1108, 0, 0};
        case Realm::Huanjing: break;
    }
    return {tables.DATA3, 1109, proto::U31008::kHuanjing, 5};
}

/// A realm's boss; also the one that a player challenged last, whose floor it is in while it stays on the realm's map.
struct RealmBoss {
    Realm realm = Realm::Mijing;
    int floor = 0;
    int id = 0;
    auto operator<=>(const RealmBoss&) const = default;
};

bool parseKey(const std::string& key, int& floor, int& id) {
    return std::sscanf(key.c_str(), "%d_%d", &floor, &id) == 2;
}

/// The key by which the fights know a realm's boss on its map.
uint32_t fightKey(int floor, int id) {
    return static_cast<uint32_t>(floor * 100 + id);
}

/// The bosses of a realm stand about the table's one place, three to a floor.
int placeOf(int floor, int id) {
    return (floor - 1) * 3 + (id - 1);
}

class RealmBossFeature final : public GameFeature {
    void init() override {
        handle(&RealmBossFeature::onMijingList);
        handle(&RealmBossFeature::onMojingList);
        handle(&RealmBossFeature::onHuanjingList);
        handle(&RealmBossFeature::onMijingChallenge);
        handle(&RealmBossFeature::onMojingChallenge);
        handle(&RealmBossFeature::onHuanjingChallenge);
        handle(&RealmBossFeature::onMijingInfo);
        handle(&RealmBossFeature::onMojingInfo);
        handle(&RealmBossFeature::onHuanjingInfo);
        handle(&RealmBossFeature::onHealth);
        handle(&RealmBossFeature::onTokens);
        fights().ranked.connect([this](const BossFight& fight) { onRanked(fight); });
        // The realms' token items each add a token as they are used.
        for (const uint8_t type : {proto::U31008::kMijing, proto::U31008::kHuanjing}) {
            const int item = type == proto::U31008::kMijing ? config::BelongBossData.DATA0.mijing_item.value
                                                            : config::BelongBossData.DATA0.huanjing_item.value;
            server().feature<BagFeature>().uses[item] = [this, type](Session& player, const proto::ItemEntry& copy,
                                                                     int64_t count) {
                BagFeature::takeFromCopy(player, copy.id, count);
                tokensOf(player, type) += static_cast<int>(count);
                onTokens(player, {.type = type});
            };
        }
    }

    static int& tokensOf(Session& player, uint8_t type) {
        RealmTokens& tokens = player.state<RealmTokens>();
        return type == proto::U31008::kMijing ? tokens.mijing : tokens.huanjing;
    }

    void onEnterPlay(Session& player) override {
        RealmTokens& tokens = player.state<RealmTokens>();
        if (std::exchange(tokens.given, true)) return;
        tokens.mijing = config::BelongBossData.DATA0.init_energy.value;
        tokens.huanjing = config::BelongBossData.DATA0.huanjing_token.value;
    }

    void onLeavePlay(Session& player) override { _challenges.erase(player.role().id); }

    void tick(double) override {
        // A boss that has come back is told to those who wait for it.
        for (auto& [key, wasAlive] : _alive) {
            const BossFight* fight = fights().find(rulesOf(key.realm).mapId, fightKey(key.floor, key.id));
            if (!fight || fight->isAlive() == wasAlive) continue;
            wasAlive = fight->isAlive();
            if (wasAlive) tellFighters(key);
        }
    }

    // Lists

    void onMijingList(Session& player, const proto::P31001&) {
        player.send(proto::U31002{.list = listFor(player, Realm::Mijing)});
    }
    void onMojingList(Session& player, const proto::P31051&) {
        player.send(proto::U31052{.list = listFor(player, Realm::Mojing)});
    }
    void onHuanjingList(Session& player, const proto::P31061&) {
        player.send(proto::U31062{.list = listFor(player, Realm::Huanjing)});
    }

    bool isFloorOfStep(Realm realm, int floor, int step) const {
        return std::abs(step - rulesOf(realm).floorsBelowStep - floor) <= 1;
    }

    std::vector<proto::RealmBossEntry> listFor(const Session& player, Realm realm) const {
        const int step = config::RoleLevData.stepOf(roles().get(player, "role_lev"));
        std::vector<proto::RealmBossEntry> list;
        for (const auto& [key, row] : rulesOf(realm).rows) {
            int floor = 0, id = 0;
            if (!parseKey(key, floor, id) || !isFloorOfStep(realm, floor, step)) continue;
            proto::RealmBossEntry entry{.floor = proto::fit(floor), .id = proto::fit(id)};
            if (const BossFight* fight = fights().find(rulesOf(realm).mapId, fightKey(floor, id))) {
                entry.end_time = fight->respawnsAt;
            }
            if (const auto kills = _kills.find({realm, floor, id}); kills != _kills.end())
                entry.kill_his = kills->second;
            list.push_back(std::move(entry));
        }
        return list;
    }

    // Challenges

    void onMijingChallenge(Session& player, const proto::P31003& request) {
        challenge(player, {Realm::Mijing, request.floor, request.id});
    }
    void onMojingChallenge(Session& player, const proto::P31053& request) {
        challenge(player, {Realm::Mojing, request.floor, request.id});
    }
    void onHuanjingChallenge(Session& player, const proto::P31063& request) {
        challenge(player, {Realm::Huanjing, request.floor, request.id});
    }

    void challenge(Session& player, const RealmBoss& wanted) {
        const RealmRules rules = rulesOf(wanted.realm);
        const config::BelongBossRow* row = rules.rows.find(config::realmKey(wanted.floor, wanted.id));
        if (!row) return player.notify("首领不存在");
        const int64_t level = roles().get(player, "role_lev");
        if (level < levelNeeded(row->cond)) return player.notify("等级不足");
        if (!isFloorOfStep(wanted.realm, wanted.floor, config::RoleLevData.stepOf(level)))
            return player.notify("不能进入这一层");
        if (wanted.realm == Realm::Mojing && roles().get(player, "tequan") != 1) return player.notify("需要开通特权卡");
        // The token is spent when the boss's drop is taken: entering with the last one leaves the role able to fight.
        if (rules.tokenType != 0 && tokensOf(player, rules.tokenType) <= 0) return player.notify("探索值不足");

        const engine::Vec2 at = fights().lairOf(rules.mapId, row->pos, placeOf(wanted.floor, wanted.id));
        BossFight& fight =
            fights().spawn({.fid = fightKey(wanted.floor, wanted.id),
                            .monsterId = row->mon_id,
                            .mapId = rules.mapId,
                            .at = at,
                            .respawnSeconds = row->reborn * kSecondsPerMinute,
                            .ownership = BossOwnership::TopDamage,
                            .drops = row->show_gain,
                            .onDeath = [this, wanted](const BossDeath& death) { onDeath(wanted, death); }});
        _alive.try_emplace(wanted, fight.isAlive());
        _challenges[player.role().id] = wanted;
        fights().enter(player, rules.mapId, fights().arrivalAt(rules.mapId, row->pos, at));
    }

    static void spendToken(Session& player, uint8_t type) {
        int& count = tokensOf(player, type);
        count = std::max(count - 1, 0);
        player.send(proto::U31008{.type = type, .token = proto::fit(count)});
    }

    void onTokens(Session& player, const proto::P31009& request) {
        const RealmTokens& tokens = player.state<RealmTokens>();
        if (request.type == proto::U31008::kMijing)
            player.send(proto::U31008{.type = request.type, .token = proto::fit(tokens.mijing)});
        if (request.type == proto::U31008::kHuanjing)
            player.send(proto::U31008{.type = request.type, .token = proto::fit(tokens.huanjing)});
    }

    // The boss of the floor

    void onMijingInfo(Session& player, const proto::P31004&) { sendInfo(player, Realm::Mijing); }
    void onMojingInfo(Session& player, const proto::P31054&) { sendInfo(player, Realm::Mojing); }
    void onHuanjingInfo(Session& player, const proto::P31064&) { sendInfo(player, Realm::Huanjing); }

    /// The boss that the player is there for; none once it has left the realm's map.
    std::optional<RealmBoss> bossOf(const Session& player) const {
        const auto found = _challenges.find(player.role().id);
        if (found == _challenges.end()) return std::nullopt;
        const RealmBoss& challenge = found->second;
        if (world().landOf(player).id() != rulesOf(challenge.realm).mapId) return std::nullopt;
        return challenge;
    }

    void sendInfo(Session& player, Realm realm) {
        const std::optional<RealmBoss> key = bossOf(player);
        if (!key || key->realm != realm) return;
        sendInfoTo(player, *key);
    }

    void sendInfoTo(Session& player, const RealmBoss& key) {
        const BossFight* fight = fights().find(rulesOf(key.realm).mapId, fightKey(key.floor, key.id));
        const uint32_t time = fight ? fight->respawnsAt : 0;
        std::vector<proto::RealmBossOwner> owners =
            fight && fight->isAlive() ? ownersOf(*fight) : std::vector<proto::RealmBossOwner>{};
        const auto floor = proto::fit(key.floor);
        const auto id = proto::fit(key.id);
        switch (key.realm) {
            case Realm::Mijing:
                return player.send(proto::U31005{.floor = floor, .id = id, .time = time, .list = owners});
            case Realm::Mojing:
                return player.send(proto::U31055{.floor = floor, .id = id, .time = time, .list = owners});
            case Realm::Huanjing:
                return player.send(proto::U31065{.floor = floor, .id = id, .time = time, .list = owners});
        }
    }

    void onHealth(Session& player, const proto::P31006&) {
        if (const std::optional<RealmBoss> key = bossOf(player)) player.send(healthOf(*key));
    }

    proto::U31007 healthOf(const RealmBoss& key) {
        const RealmRules rules = rulesOf(key.realm);
        const config::BelongBossRow* row = rules.rows.find(config::realmKey(key.floor, key.id));
        const config::MonsterRow* monster = row ? config::MonData.monster.find(row->mon_id) : nullptr;
        const BossFight* fight = fights().find(rules.mapId, fightKey(key.floor, key.id));
        const auto hpMax = static_cast<uint32_t>(std::clamp<int64_t>(monster ? monster->hp_max : 0, 0, UINT32_MAX));
        if (!fight) return {.hp_max = hpMax, .hp = hpMax};
        const int64_t hp = fight->isAlive() ? fights().hpOf(*fight) : 0;
        return {.hp_max = hpMax, .hp = static_cast<uint32_t>(std::clamp<int64_t>(hp, 0, hpMax))};
    }

    /// The top damage dealer holds the drop, with the members of its team that are in the fight.
    std::vector<proto::RealmBossOwner> ownersOf(const BossFight& fight) const {
        const std::vector<proto::BossHurt> ranking = fight.ranking();
        if (ranking.empty()) return {};
        std::vector<Int64> team = teamMembersOf(server(), ranking.front().id);
        if (team.empty()) team.push_back(ranking.front().id);
        std::vector<proto::RealmBossOwner> owners;
        for (const Int64 rid : team) {
            const Session* member = server().findPlayer(rid);
            if (member && world().landOf(*member).id() == fight.spec.mapId) {
                owners.push_back({.rid = rid, .name = member->role().name});
            }
        }
        return owners;
    }

    // As the fight goes

    void onRanked(const BossFight& fight) {
        for (const auto& [key, alive] : _alive) {
            if (rulesOf(key.realm).mapId != fight.spec.mapId || fightKey(key.floor, key.id) != fight.spec.fid) continue;
            std::vector<Int64> owners;
            for (const proto::RealmBossOwner& owner : ownersOf(fight)) owners.push_back(owner.rid);
            const bool ownersChanged = _shownOwners[key] != owners;
            _shownOwners[key] = std::move(owners);
            for (Session* player : fightersOf(key)) {
                player->send(healthOf(key));
                if (ownersChanged) sendInfoTo(*player, key);
            }
        }
    }

    void onDeath(const RealmBoss& key, const BossDeath& death) {
        std::vector<proto::BossKill>& kills = _kills[key];
        kills.insert(kills.begin(), {.name = death.fight.lastKiller, .kill_time = server().now()});
        if (kills.size() > kHistoryLength) kills.resize(kHistoryLength);
        _alive[key] = false;
        _shownOwners.erase(key);
        const uint8_t tokenType = rulesOf(key.realm).tokenType;
        if (Session* owner = server().findPlayer(death.owner); owner && tokenType != 0) spendToken(*owner, tokenType);
        tellFighters(key);
    }

    void tellFighters(const RealmBoss& key) {
        for (Session* player : fightersOf(key)) {
            sendInfoTo(*player, key);
            player->send(healthOf(key));
        }
    }

    std::vector<Session*> fightersOf(const RealmBoss& key) const {
        std::vector<Session*> fighters;
        for (Session* player : fights().playersOn(rulesOf(key.realm).mapId)) {
            if (bossOf(*player) == key) fighters.push_back(player);
        }
        return fighters;
    }

    std::map<Int64, RealmBoss> _challenges;  ///< By role.
    std::map<RealmBoss, bool> _alive;        ///< Each boss that was stood, as its fighters last heard.
    std::map<RealmBoss, std::vector<proto::BossKill>> _kills;  ///< The last killings first.
    std::map<RealmBoss, std::vector<Int64>> _shownOwners;      ///< As its fighters were last told.

    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    BossFights& fights() const { return server().feature<BossFights>(); }
};

const GameFeature::Registration<RealmBossFeature> kRealmBossFeatureRegistration;

}  // namespace
}  // namespace devserver
