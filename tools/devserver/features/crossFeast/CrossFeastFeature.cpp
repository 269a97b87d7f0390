// The cross-server feast. While its activity runs, players come into the feast's scene (P31700) and gain experience
// every `swim_exp_gap` seconds while they stay. `pearl_count` specialties of four kinds stand about the scene, one
// coming back every `pearl_gap` seconds after a gather; each player may gather `pearl_max` of them a day. A player
// may hold `buy_banquet_max` feasts a day (P31707), paying the grade's price, which sets out a banquet table where
// the player stands and brings the grade's rewards; every player may eat at each table once, `banquet_max` eats a
// day, by gathering it. The activity's end clears the scene and sends its players back.
#include <algorithm>
#include <map>
#include <set>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/FeastData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_317.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kTableMonster = 37510;
constexpr int kGold = 1;
/// What eating at a table gives, besides experience.
const config::Gains kEatGain{{.base_id = 4000301, .bind = 1, .num = 2}};

const config::FeastTables::Constants& keys() {
    return config::FeastData.DATA0;
}

int feastMap() {
    return keys().map_id.value;
}

/// A player's allowances of the day, and the experience gained in the feast.
struct FeastDay {
    static constexpr std::string_view kKey = "crossFeast";

    int64_t day = -1;
    int64_t exp = 0;
    int gathersLeft = 0;
    int eatsLeft = 0;
    int holdsLeft = 0;
    FIELDS(day, exp, gathersLeft, eatsLeft, holdsLeft)
};

struct Table {
    Int64 host;
    std::set<Int64> eaten;  ///< The roles that have eaten there.
};

class CrossFeastFeature final : public GameFeature {
    void init() override {
        handle(&CrossFeastFeature::onEnter);
        handle(&CrossFeastFeature::onHold);
        world().enteredScene.connect([this](Session& player, bool) { onEnteredScene(player); });
        travel().gatheredObject.connect([this](Session& player, Creature& object) { onGathered(player, object); });
    }

    void tick(double seconds) override {
        if (!running()) {
            if (_isSetOut) clearScene();
            return;
        }
        if (!_isSetOut) setOut();
        _sinceSpecialty += seconds;
        if (_sinceSpecialty >= keys().pearl_gap.value) {
            _sinceSpecialty = 0;
            if (standingSpecialties() < keys().pearl_count.value) placeSpecialty();
        }
        _sinceExp += seconds;
        if (_sinceExp >= keys().swim_exp_gap.value) {
            _sinceExp = 0;
            giveSceneExp();
        }
    }

    // Requests -------------------------------------------------------------------------------------------------------

    void onEnter(Session& player, const proto::P31700&) {
        if (!running()) return player.notify("跨服酒宴尚未开席");
        if (!isOpenTo(player)) return player.notify("等级不足，无法参加跨服酒宴");
        if (world().landOf(player).id() == feastMap()) return;
        const std::vector<config::FeastPair>& entries = keys().enter_pos.value;
        const config::FeastPair at = entries.empty() ? config::FeastPair{} : entries[_entries++ % entries.size()];
        fights().enter(player, feastMap(), {static_cast<float>(at.a), static_cast<float>(at.b)});
    }

    /// The feast's function row; this server knows only level rows, and a missing row opens to nobody.
    bool isOpenTo(const Session& player) const {
        const config::FunctionJump* row = config::FunOpenData.DATA3.find(keys().fun_open.value);
        return row && row->type == config::UnlockType::Level && roles().get(player, "role_lev") >= row->value;
    }

    // The price is checked before the allowance, as the client does; the table stands where the host does.
    void onHold(Session& player, const proto::P31707& request) {
        if (!running() || world().landOf(player).id() != feastMap()) return player.notify("只能在跨服酒宴中举办酒席");
        const config::FeastGradeRow* grade = config::FeastData.grade(request.type);
        if (!grade || grade->desk_loss.empty()) return;
        FeastDay& day = dayOf(player);
        if (!bag().has(player, {grade->desk_loss.front()}))
            return player.notify(grade->desk_loss.front().base_id == kGold ? "元宝不足" : "绑定元宝不足");
        if (day.holdsLeft <= 0) return player.notify("今日举办酒席的次数已用完");
        if (!bag().take(player, {grade->desk_loss.front()})) return;
        --day.holdsLeft;
        bag().give(player, grade->desk_gain);
        player.send(proto::U31706{.count = proto::fit(day.holdsLeft)});

        const config::MonsterRow& row = config::MonData.monster.at(kTableMonster);
        Creature& table = world().land(feastMap()).spawn(row, world().positionOf(player), true);
        table.name = player.role().name + "的" + grade->name;
        _tables[table.id] = {.host = player.role().id};
        const proto::Step at = toStep(table.position);
        for (Session* guest : guests()) {
            guest->send(proto::U31704{.count = proto::fit(_tables.size())});
            guest->send(proto::U31709{.mon_id = table.id, .is_eat = 0, .rid = player.role().id, .x = at.x, .y = at.y});
        }
    }

    // Gathering ------------------------------------------------------------------------------------------------------

    void onGathered(Session& player, Creature& object) {
        if (world().landOf(player).id() != feastMap()) return;
        if (const auto table = _tables.find(object.id); table != _tables.end())
            return eat(player, object, table->second);
        const int kind = specialtyOf(object.row->id);
        if (kind == 0) return;
        FeastDay& day = dayOf(player);
        if (day.gathersLeft <= 0) {
            // A refused gather leaves the specialty standing for the others.
            Land::revive(object, object.home);
            return player.notify("今日采集次数已满");
        }
        --day.gathersLeft;
        const auto gift = std::ranges::find(config::FeastData.DATA4, kind, &config::FeastGiftRow::id);
        if (gift != config::FeastData.DATA4.end()) bag().give(player, gift->gain);
        player.send(proto::U31703{.count = proto::fit(day.gathersLeft)});
        tellSpecialties();
    }

    // A table stays for everyone; each eats there once.
    void eat(Session& player, Creature& object, Table& table) {
        Land::revive(object, object.home);
        FeastDay& day = dayOf(player);
        if (table.eaten.contains(player.role().id)) return player.notify("你已经食用过这桌酒席了");
        if (day.eatsLeft <= 0) return player.notify("今日食用次数已满");
        --day.eatsLeft;
        table.eaten.insert(player.role().id);
        roles().gainExp(player, 50 * std::max<int64_t>(1, roles().get(player, "role_lev")));
        bag().give(player, kEatGain);
        player.send(proto::U31705{.count = proto::fit(day.eatsLeft)});
        player.send(recordOf(object.id, table, player));
    }

    // The scene ------------------------------------------------------------------------------------------------------

    void setOut() {
        _isSetOut = true;
        while (standingSpecialties() < keys().pearl_count.value) {
            if (!placeSpecialty()) break;
        }
    }

    /// The kinds in the shares of their weights: for the shipped weights two of each of the first two kinds for one
    /// of each of the others. False when no walkable place is left near the entries.
    bool placeSpecialty() {
        const std::vector<config::FeastPair>& kinds = keys().pearl_mon.value;
        if (kinds.empty()) return false;
        int total = 0;
        for (const config::FeastPair& kind : kinds) total += std::max(kind.a, 0);
        if (total <= 0) return false;
        int pick = static_cast<int>((_placed * 1237) % total);
        const config::FeastPair* chosen = &kinds.front();
        for (const config::FeastPair& kind : kinds) {
            if (pick < kind.a) {
                chosen = &kind;
                break;
            }
            pick -= std::max(kind.a, 0);
        }
        const config::MonsterRow* row = config::MonData.monster.find(chosen->b);
        if (!row) return false;
        Land& land = world().land(feastMap());
        for (int tries = 0; tries < 40; ++tries) {
            const engine::Vec2 point = placeNear(_placed++);
            if (!land.isWalkable(point)) continue;
            land.spawn(*row, point, true);
            tellSpecialties();
            return true;
        }
        return false;
    }

    /// On rings about the entries, the n-th place.
    engine::Vec2 placeNear(uint64_t n) const {
        const std::vector<config::FeastPair>& entries = keys().enter_pos.value;
        const config::FeastPair centre = entries.empty() ? config::FeastPair{} : entries[n % entries.size()];
        const double angle = static_cast<double>(n) * 2.399;
        const double radius = 120 + static_cast<double>((n * 37) % 260);
        return {static_cast<float>(centre.a + std::cos(angle) * radius),
                static_cast<float>(centre.b + std::sin(angle) * radius * 0.6)};
    }

    void clearScene() {
        _isSetOut = false;
        if (!world().lands().contains(feastMap())) return;
        Land& land = world().land(feastMap());
        for (Creature& creature : land.creatures()) {
            if (!creature.isPresent() || (specialtyOf(creature.row->id) == 0 && !_tables.contains(creature.id)))
                continue;
            world().announceDeath(creature);
            creature.once = true;
            creature.vanish(0);
        }
        _tables.clear();
        for (Session* guest : guests()) fights().leave(*guest);
    }

    int standingSpecialties() {
        if (!world().lands().contains(feastMap())) return 0;
        return static_cast<int>(std::ranges::count_if(world().land(feastMap()).creatures(), [](const Creature& each) {
            return each.isPresent() && specialtyOf(each.row->id) != 0;
        }));
    }

    void tellSpecialties() {
        const auto count = proto::fit(standingSpecialties());
        for (Session* guest : guests()) guest->send(proto::U31702{.count = count});
    }

    void giveSceneExp() {
        for (Session* guest : guests()) {
            const int64_t amount = 20 * std::max<int64_t>(1, roles().get(*guest, "role_lev"));
            roles().gainExp(*guest, amount);
            FeastDay& day = dayOf(*guest);
            day.exp += amount;
            guest->send(proto::U31701{.exp = day.exp});
        }
    }

    // The players ----------------------------------------------------------------------------------------------------

    void onEnteredScene(Session& player) {
        if (world().landOf(player).id() != feastMap()) return;
        // A role that was left on the map when the feast ended, as across a restart, goes back to the field.
        if (!running()) return fights().leave(player);
        const FeastDay& day = dayOf(player);
        player.send(proto::U31701{.exp = day.exp});
        player.send(proto::U31702{.count = proto::fit(standingSpecialties())});
        player.send(proto::U31703{.count = proto::fit(day.gathersLeft)});
        player.send(proto::U31704{.count = proto::fit(_tables.size())});
        player.send(proto::U31705{.count = proto::fit(day.eatsLeft)});
        player.send(proto::U31706{.count = proto::fit(day.holdsLeft)});
        proto::U31708 tables;
        for (const auto& [id, table] : _tables) {
            const proto::U31709 record = recordOf(id, table, player);
            tables.list.push_back(
                {.mon_id = id, .is_eat = record.is_eat, .rid = table.host, .x = record.x, .y = record.y});
        }
        player.send(tables);
    }

    proto::U31709 recordOf(Int64 id, const Table& table, const Session& viewer) {
        const Creature* object = world().land(feastMap()).find(id);
        const proto::Step at = object ? toStep(object->position) : proto::Step{};
        return {.mon_id = id,
                .is_eat = table.eaten.contains(viewer.role().id) ? uint8_t{1} : uint8_t{0},
                .rid = table.host,
                .x = at.x,
                .y = at.y};
    }

    FeastDay& dayOf(Session& player) {
        FeastDay& day = player.state<FeastDay>();
        if (day.day != server().today()) {
            day = {.day = server().today(),
                   .gathersLeft = keys().pearl_max.value,
                   .eatsLeft = keys().banquet_max.value,
                   .holdsLeft = keys().buy_banquet_max.value};
        }
        return day;
    }

    std::vector<Session*> guests() const {
        std::vector<Session*> found;
        for (Session* player : server().players()) {
            if (world().isInScene(*player) && world().landOf(*player).id() == feastMap()) found.push_back(player);
        }
        return found;
    }

    static int specialtyOf(int monsterId) {
        const std::vector<config::FeastPair>& kinds = keys().pearl_mon.value;
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i].b == monsterId) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    bool running() const {
        return server().feature<ActivityFeature>().runningOfType(config::ACTIVITY::ACT_TYPE_CROSS_FEAST) != nullptr;
    }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    TravelFeature& travel() const { return server().feature<TravelFeature>(); }
    BossFights& fights() const { return server().feature<BossFights>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    std::map<Int64, Table> _tables;
    bool _isSetOut = false;
    uint64_t _placed = 0;
    size_t _entries = 0;
    double _sinceSpecialty = 0;
    double _sinceExp = 0;
};

const GameFeature::Registration<CrossFeastFeature> kCrossFeastFeatureRegistration;

}  // namespace
}  // namespace devserver
