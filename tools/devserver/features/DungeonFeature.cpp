// The dungeons that are played alone: their counters, entering (checked against the counters, the level, the VIP
// level, the floors left), the fight with its phases, kills and results, the way out, and the purchases, resets,
// sweeps and queries of the lobbies. A run ends when its monsters are dead or its time is up; what it won is paid at
// once, and the role goes back to where it came from when it leaves or when the result's time is up.
#include "devserver/features/DungeonFeature.h"

#include <algorithm>

#include "data/cfg/DungeonBeautyData.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonExpData.h"
#include "data/cfg/DungeonStoryData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_135.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr int kExpDungeon = 3;
constexpr int kStartSeconds = 3;
constexpr int kGraceSeconds = 3;  ///< After the result's time, before the role is sent out.
constexpr int kPack = 6;
constexpr int kExpTotal = 18;
constexpr int kMeiRenFloors = 30;
constexpr int kMeiRenBossEvery = 10;
/// How far a veteran has climbed the chapter of its step.
constexpr int kVeteranClimb = 12;
constexpr int64_t kExpPerKill = 5000;
constexpr int kFieldMap = 1001;
/// A veteran has climbed the tower this far on earlier days, so that its lobby has floors to sweep.
constexpr int kVeteranTowerFloors = 12;
/// The monsters wait a little way into the dungeon from where the role comes in.
constexpr Vec2 kLair{420, 120};
constexpr Vec2 kPackPlaces[kPack] = {{0, 0}, {120, 60}, {-120, -60}, {120, -80}, {-100, 90}, {220, 0}};

struct Counter {
    int count_day = 0;
    int count_his = 0;
    int reset = 0;
    int gifted = 0;  ///< Entries of the day that a partner bought for both.
    FIELDS(count_day, count_his, reset, gifted)
};

struct Climb {
    int cell = 0;
    int cell_his = 0;
    FIELDS(cell, cell_his)
};

struct Dungeons {
    static constexpr std::string_view kKey = "dungeons";

    int64_t day = 0;  ///< The counters' day.
    std::map<int, Counter> counters;
    Climb tower;
    std::map<int, Climb> meiren;  ///< By chapter.
    int64_t bestExp = 0;
    int returnMap = 0;  ///< Where the role came into the dungeon from.
    int returnX = 0;
    int returnY = 0;
    bool isStocked = false;  ///< A veteran's tower has been given its floors.
    FIELDS(day, counters, tower, meiren, bestExp, returnMap, returnX, returnY, isStocked)
};

enum class Phase { Starting, Fighting, Ended };

struct Run {
    const config::DungeonRow* row = nullptr;
    Phase phase = Phase::Starting;
    uint32_t phaseEnds = 0;
    int total = 0;  ///< Monsters to kill.
    int born = 0;
    int kills = 0;
    int64_t exp = 0;
    int floor = 0;           ///< Of the tower or the beauty tower chapter.
    int questionResult = 0;  ///< Of the couple dungeon, as its feature tells.
};

const config::DungeonRow* dungeonRow(int id) {
    for (const auto& [type, rows] : config::DungeonData.dungeon) {
        const auto row = std::ranges::find(rows, id, &config::DungeonRow::id);
        if (row != rows.end()) return &*row;
    }
    return nullptr;
}

Vec2 entranceOf(const config::DungeonRow& row) {
    return {static_cast<float>(row.enter_point.x), static_cast<float>(row.enter_point.y)};
}

/// The story stage before `id` in the story's order, or 0 for the first stage and for a dungeon that is no stage.
int storyStageBefore(int id) {
    int previous = 0;
    for (const auto& chapter : config::DungeonStoryData.DATA1) {
        for (const int stage : chapter.dungeon_id) {
            if (stage == id) return previous;
            previous = stage;
        }
    }
    return 0;
}

class DungeonFeature final : public GameFeature {
public:
    /// Brings `count` of the dungeon's monsters to its lair, whole, those of an earlier run first; how many came.
    int bringMonsters(const config::DungeonRow& row, int count) {
        const config::MonsterRow* monster = config::MonData.monster.find(row.mon_show.id);
        if (!monster) return 0;
        Land& land = world().land(row.maps);
        const Vec2 lair = entranceOf(row) + kLair;
        std::vector<Creature*> idle;
        for (Creature& creature : land.creatures()) {
            if (creature.row == monster && !creature.isPresent()) idle.push_back(&creature);
        }
        for (int i = 0; i < count; ++i) {
            Vec2 place = lair + kPackPlaces[i % kPack];
            if (!land.isWalkable(place)) place = lair;
            if (i < std::ssize(idle)) {
                land.revive(*idle[static_cast<size_t>(i)], place);
            } else {
                land.spawn(*monster, place, true);
            }
        }
        return count;
    }

    int entriesUsed(Session& player, int dungeonId) {
        const auto counter = stateOf(player).counters.find(dungeonId);
        return counter == stateOf(player).counters.end() ? 0 : counter->second.count_day;
    }

    void count(Session& player, int dungeonId, bool cleared) {
        const config::DungeonRow* row = dungeonRow(dungeonId);
        if (!row) return;
        Counter& counter = stateOf(player).counters[dungeonId];
        ++(cleared ? counter.count_his : counter.count_day);
        sendEntry(player, *row);
    }

    void rememberWayBack(Session& player) {
        if (isDungeonMap(world().landOf(player).id())) return;
        Dungeons& state = stateOf(player);
        const Vec2 at = world().positionOf(player);
        state.returnMap = world().landOf(player).id();
        state.returnX = static_cast<int>(at.x);
        state.returnY = static_cast<int>(at.y);
    }

    void sendOut(Session& player) {
        const Dungeons& state = stateOf(player);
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
        handle(&DungeonFeature::onReset);
        handle(&DungeonFeature::onSweep);
        handle(&DungeonFeature::onTower);
        handle(&DungeonFeature::onMeiRen);
        handle(&DungeonFeature::onExpRecord);
        handle(&DungeonFeature::onCoolDown);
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
        Dungeons& state = stateOf(player);
        if (server().options().veteran && !std::exchange(state.isStocked, true)) {
            const int floors = static_cast<int>(config::DungeonTowerData.DATA1.size());
            state.tower.cell_his = std::max(state.tower.cell_his, std::min(kVeteranTowerFloors, floors));
        }
        sendCounts(player);
    }

    /// At the login, for the beauty tower's progress that the client asks for next, and again once the first scene
    /// has started, when the client holds the role's record: most lobbies' red dots are worked out as the counts
    /// come, from the role's level, VIP and power.
    void sendCounts(Session& player) {
        const Dungeons& state = stateOf(player);
        std::vector<proto::FubenEnterCount> all;
        for (const auto& [type, rows] : config::DungeonData.dungeon) {
            for (const auto& row : rows) all.push_back(entryOf(state, row));
        }
        player.send(proto::U13500{.list = std::move(all)});
    }

    /// A veteran has climbed the beauty tower's chapters below its step to the top before, and the next one partway.
    void seedVeteranClimbs(Session& player, Dungeons& state) {
        const auto* chapters = config::DungeonData.dungeon.find(config::kBeautyTowerDungeon);
        if (!chapters) return;
        const auto level = roles().get(player, "role_lev");
        for (size_t place = 0; place < chapters->size(); ++place) {
            const config::DungeonRow& chapter = (*chapters)[place];
            const bool nextReached = place + 1 < chapters->size() && level >= levelNeeded((*chapters)[place + 1].conds);
            if (nextReached) {
                state.meiren[chapter.id].cell_his = kMeiRenFloors;
            } else if (level >= levelNeeded(chapter.conds)) {
                state.meiren[chapter.id].cell_his = kVeteranClimb;
            }
        }
    }

    void onLeavePlay(Session& player) override { _runs.erase(&player); }

    void tick(double) override {
        const uint32_t now = server().now();
        for (auto it = _runs.begin(); it != _runs.end();) {
            Session& player = *it->first;
            Run& run = (it++)->second;
            if (now < run.phaseEnds) continue;
            if (run.phase == Phase::Starting) {
                startFight(player, run);
            } else if (run.phase == Phase::Fighting) {
                finish(player, run, false);
            } else if (now >= run.phaseEnds + kGraceSeconds) {
                leave(player);
            }
        }
    }

    // Counters

    Dungeons& stateOf(Session& player) {
        Dungeons& state = player.state<Dungeons>();
        const int64_t today = server().today();
        if (state.day != today) {
            state.day = today;
            for (auto& [id, counter] : state.counters) counter.count_day = counter.reset = counter.gifted = 0;
            // Each day the tower is climbed from its foot again; the floors cleared before can be swept.
            state.tower.cell = 0;
            // Each day the beauty tower's chapters are climbed from the first floor again.
            for (auto& [chapter, climb] : state.meiren) climb.cell = 0;
        }
        // Once the role has its level, which may come after this feature first sees it.
        if (server().options().veteran && state.meiren.empty()) seedVeteranClimbs(player, state);
        return state;
    }

    /// Entries a day, and those bought; an advancement dungeon's reset clears the day's count instead.
    static int entriesLeft(const Dungeons& state, const config::DungeonRow& row) {
        const auto counter = state.counters.find(row.id);
        const Counter now = counter == state.counters.end() ? Counter{} : counter->second;
        const int allowed =
            conditionValue(row.conds, "dun_count") + (row.type == config::kAdvanceDungeon ? 0 : now.reset + now.gifted);
        return std::max(allowed - now.count_day, 0);
    }

    static proto::FubenEnterCount entryOf(const Dungeons& state, const config::DungeonRow& row) {
        const auto counter = state.counters.find(row.id);
        const Counter now = counter == state.counters.end() ? Counter{} : counter->second;
        return {.id = proto::fit(row.id),
                .count = proto::fit(std::min(entriesLeft(state, row), 255)),
                .count_day = proto::fit(std::min(now.count_day, 255)),
                .count_his = proto::fit(now.count_his),
                .reset = proto::fit(std::min(now.reset, 255))};
    }

    void sendEntry(Session& player, const config::DungeonRow& row) {
        const proto::FubenEnterCount entry = entryOf(stateOf(player), row);
        player.send(proto::U13529{entry.id, entry.count, entry.count_day, entry.count_his, entry.reset});
    }

    // Entering

    /// Why the role may not enter, or empty.
    std::string refusal(Session& player, const config::DungeonRow& row) {
        Dungeons& state = stateOf(player);
        const auto run = _runs.find(&player);
        const bool chained = run != _runs.end() && run->second.phase == Phase::Ended;
        if (run != _runs.end() && !chained) return "已在副本中";
        // The team dungeon is entered with the team; the couple dungeon's feature rules who enters it.
        if (row.type == config::kCoupleDungeon && !_kindRules.contains(row.type)) return "情缘副本需与伴侣一同进入";
        if (row.type == config::kTeamDungeon) return "请从对应的界面进入";
        // From a run's result one goes on to the next floor or stage; otherwise one leaves first.
        if (isDungeonMap(world().landOf(player).id()) && !chained) return "请先离开当前副本";
        if (roles().get(player, "role_lev") < levelNeeded(row.conds)) return "等级不足";
        if (roles().get(player, "vip_lev") < conditionValue(row.conds, "vip")) return "VIP等级不足";
        if (const auto ruled = _kindRules.find(row.type); ruled != _kindRules.end()) return ruled->second(player, row);
        if (row.type == config::kRebirthDungeon) return "请从对应的界面进入";
        if (row.type == config::kTowerDungeon) {
            const auto& floors = config::DungeonTowerData.DATA1;
            if (state.tower.cell >= std::ssize(floors)) return "已通关全部塔层";
            if (roles().get(player, "role_lev") < floors[static_cast<size_t>(state.tower.cell)].need_lev)
                return "等级不足";
            return {};
        }
        if (row.type == config::kBeautyTowerDungeon && state.meiren[row.id].cell >= kMeiRenFloors) return "本章已通关";
        // The story opens stage by stage: each needs the one before it cleared.
        if (const int before = row.type == config::kStoryDungeon ? storyStageBefore(row.id) : 0;
            before != 0 && state.counters[before].count_his == 0)
            return "请先通关上一关";
        if (entriesLeft(state, row) == 0) return "今日挑战次数已用完";
        return {};
    }

    void onEnter(Session& player, const proto::P13501& request) {
        const config::DungeonRow* row = dungeonRow(static_cast<int>(request.id));
        const std::string why = row ? refusal(player, *row) : "副本不存在";
        if (!why.empty()) {
            player.notify(why);
            return player.send(proto::U13518{.id = request.id, .res = 0});
        }
        Dungeons& state = stateOf(player);
        rememberWayBack(player);

        Run run{.row = row, .phaseEnds = server().now() + kStartSeconds};
        if (row->type == config::kTowerDungeon) run.floor = state.tower.cell + 1;
        if (row->type == config::kBeautyTowerDungeon) run.floor = state.meiren[row->id].cell + 1;
        run.total = row->id == kExpDungeon ? kExpTotal : kPack;
        player.send(proto::U13518{.id = request.id, .res = 1});
        world().changeScene(player, row->maps, entranceOf(*row));
        player.send(proto::U13503{.id = request.id, .type = proto::U13503::kBeforeFight, .end_ts = run.phaseEnds});
        _runs[&player] = run;
    }

    void spawn(Run& run, int count) { run.born += bringMonsters(*run.row, count); }

    void startFight(Session& player, Run& run) {
        run.phase = Phase::Fighting;
        run.phaseEnds = server().now() + static_cast<uint32_t>(run.row->total_time);
        // The monsters come once the fight starts, so that none falls before it counts.
        spawn(run, std::min(run.total, kPack));
        player.send(proto::U13504{.id = proto::fit(run.row->id), .end_ts = run.phaseEnds});
        sendFight(player, run);
    }

    void sendFight(Session& player, const Run& run) {
        if (run.row->id == kExpDungeon) {
            return player.send(proto::U13505{.total = proto::fit(run.total),
                                             .born = proto::fit(run.born),
                                             .kill = proto::fit(run.kills),
                                             .exp = run.exp});
        }
        player.send(proto::U13510{.id = proto::fit(run.row->id),
                                  .cell = proto::fit(run.floor),
                                  .mon = {{.base_id = proto::fit(run.row->mon_show.id),
                                           .num = proto::fit(run.total),
                                           .kill = proto::fit(run.kills)}}});
    }

    void onKill(Session& player, const config::MonsterRow& monster) {
        const auto found = _runs.find(&player);
        if (found == _runs.end()) return;
        Run& run = found->second;
        if (run.phase != Phase::Fighting || monster.id != run.row->mon_show.id) return;
        ++run.kills;
        if (run.row->id == kExpDungeon) {
            run.exp += kExpPerKill;
            roles().gainExp(player, kExpPerKill);
            const bool waveCleared = run.kills == run.born && run.born < run.total;
            if (waveCleared) spawn(run, std::min(kPack, run.total - run.born));
        }
        sendFight(player, run);
        if (run.kills >= run.total) finish(player, run, true);
    }

    // The end

    void finish(Session& player, Run& run, bool won) {
        run.phase = Phase::Ended;
        const config::DungeonRow& row = *run.row;
        Dungeons& state = stateOf(player);
        if (row.id == kExpDungeon) {
            // The experience dungeon pays whatever was killed.
            won = run.kills > 0;
            player.send(
                proto::U13506{.grade = proto::fit(gradeOf(run.kills)), .kill = proto::fit(run.kills), .exp = run.exp});
            state.bestExp = std::max(state.bestExp, run.exp);
        }
        config::Gains won_items;
        if (won) {
            Counter& counter = state.counters[row.id];
            won_items = rewardsOf(state, run, counter);
            // A climb's floors take no entry; the beauty tower's chapter takes one once climbed to its top.
            const bool climbing = row.type == config::kTowerDungeon || row.type == config::kBeautyTowerDungeon;
            if (!climbing || (row.type == config::kBeautyTowerDungeon && run.floor >= kMeiRenFloors))
                ++counter.count_day;
            ++counter.count_his;
            bag().give(player, won_items);
            for (const DungeonCleared& cleared : _cleared) cleared(player, row);
        }
        if (row.id != kExpDungeon) {
            std::vector<proto::ItemEntry> list;
            for (const auto& gain : won_items) {
                list.push_back(
                    {.base_id = proto::fit(gain.base_id), .bind = proto::fit(gain.bind), .quantity = gain.num});
            }
            // The couple dungeon has a result of its own, which tells how the question went.
            if (row.type == config::kCoupleDungeon) {
                player.send(proto::U13530{.id = proto::fit(row.id),
                                          .res = proto::fit(won ? 1 : 0),
                                          .ques_res = proto::fit(run.questionResult),
                                          .list = std::move(list)});
            } else {
                player.send(
                    proto::U13511{.id = proto::fit(row.id), .res = proto::fit(won ? 1 : 0), .list = std::move(list)});
            }
        }
        if (won) sendEntry(player, row);
        if (row.type == config::kTowerDungeon) sendTower(player);
        if (row.type == config::kBeautyTowerDungeon) sendMeiRen(player);
        const auto* seconds = config::DungeonData.sec.find(fmt::format("{}_3", row.id));
        run.phaseEnds = server().now() + static_cast<uint32_t>(seconds ? seconds->sec : 10);
        player.send(proto::U13503{.id = proto::fit(row.id), .type = proto::U13503::kEnd, .end_ts = run.phaseEnds});
    }

    config::Gains rewardsOf(Dungeons& state, const Run& run, const Counter& counter) {
        const config::DungeonRow& row = *run.row;
        if (row.type == config::kTowerDungeon) {
            const auto& floor = config::DungeonTowerData.DATA1[static_cast<size_t>(run.floor - 1)];
            const bool first = run.floor > state.tower.cell_his;
            state.tower.cell = run.floor;
            state.tower.cell_his = std::max(state.tower.cell_his, run.floor);
            return first ? floor.first : floor.pass;
        }
        if (row.type == config::kBeautyTowerDungeon) {
            Climb& climb = state.meiren[row.id];
            climb.cell = run.floor;
            climb.cell_his = std::max(climb.cell_his, run.floor);
            const auto* floor = config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", row.id, run.floor));
            if (!floor) return {};
            config::Gains all = floor->pass;
            all.insert(all.end(), floor->extra.begin(), floor->extra.end());
            return all;
        }
        return counter.count_his == 0 && !row.first.empty() ? row.first : row.pass;
    }

    static int gradeOf(int kills) {
        for (const auto& band : config::DungeonExpData.score) {
            if (kills >= band.low && kills < band.high) return band.no;
        }
        return config::DungeonExpData.score.empty() ? 0 : config::DungeonExpData.score.back().no;
    }

    void onSettleNow(Session& player, const proto::P13533&) {
        const auto found = _runs.find(&player);
        if (found == _runs.end() || found->second.row->id != kExpDungeon || found->second.phase == Phase::Ended) return;
        finish(player, found->second, true);
    }

    // Leaving

    void onLeave(Session& player, const proto::P13502&) {
        const auto found = _runs.find(&player);
        if (found != _runs.end() || isDungeonMap(world().landOf(player).id())) return leave(player);
        // The share boss's result screen leaves its scene the way a dungeon's result leaves the dungeon.
        const config::SceneRow* scene = config::MapData.scene.find(world().landOf(player).id());
        if (scene && scene->type == config::SceneType::SHARE_BOSS) server().feature<BossFights>().leave(player);
    }

    void leave(Session& player) {
        _runs.erase(&player);
        sendOut(player);
    }

    static bool isDungeonMap(int mapId) {
        const config::SceneRow* scene = config::MapData.scene.find(mapId);
        return scene && scene->type == config::SceneType::DUNGEON;
    }

    void onHangPos(Session& player, const proto::P13512&) {
        const auto found = _runs.find(&player);
        Vec2 point = world().positionOf(player);
        if (found != _runs.end()) {
            const config::DungeonRow& row = *found->second.row;
            point = entranceOf(row) + kLair;
        }
        player.send(proto::U13513{.x = toStep(point).x, .y = toStep(point).y});
    }

    // Purchases, resets and sweeps

    void onReset(Session& player, const proto::P13514& request) {
        const config::DungeonRow* row = dungeonRow(static_cast<int>(request.id));
        if (!row) return player.notify("副本不存在");
        Dungeons& state = stateOf(player);
        Counter& counter = state.counters[row->id];
        const auto* prices = config::DungeonData.resetLoss.find(row->id);
        const auto* limit = config::DungeonData.resetTime.find(row->id);
        const int vip = static_cast<int>(roles().get(player, "vip_lev"));
        if (const auto ruled = _purchaseRules.find(row->type); ruled != _purchaseRules.end()) {
            if (const std::string why = ruled->second(player, *row); !why.empty()) return player.notify(why);
        }
        if (!prices || !limit || counter.reset >= limit->count || counter.reset >= std::ssize(*prices))
            return player.notify("今日购买次数已用完");
        if (row->type == config::kAdvanceDungeon && counter.count_day == 0) return player.notify("今日尚未挑战");
        if (const auto* most = config::DungeonData.buyCount.find(vip); most && row->type != config::kAdvanceDungeon) {
            const int allowed = row->id == kExpDungeon ? most->jingyan_count : most->beauty_count;
            if (counter.reset >= allowed) return player.notify("提升VIP等级可购买更多次数");
        }
        const config::DungeonResetPrice& price = (*prices)[static_cast<size_t>(counter.reset)];
        if (!price.conds.empty() && vip < price.conds.front().target_value) return player.notify("VIP等级不足");
        if (!bag().pay(player, price.loss)) return player.notify("元宝不足");
        ++counter.reset;
        if (row->type == config::kAdvanceDungeon) counter.count_day = 0;
        sendEntry(player, *row);
        for (const DungeonCleared& bought : _bought) bought(player, *row);
    }

    void onSweep(Session& player, const proto::P13515& request) {
        const config::DungeonRow* row = dungeonRow(static_cast<int>(request.id));
        if (!row) return player.notify("副本不存在");
        Dungeons& state = stateOf(player);
        config::Gains gains;
        if (row->type == config::kStoryDungeon) {
            // Every stage done before, with entries left.
            for (const auto& chapter : config::DungeonStoryData.DATA1) {
                for (const int id : chapter.dungeon_id) {
                    const config::DungeonRow* stage = dungeonRow(id);
                    Counter& counter = state.counters[id];
                    if (!stage || counter.count_his == 0 || entriesLeft(state, *stage) == 0) continue;
                    ++counter.count_day;
                    gains.insert(gains.end(), stage->pass.begin(), stage->pass.end());
                    sendEntry(player, *stage);
                }
            }
        } else if (row->type == config::kTowerDungeon) {
            for (int floor = state.tower.cell + 1; floor <= state.tower.cell_his; ++floor) {
                const auto& pass = config::DungeonTowerData.DATA1[static_cast<size_t>(floor - 1)].pass;
                gains.insert(gains.end(), pass.begin(), pass.end());
            }
            if (!gains.empty()) {
                state.tower.cell = state.tower.cell_his;
                sendTower(player);
            }
        } else if (row->type == config::kBeautyTowerDungeon) {
            gains = sweepMeiRen(player);
        } else if (row->type == config::kVipDungeon) {
            Counter& counter = state.counters[row->id];
            if (roles().get(player, "vip_lev") < conditionValue(row->conds, "vip")) return player.notify("VIP等级不足");
            if (roles().get(player, "role_lev") < levelNeeded(row->conds)) return player.notify("等级不足");
            if (counter.count_his > 0 && entriesLeft(state, *row) > 0) {
                ++counter.count_day;
                gains = row->pass;
                sendEntry(player, *row);
            }
        }
        if (gains.empty()) return player.notify("没有可扫荡的关卡");
        bag().give(player, gains);
        player.notify("扫荡完成");
    }

    /// Climbs at once every chapter of the role's step or below that was climbed to its top before and has its
    /// entry left, taking the entry: each floor's rewards, a boss floor's own in place of them.
    config::Gains sweepMeiRen(Session& player) {
        Dungeons& state = stateOf(player);
        const auto* chapters = config::DungeonData.dungeon.find(config::kBeautyTowerDungeon);
        if (!chapters) return {};
        config::Gains gains;
        for (const config::DungeonRow& chapter : *chapters) {
            Climb& climb = state.meiren[chapter.id];
            if (roles().get(player, "role_lev") < levelNeeded(chapter.conds) || climb.cell_his < kMeiRenFloors ||
                entriesLeft(state, chapter) == 0)
                continue;
            for (int floor = 1; floor <= kMeiRenFloors; ++floor) {
                const auto* row = config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", chapter.id, floor));
                if (!row) continue;
                const config::Gains& brought = floor % kMeiRenBossEvery == 0 ? row->extra : row->pass;
                gains.insert(gains.end(), brought.begin(), brought.end());
            }
            climb.cell = kMeiRenFloors;
            ++state.counters[chapter.id].count_day;
            sendEntry(player, chapter);
        }
        if (!gains.empty()) sendMeiRen(player);
        return gains;
    }

    // Queries

    void sendTower(Session& player) {
        const Climb& tower = stateOf(player).tower;
        player.send(proto::U13517{.cell = proto::fit(tower.cell), .cell_his = proto::fit(tower.cell_his)});
    }

    void sendMeiRen(Session& player) {
        Dungeons& state = stateOf(player);
        proto::U13522 chapters;
        for (const auto* rows = config::DungeonData.dungeon.find(config::kBeautyTowerDungeon); rows != nullptr;) {
            for (const auto& row : *rows) {
                const Climb& climb = state.meiren[row.id];
                chapters.list.push_back(
                    {.id = proto::fit(row.id), .cell = proto::fit(climb.cell), .cell_his = proto::fit(climb.cell_his)});
            }
            break;
        }
        player.send(chapters);
    }

    void onTower(Session& player, const proto::P13516&) { sendTower(player); }
    void onMeiRen(Session& player, const proto::P13521&) { sendMeiRen(player); }

    void onExpRecord(Session& player, const proto::P13507&) {
        const Counter& counter = stateOf(player).counters[kExpDungeon];
        player.send(proto::U13508{.exp = stateOf(player).bestExp, .buy = proto::fit(counter.reset)});
    }

    void onCoolDown(Session& player, const proto::P13531& request) {
        // Nothing cools down here: a dungeon may be challenged again at once.
        player.send(proto::U13532{.id = request.id, .time = server().now()});
    }

    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }

    std::map<Session*, Run> _runs;
    std::map<int, DungeonRefusal> _kindRules;
    std::map<int, DungeonRefusal> _purchaseRules;
    std::vector<DungeonCleared> _cleared;
    std::vector<DungeonCleared> _bought;

public:
    void ruleKind(int type, DungeonRefusal refusal) { _kindRules[type] = std::move(refusal); }
    void rulePurchase(int type, DungeonRefusal refusal) { _purchaseRules[type] = std::move(refusal); }
    void hearClears(DungeonCleared cleared) { _cleared.push_back(std::move(cleared)); }
    void hearPurchases(DungeonCleared bought) { _bought.push_back(std::move(bought)); }

    int purchases(Role& role, int dungeonId) const {
        const Dungeons& state = role.state<Dungeons>();
        if (state.day != server().today()) return 0;
        const auto counter = state.counters.find(dungeonId);
        return counter == state.counters.end() ? 0 : counter->second.reset;
    }

    void addPurchase(Role& role, int dungeonId) {
        const config::DungeonRow* row = dungeonRow(dungeonId);
        if (!row) return;
        if (Session* online = server().findPlayer(role.id)) {
            ++stateOf(*online).counters[dungeonId].gifted;
            return sendEntry(*online, *row);
        }
        Dungeons& state = role.state<Dungeons>();
        if (state.day != server().today()) {
            state.day = server().today();
            for (auto& [id, counter] : state.counters) counter.count_day = counter.reset = counter.gifted = 0;
        }
        ++state.counters[dungeonId].gifted;
    }

    void setQuestionResult(Session& player, int result) {
        if (const auto run = _runs.find(&player); run != _runs.end()) run->second.questionResult = result;
    }

    bool isRunning(Session& player, int dungeonId) const {
        const auto run = _runs.find(&player);
        return run != _runs.end() && run->second.row->id == dungeonId && run->second.phase == Phase::Fighting;
    }
};

const GameFeature::Registration<DungeonFeature> kRegistration;

}  // namespace

int towerBestFloor(Role& role) {
    return role.state<Dungeons>().tower.cell_his;
}

void ruleDungeonKind(const GameServer& server, int type, DungeonRefusal refusal) {
    server.feature<DungeonFeature>().ruleKind(type, std::move(refusal));
}

void onDungeonCleared(const GameServer& server, DungeonCleared cleared) {
    server.feature<DungeonFeature>().hearClears(std::move(cleared));
}

void ruleDungeonPurchase(const GameServer& server, int type, DungeonRefusal refusal) {
    server.feature<DungeonFeature>().rulePurchase(type, std::move(refusal));
}

void onDungeonBought(const GameServer& server, DungeonCleared bought) {
    server.feature<DungeonFeature>().hearPurchases(std::move(bought));
}

int dungeonPurchasesToday(const GameServer& server, Role& role, int dungeonId) {
    return server.feature<DungeonFeature>().purchases(role, dungeonId);
}

void addDungeonPurchase(const GameServer& server, Role& role, int dungeonId) {
    server.feature<DungeonFeature>().addPurchase(role, dungeonId);
}

bool isRunningDungeon(const GameServer& server, Session& player, int dungeonId) {
    return server.feature<DungeonFeature>().isRunning(player, dungeonId);
}

void setDungeonQuestionResult(const GameServer& server, Session& player, int result) {
    server.feature<DungeonFeature>().setQuestionResult(player, result);
}

const config::DungeonRow* findDungeonRow(int id) {
    return dungeonRow(id);
}

engine::Vec2 dungeonEntrance(const config::DungeonRow& row) {
    return entranceOf(row);
}

int bringDungeonMonsters(const GameServer& server, const config::DungeonRow& row, int count) {
    return server.feature<DungeonFeature>().bringMonsters(row, count);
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
