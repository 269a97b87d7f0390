// The dungeons that are played alone: entering (checked against the counters, the level and the VIP level), the
// fight with its phases, kills and results, and the way out; the lobbies' purchases, resets and sweeps are
// `DungeonLobbyFeature`'s. A run ends when its monsters are dead or its time is up; what it won is paid at once, and
// the role goes back to where it came from when it leaves or when the result's time is up. A dungeon of a kind that is
// played together, as the couple dungeon, takes the leader's companions in with it: they share one run, its monsters
// and kills, and each gets the result. What a kind adds to these, as the tower's floors, the experience dungeon's
// waves or the couple dungeon's question, is its `DungeonKind`, announced from the kind's own file.
#include "devserver/features/DungeonFeature.h"

#include <algorithm>
#include <memory>

#include "data/cfg/DungeonData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_135.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr int kStartSeconds = 3;
constexpr int kGraceSeconds = 3;  ///< After the result's time, before the role is sent out.
constexpr int kPack = 6;
constexpr int kFieldMap = 1001;
/// The monsters wait a little way into the dungeon from where the role comes in.
constexpr Vec2 kLair{420, 120};
constexpr Vec2 kPackPlaces[kPack] = {{0, 0}, {120, 60}, {-120, -60}, {120, -80}, {-100, 90}, {220, 0}};

using Run = DungeonRun;
using Phase = DungeonRun::Phase;

Vec2 entranceOf(const config::DungeonRow& row) {
    return {static_cast<float>(row.enter_point.x), static_cast<float>(row.enter_point.y)};
}

class DungeonFeature final : public GameFeature {
public:
    /// Whether a live run brought the creature: its players' clients may still show it dying, so that it cannot
    /// come back under its id while the run lasts.
    bool isInRun(const Creature& creature, const std::vector<Int64>& brought) const {
        const auto isIn = [&](const std::vector<Int64>& ids) { return std::ranges::count(ids, creature.id) > 0; };
        return isIn(brought) ||
               std::ranges::any_of(_runs, [&](const auto& entry) { return isIn(entry.second->brought); });
    }

    /// Brings `count` of the dungeon's monsters to its lair, whole, those that earlier runs left first, and adds
    /// them to the run's `brought`; how many came.
    int bringMonsters(const config::DungeonRow& row, int count, std::vector<Int64>& brought) {
        const config::MonsterRow* monster = config::MonData.monster.find(row.mon_show.id);
        if (!monster) return 0;
        Land& land = world().land(row.maps);
        const Vec2 lair = entranceOf(row) + kLair;
        std::vector<Creature*> idle;
        for (Creature& creature : land.creatures()) {
            if (creature.row == monster && !creature.isPresent() && !isInRun(creature, brought))
                idle.push_back(&creature);
        }
        for (int i = 0; i < count; ++i) {
            Vec2 place = lair + kPackPlaces[i % kPack];
            if (!land.isWalkable(place)) place = lair;
            Creature& creature =
                i < std::ssize(idle) ? *idle[static_cast<size_t>(i)] : land.spawn(*monster, place, true);
            Land::revive(creature, place);
            brought.push_back(creature.id);
        }
        return count;
    }

    int entriesUsed(Session& player, int dungeonId) {
        const auto counter = dungeonsOf(server(), player).counters.find(dungeonId);
        return counter == dungeonsOf(server(), player).counters.end() ? 0 : counter->second.count_day;
    }

    void count(Session& player, int dungeonId, bool cleared) {
        const config::DungeonRow* row = findDungeonRow(dungeonId);
        if (!row) return;
        DungeonCounter& counter = dungeonsOf(server(), player).counters[dungeonId];
        ++(cleared ? counter.count_his : counter.count_day);
        sendDungeonEntry(server(), player, *row);
    }

    void rememberWayBack(Session& player) {
        if (isDungeonMap(world().landOf(player).id())) return;
        DungeonRecord& state = dungeonsOf(server(), player);
        const Vec2 at = world().positionOf(player);
        state.returnMap = world().landOf(player).id();
        state.returnX = static_cast<int>(at.x);
        state.returnY = static_cast<int>(at.y);
    }

    void sendOut(Session& player) {
        const DungeonRecord& state = dungeonsOf(server(), player);
        const config::SceneRow* back = config::MapData.scene.find(state.returnMap);
        if (back && back->type == config::SceneType::NORMAL) {
            return world().changeScene(player, back->id,
                                       {static_cast<float>(state.returnX), static_cast<float>(state.returnY)});
        }
        const config::SceneRow& field = config::MapData.scene.at(kFieldMap);
        world().changeScene(player, kFieldMap, field.revive);
    }

private:
    void init() override {
        handle(&DungeonFeature::onEnter);
        handle(&DungeonFeature::onLeave);
        handle(&DungeonFeature::onSettleNow);
        handle(&DungeonFeature::onHangPos);
        server().feature<FightFeature>().killed.connect(
            [this](Session& player, const config::MonsterRow& monster) { onKill(player, monster); });
        world().enteredScene.connect([this](Session& player, bool first) {
            if (!first) return;
            sendCounts(player);
            // A role that logs in inside a dungeon it is no longer running is sent out.
            if (!_runs.contains(&player) && isDungeonMap(world().landOf(player).id())) sendOut(player);
        });
    }

    void onEnterPlay(Session& player) override {
        DungeonRecord& state = dungeonsOf(server(), player);
        if (server().options().veteran && !std::exchange(state.isStocked, true)) {
            for (const auto& [type, rows] : config::DungeonData.dungeon) {
                if (const DungeonKind* kind = DungeonKinds::find(type); kind && kind->stockVeteran)
                    kind->stockVeteran(server(), player);
            }
        }
        sendCounts(player);
    }

    /// At the login, for the beauty tower's progress that the client asks for next, and again once the first scene
    /// has started, when the client holds the role's record: most lobbies' red dots are worked out as the counts
    /// come, from the role's level, VIP and power.
    void sendCounts(Session& player) {
        const DungeonRecord& state = dungeonsOf(server(), player);
        std::vector<proto::FubenEnterCount> all;
        for (const auto& [type, rows] : config::DungeonData.dungeon) {
            for (const auto& row : rows) all.push_back(enterCountOf(state, row));
        }
        player.send(proto::U13500{.list = std::move(all)});
    }

    void onLeavePlay(Session& player) override { dropFromRun(player); }

    void tick(double) override {
        const uint32_t now = server().now();
        // Each run once, however many play it; a run may lose its players on the way.
        std::vector<std::shared_ptr<Run>> runs;
        for (const auto& [player, run] : _runs) {
            if (std::ranges::find(runs, run) == runs.end()) runs.push_back(run);
        }
        for (const std::shared_ptr<Run>& shared : runs) {
            Run& run = *shared;
            if (run.players.empty()) continue;
            if (run.phase == Phase::Waiting && !resultWaits(run)) {
                finish(run, true);
                continue;
            }
            if (now < run.phaseEnds) continue;
            if (run.phase == Phase::Starting) {
                startFight(run);
            } else if (run.phase == Phase::Fighting) {
                finish(run, false);
            } else if (run.phase == Phase::Waiting) {
                finish(run, true);
            } else if (now >= run.phaseEnds + kGraceSeconds) {
                for (Session* player : std::vector(run.players)) leave(*player);
            }
        }
    }

    Run* runOf(Session& player) const {
        const auto found = _runs.find(&player);
        return found == _runs.end() ? nullptr : found->second.get();
    }

    void dropFromRun(Session& player) {
        const auto found = _runs.find(&player);
        if (found == _runs.end()) return;
        std::erase(found->second->players, &player);
        _runs.erase(found);
    }

    // Entering

    /// Why the role may not enter, or empty.
    std::string refusal(Session& player, const config::DungeonRow& row, const DungeonKind* kind) {
        const Run* run = runOf(player);
        const bool chained = run && run->phase == Phase::Ended && run->players.size() == 1;
        if (run && !chained) return "已在副本中";
        if (kind && !kind->enteredElsewhere.empty()) return std::string(kind->enteredElsewhere);
        // From a run's result one goes on to the next floor or stage; otherwise one leaves first.
        if (isDungeonMap(world().landOf(player).id()) && !chained) return "请先离开当前副本";
        if (roles().get(player, "role_lev") < levelNeeded(row.conds)) return "等级不足";
        if (roles().get(player, "vip_lev") < conditionValue(row.conds, "vip")) return "VIP等级不足";
        if (kind && kind->refusal) return kind->refusal(server(), player, row);
        return entriesRefusal(dungeonsOf(server(), player), row);
    }

    /// Why a companion of the leader may not come in, or empty: it must be free to go, and of the dungeon's level.
    std::string companionRefusal(Session& companion, const config::DungeonRow& row) {
        std::string why;
        if (_runs.contains(&companion) || isDungeonMap(world().landOf(companion).id())) {
            why = "已在副本中";
        } else if (roles().get(companion, "role_lev") < levelNeeded(row.conds)) {
            why = "等级不足";
        }
        return why.empty() ? why : companion.role().name + why;
    }

    void onEnter(Session& player, const proto::P13501& request) {
        const config::DungeonRow* row = findDungeonRow(static_cast<int>(request.id));
        const DungeonKind* kind = row ? DungeonKinds::find(row->type) : nullptr;
        std::string why = row ? refusal(player, *row, kind) : "副本不存在";
        std::vector<Session*> players{&player};
        if (why.empty()) {
            if (kind && kind->companions) {
                for (Session* companion : kind->companions(server(), player, *row)) {
                    if (companion == &player || std::ranges::count(players, companion) > 0) continue;
                    if (why = companionRefusal(*companion, *row); !why.empty()) break;
                    players.push_back(companion);
                }
            }
        }
        if (!why.empty()) {
            player.notify(why);
            return player.send(proto::U13518{.id = request.id, .res = 0});
        }
        auto run = std::make_shared<Run>(Run{.row = row, .phaseEnds = server().now() + kStartSeconds});
        if (kind && kind->floor) run->floor = kind->floor(server(), player, *row);
        run->total = kind && kind->killTarget ? kind->killTarget() : kPack;
        // A companion is moved in unasked: its client takes the entry that it did not ask for.
        for (Session* each : players) {
            rememberWayBack(*each);
            each->send(proto::U13518{.id = request.id, .res = 1});
            world().changeScene(*each, row->maps, entranceOf(*row));
            each->send(proto::U13503{.id = request.id, .type = proto::U13503::kBeforeFight, .end_ts = run->phaseEnds});
            dropFromRun(*each);
            run->players.push_back(each);
            _runs[each] = run;
        }
    }

    void spawn(Run& run, int count) { run.born += bringMonsters(*run.row, count, run.brought); }

    void startFight(Run& run) {
        run.phase = Phase::Fighting;
        run.phaseEnds = server().now() + static_cast<uint32_t>(run.row->total_time);
        // The monsters come once the fight starts, so that none falls before it counts.
        spawn(run, std::min(run.total, kPack));
        for (Session* player : run.players) {
            player->send(proto::U13504{.id = proto::fit(run.row->id), .end_ts = run.phaseEnds});
            sendFight(*player, run);
        }
    }

    void sendFight(Session& player, const Run& run) {
        if (const DungeonKind* kind = DungeonKinds::find(run.row->type); kind && kind->sendFight)
            return kind->sendFight(player, run);
        player.send(proto::U13510{.id = proto::fit(run.row->id),
                                  .cell = proto::fit(run.floor),
                                  .mon = {{.base_id = proto::fit(run.row->mon_show.id),
                                           .num = proto::fit(run.total),
                                           .kill = proto::fit(run.kills)}}});
    }

    void onKill(Session& player, const config::MonsterRow& monster) {
        Run* found = runOf(player);
        if (!found) return;
        Run& run = *found;
        if (run.phase != Phase::Fighting || monster.id != run.row->mon_show.id) return;
        ++run.kills;
        const DungeonKind* kind = DungeonKinds::find(run.row->type);
        if (kind && kind->killed) kind->killed(server(), player, run);
        // A run of more than six brings its monsters in waves, the next once the last wave has fallen.
        const bool waveCleared = run.kills == run.born && run.born < run.total;
        if (waveCleared) spawn(run, std::min(kPack, run.total - run.born));
        for (Session* each : run.players) sendFight(*each, run);
        if (run.kills < run.total) return;
        if (!kind || !kind->hold) return finish(run, true);
        const DungeonResultHold& hold = *kind->hold;
        // The hold's time starts with the win, and the players are told it, so that none answers after it.
        run.phase = Phase::Waiting;
        run.phaseEnds = server().now() + hold.seconds;
        for (Session* each : run.players) {
            each->send(proto::U13503{
                .id = proto::fit(run.row->id), .type = proto::fit(hold.countdown), .end_ts = run.phaseEnds});
        }
        if (hold.start) hold.start(server(), *run.players.front());
        if (!resultWaits(run)) finish(run, true);
    }

    /// While the kind holds the result for any of the run's players.
    bool resultWaits(const Run& run) const {
        const DungeonKind* kind = DungeonKinds::find(run.row->type);
        return kind && kind->hold &&
               std::ranges::any_of(run.players, [&](Session* each) { return kind->hold->waits(server(), *each); });
    }

    // The end

    void finish(Run& run, bool won) {
        run.phase = Phase::Ended;
        for (Session* player : std::vector(run.players)) finishFor(*player, run, won);
        const auto* seconds = config::DungeonData.sec.find(fmt::format("{}_3", run.row->id));
        run.phaseEnds = server().now() + static_cast<uint32_t>(seconds ? seconds->sec : 10);
        for (Session* player : run.players) {
            player->send(
                proto::U13503{.id = proto::fit(run.row->id), .type = proto::U13503::kEnd, .end_ts = run.phaseEnds});
        }
    }

    void finishFor(Session& player, const Run& run, bool won) {
        const config::DungeonRow& row = *run.row;
        const DungeonKind* kind = DungeonKinds::find(row.type);
        DungeonRecord& state = dungeonsOf(server(), player);
        if (kind && kind->settle) won = kind->settle(server(), player, run, won);
        config::Gains won_items;
        if (won) {
            DungeonCounter& counter = state.counters[row.id];
            won_items =
                kind && kind->rewards ? kind->rewards(server(), player, run, counter) : plainRewards(row, counter);
            if (!kind || !kind->takesEntry || kind->takesEntry(run)) ++counter.count_day;
            ++counter.count_his;
            bag().give(player, won_items);
            for (const DungeonCleared& cleared : _cleared) cleared(player, row);
        }
        std::vector<proto::ItemEntry> list;
        for (const auto& gain : won_items)
            list.push_back({.base_id = proto::fit(gain.base_id), .bind = proto::fit(gain.bind), .quantity = gain.num});
        if (kind && kind->result) {
            kind->result(player, run, won, std::move(list));
        } else {
            player.send(
                proto::U13511{.id = proto::fit(row.id), .res = proto::fit(won ? 1 : 0), .list = std::move(list)});
        }
        if (won) sendDungeonEntry(server(), player, row);
        if (kind && kind->sendProgress) kind->sendProgress(server(), player);
    }

    static config::Gains plainRewards(const config::DungeonRow& row, const DungeonCounter& counter) {
        return counter.count_his == 0 && !row.first.empty() ? row.first : row.pass;
    }

    void onSettleNow(Session& player, const proto::P13533&) {
        Run* run = runOf(player);
        if (!run || run->phase == Phase::Ended) return;
        if (const DungeonKind* kind = DungeonKinds::find(run->row->type); !kind || !kind->settlesEarly) return;
        finish(*run, true);
    }

    // Leaving

    void onLeave(Session& player, const proto::P13502&) {
        if (runOf(player) || isDungeonMap(world().landOf(player).id())) return leave(player);
        // The share boss's result screen leaves its scene the way a dungeon's result leaves the dungeon.
        const config::SceneRow* scene = config::MapData.scene.find(world().landOf(player).id());
        if (scene && scene->type == config::SceneType::SHARE_BOSS) server().feature<BossFights>().leave(player);
    }

    void leave(Session& player) {
        dropFromRun(player);
        sendOut(player);
    }

    static bool isDungeonMap(int mapId) {
        const config::SceneRow* scene = config::MapData.scene.find(mapId);
        return scene && scene->type == config::SceneType::DUNGEON;
    }

    void onHangPos(Session& player, const proto::P13512&) {
        Vec2 point = world().positionOf(player);
        if (const Run* run = runOf(player)) point = entranceOf(*run->row) + kLair;
        player.send(proto::U13513{.x = toStep(point).x, .y = toStep(point).y});
    }

    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    std::map<Session*, std::shared_ptr<Run>> _runs;
    std::vector<DungeonCleared> _cleared;

public:
    void hearClears(DungeonCleared cleared) { _cleared.push_back(std::move(cleared)); }

    void setQuestionResult(Session& player, int result) {
        if (Run* run = runOf(player)) run->questionResult = result;
    }

    bool isRunning(Session& player, int dungeonId) const {
        const Run* run = runOf(player);
        return run && run->row->id == dungeonId && (run->phase == Phase::Fighting || run->phase == Phase::Waiting);
    }

    std::vector<Session*> playersOf(Session& player) const {
        const Run* run = runOf(player);
        return run ? run->players : std::vector<Session*>{};
    }
};

const GameFeature::Registration<DungeonFeature> kRegistration;

}  // namespace

int towerBestFloor(Role& role) {
    return role.state<DungeonRecord>().tower.cell_his;
}

std::vector<Session*> dungeonRunPlayers(const GameServer& server, Session& player) {
    return server.feature<DungeonFeature>().playersOf(player);
}

void onDungeonCleared(const GameServer& server, DungeonCleared cleared) {
    server.feature<DungeonFeature>().hearClears(std::move(cleared));
}

bool isRunningDungeon(const GameServer& server, Session& player, int dungeonId) {
    return server.feature<DungeonFeature>().isRunning(player, dungeonId);
}

void setDungeonQuestionResult(const GameServer& server, Session& player, int result) {
    server.feature<DungeonFeature>().setQuestionResult(player, result);
}

const config::DungeonRow* findDungeonRow(int id) {
    for (const auto& [type, rows] : config::DungeonData.dungeon) {
        const auto row = std::ranges::find(rows, id, &config::DungeonRow::id);
        if (row != rows.end()) return &*row;
    }
    return nullptr;
}

engine::Vec2 dungeonEntrance(const config::DungeonRow& row) {
    return entranceOf(row);
}

int bringDungeonMonsters(const GameServer& server, const config::DungeonRow& row, int count,
                         std::vector<Int64>& brought) {
    return server.feature<DungeonFeature>().bringMonsters(row, count, brought);
}

int entriesUsedToday(const GameServer& server, Session& player, int dungeonId) {
    return server.feature<DungeonFeature>().entriesUsed(player, dungeonId);
}

void countEntry(const GameServer& server, Session& player, int dungeonId) {
    server.feature<DungeonFeature>().count(player, dungeonId, false);
}

void countClear(const GameServer& server, Session& player, int dungeonId) {
    server.feature<DungeonFeature>().count(player, dungeonId, true);
}

void rememberWayBack(const GameServer& server, Session& player) {
    server.feature<DungeonFeature>().rememberWayBack(player);
}

void sendOutOfDungeon(const GameServer& server, Session& player) {
    server.feature<DungeonFeature>().sendOut(player);
}

}  // namespace devserver
