// The team dungeon's runs. The captain starts one for the whole team; every member is then moved into the dungeon of
// the captain's step, where the team's kills count together, and the grade that the team holds falls with the time the
// run takes, from SSS to C and then to a failed run. A clear pays each member the dungeon's rewards and raises the
// day's best grade, by which the day's grade rewards are claimed one grade at a time. The made-up team-mates come along
// as players of their own and fight the dungeon's monsters beside the team.
#include <algorithm>
#include <list>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMultiData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/RoleLevData.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_210.h"
#include "data/wire/Codec.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/multiFuben/MultiTeams.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/fight/SkillFeature.h"
#include "devserver/world/Conditions.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

using engine::Vec2;

constexpr int kStartSeconds = 3;
constexpr int kGraceSeconds = 3;    ///< After the result's time, before the team is sent out.
constexpr int kResultSeconds = 15;  ///< Without a row of its own.
constexpr int kWave = 6;
constexpr int kWaves = 2;
constexpr int kLowestGrade = 1;
constexpr int kTopGrade = 6;
constexpr int kFirstRewardGrade = 4;
/// Past this many entries a day the grade rewards are the smaller ones.
constexpr int kFullRewardEntries = 5;
constexpr int kLastStepKey = 11;
constexpr int kStepsPerKey = 100;
/// How a made-up team-mate fights: it closes in on the nearest monster and strikes every so often.
constexpr float kStrikingReach = 160;
constexpr double kStrikeSeconds = 1.2;
constexpr double kReviveSeconds = 3;
constexpr size_t kLongestStride = 8;
/// The team comes in side by side.
constexpr Vec2 kTeamPlaces[] = {{0, 0}, {-60, 40}, {-60, -40}};

/// A role's grade record of the day.
struct Grades {
    static constexpr std::string_view kKey = "multiDungeon";

    int64_t day = 0;
    int grade_max = 0;   ///< The best grade reached today.
    int grade_gain = 0;  ///< The grade up to which today's grade rewards have been claimed.
    bool isStocked = false;
    FIELDS(day, grade_max, grade_gain, isStocked)
};

enum class Phase { Starting, Fighting, Ended };

/// A made-up team-mate in the dungeon, played here.
struct Mate {
    std::unique_ptr<Role> role;
    std::shared_ptr<Session> session;
    uint32_t skill = 0;
    double strikesIn = kStrikeSeconds;
    double deadFor = 0;
};

struct TeamRun {
    uint32_t teamId = 0;
    const config::DungeonRow* row = nullptr;
    Phase phase = Phase::Starting;
    uint32_t phaseEnds = 0;
    uint32_t fightStarted = 0;
    int total = kWave * kWaves;
    int born = 0;
    int kills = 0;
    int grade = kTopGrade;       ///< Held now.
    std::vector<Int64> players;  ///< The members who play it from a client.
    std::list<Mate> mates;
    std::vector<Int64> brought;  ///< The monsters that it brought, dead or alive.
};

/// The team dungeon of a role's step, as the client chooses it: the first step's below it, the last past the tenth.
const config::DungeonMultiTables::Step* stepRowOf(int64_t level) {
    const int step = std::max(config::RoleLevData.stepOf(level), 1);
    return config::DungeonMultiData.DATA1.find(std::min(step + 1, kLastStepKey) * kStepsPerKey);
}

/// The grade that a clear after `elapsed` seconds earns; 0 past the lowest grade's time.
int gradeAfter(int64_t elapsed) {
    for (int grade = kTopGrade; grade >= kLowestGrade; --grade) {
        const auto* row = config::DungeonMultiData.DATA2.find(grade);
        if (row && elapsed <= row->minute) return grade;
    }
    return 0;
}

/// Where the grade held after `elapsed` seconds ends.
int64_t gradeEnds(int grade) {
    const auto* row = config::DungeonMultiData.DATA2.find(grade);
    return row ? row->minute : 0;
}

class MultiDungeonFeature final : public GameFeature {
    void init() override {
        handle(&MultiDungeonFeature::onStart);
        handle(&MultiDungeonFeature::onClaim);
        server().feature<FightFeature>().killed.connect(
            [this](Session& player, const config::MonsterRow& monster) { onKill(player, monster); });
    }

    void onEnterPlay(Session& player) override {
        if (isMate(player)) return;
        Grades& grades = gradesOf(player);
        // A veteran has run the team dungeon today already, well enough for two grade rewards.
        if (server().options().veteran && !std::exchange(grades.isStocked, true)) grades.grade_max = 5;
        sendGrades(player);
    }

    void tick(double seconds) override {
        const uint32_t now = server().now();
        for (auto it = _runs.begin(); it != _runs.end();) {
            TeamRun& run = it->second;
            for (Mate& mate : run.mates) mate.session->takeOutput();
            dropLeavers(run);
            if (run.players.empty()) {
                endMates(run);
                it = _runs.erase(it);
                continue;
            }
            if (run.phase == Phase::Starting && now >= run.phaseEnds) startFight(run);
            if (run.phase == Phase::Fighting) {
                for (Mate& mate : run.mates) fight(run, mate, seconds);
                const int grade = gradeAfter(int64_t{now} - run.fightStarted);
                if (grade == 0) {
                    finish(run, false);
                } else if (grade != run.grade) {
                    run.grade = grade;
                    sendGrade(run);
                }
            }
            if (run.phase == Phase::Ended && now >= run.phaseEnds + kGraceSeconds) {
                for (Session* player : playersOf(run)) sendOutOfDungeon(server(), *player);
                endMates(run);
                it = _runs.erase(it);
                continue;
            }
            ++it;
        }
    }

    // Starting

    /// Why the team may not start, or empty.
    std::string refusal(Session& captain, const std::optional<MultiTeamInfo>& team, const config::DungeonRow* row) {
        if (!team) return "你不在队伍中";
        if (team->captain != captain.role().id) return "只有队长可以开始副本";
        if (_runs.contains(team->id)) return "队伍已在副本中";
        if (!row) return "副本不存在";
        // The dungeon's map holds one run at a time, so that no team fights another's monsters.
        if (std::ranges::any_of(_runs, [&](const auto& other) { return other.second.row->maps == row->maps; }))
            return "副本正忙，请稍后再试";
        const auto* step = stepRowOf(roles().get(captain, "role_lev"));
        const int64_t needed = levelNeeded(row->conds);
        for (const Int64 rid : team->members) {
            // The made-up team-mates stand in at any step: their own levels are only for the lists.
            if (isMultiTeamBot(server(), rid)) continue;
            Session* member = server().findPlayer(rid);
            if (!member) return "有队员不在线";
            if (isDungeonMap(world().landOf(*member).id())) return "有队员正在副本中";
            if (roles().get(*member, "role_lev") < needed) return fmt::format("{}等级不足", member->role().name);
            if (step && entriesUsedToday(server(), *member, row->id) >= step->count_day)
                return fmt::format("{}今日次数已用完", member->role().name);
        }
        return {};
    }

    void onStart(Session& player, const proto::P21009&) {
        const std::optional<MultiTeamInfo> team = multiTeamOf(server(), player.role().id);
        const config::DungeonRow* row = team ? findDungeonRow(dungeonOf(player, *team)) : nullptr;
        if (const std::string why = refusal(player, team, row); !why.empty()) return player.notify(why);

        TeamRun& run = _runs[team->id];
        run = TeamRun{.teamId = team->id, .row = row, .phaseEnds = server().now() + kStartSeconds};
        const Vec2 entrance = dungeonEntrance(*row);
        size_t place = 0;
        for (const Int64 rid : team->members) {
            const Vec2 at = entrance + kTeamPlaces[place++ % std::size(kTeamPlaces)];
            if (isMultiTeamBot(server(), rid)) {
                bringMate(run, player, rid, at);
                continue;
            }
            Session& member = *server().findPlayer(rid);
            run.players.push_back(rid);
            rememberWayBack(server(), member);
            countEntry(server(), member, row->id);
            member.send(proto::U13518{.id = proto::fit(row->id), .res = 1});
            world().changeScene(member, row->maps, at);
            member.send(
                proto::U13503{.id = proto::fit(row->id), .type = proto::U13503::kBeforeFight, .end_ts = run.phaseEnds});
        }
    }

    /// The dungeon of the captain's step when the team was made, or else now.
    int dungeonOf(Session& captain, const MultiTeamInfo& team) const {
        if (team.dunId != 0) return static_cast<int>(team.dunId);
        const auto* step = stepRowOf(roles().get(captain, "role_lev"));
        return step ? step->dun_id : 0;
    }

    void bringMate(TeamRun& run, Session& captain, Int64 rid, Vec2 at) {
        const std::vector<MadeUpPlayer> known = madeUpPlayers(server(), captain.role().srvId);
        const MadeUpPlayer* made = findMadeUpPlayer(known, rid);
        if (!made) return;
        Mate& mate = run.mates.emplace_back();
        mate.role = std::make_unique<Role>(RoleProfile{.id = rid,
                                                       .srvId = captain.role().srvId,
                                                       .name = made->name,
                                                       .career = static_cast<uint8_t>(1 + made->sex),
                                                       .sex = made->sex,
                                                       .level = made->lev});
        mate.session = server().open();
        server().enterPlay(*mate.session, *mate.role);
        // Into the world first, as a client comes in, where it learns its skills, and then along into the dungeon.
        say(mate, proto::P13002{});
        mate.skill = strikeOf(*mate.session);
        world().changeScene(*mate.session, run.row->maps, at);
        say(mate, proto::P13002{});
    }

    /// A skill that the team-mate knows and that strikes a monster; 0 for none.
    uint32_t strikeOf(Session& mate) const {
        for (const auto& [id, skill] : config::SkillData.skill) {
            if (skill.atk_num > 0 && skill.father == 0 && skills().levelOf(mate, id) > 0)
                return static_cast<uint32_t>(id);
        }
        return 0;
    }

    void startFight(TeamRun& run) {
        run.phase = Phase::Fighting;
        run.fightStarted = server().now();
        run.grade = kTopGrade;
        spawn(run);
        for (Session* player : playersOf(run)) {
            player->send(proto::U13504{.id = proto::fit(run.row->id),
                                       .end_ts = proto::fit(run.fightStarted + gradeEnds(kLowestGrade))});
        }
        sendFight(run);
        sendGrade(run);
    }

    /// Brings the next wave of the dungeon's monsters.
    void spawn(TeamRun& run) {
        run.born += bringDungeonMonsters(server(), *run.row, std::min(kWave, run.total - run.born), run.brought);
    }

    // The fight

    void sendFight(const TeamRun& run) {
        const proto::U13510 record{.id = proto::fit(run.row->id),
                                   .cell = 1,
                                   .mon = {{.base_id = proto::fit(run.row->mon_show.id),
                                            .num = proto::fit(run.total),
                                            .kill = proto::fit(run.kills)}}};
        for (Session* player : playersOf(run)) player->send(record);
    }

    void sendGrade(const TeamRun& run) {
        const proto::U13520 record{.end_ts = proto::fit(run.fightStarted + gradeEnds(run.grade)),
                                   .grade = proto::fit(run.grade - 1)};
        for (Session* player : playersOf(run)) player->send(record);
    }

    TeamRun* runOf(const Session& player) {
        const Int64 rid = player.role().id;
        for (auto& [id, run] : _runs) {
            if (std::ranges::count(run.players, rid) > 0) return &run;
            if (std::ranges::any_of(run.mates, [&](const Mate& mate) { return mate.role->id == rid; })) return &run;
        }
        return nullptr;
    }

    void onKill(Session& player, const config::MonsterRow& monster) {
        TeamRun* run = runOf(player);
        if (!run || run->phase != Phase::Fighting || monster.id != run->row->mon_show.id) return;
        ++run->kills;
        if (run->kills == run->born && run->born < run->total) spawn(*run);
        sendFight(*run);
        if (run->kills >= run->total) finish(*run, true);
    }

    /// The team-mate closes in on the nearest monster of the run and strikes it; once dead, it gets up again.
    void fight(const TeamRun& run, Mate& mate, double seconds) {
        if (roles().get(*mate.session, "hp") == 0) {
            if ((mate.deadFor += seconds) >= kReviveSeconds) {
                mate.deadFor = 0;
                say(mate, proto::P12021{.type = proto::P12021::Type::Free});
            }
            return;
        }
        if ((mate.strikesIn -= seconds) > 0 || mate.skill == 0) return;
        mate.strikesIn = kStrikeSeconds;
        Land& land = world().landOf(*mate.session);
        const Vec2 from = world().positionOf(*mate.session);
        const Creature* nearest = nullptr;
        for (const Creature& creature : land.creatures()) {
            if (creature.row == nullptr || creature.row->id != run.row->mon_show.id || !creature.isPresent() ||
                creature.hp == 0)
                continue;
            if (!nearest || creature.position.distance(from) < nearest->position.distance(from)) nearest = &creature;
        }
        if (!nearest) return;
        if (nearest->position.distance(from) > kStrikingReach) {
            const auto steps = land.stepsTowards(from, nearest->position, kLongestStride);
            if (!steps.empty()) {
                say(mate, proto::P13010{kMoveOnFoot, steps});
                say(mate, proto::P13011{steps.back().x, steps.back().y});
            }
        }
        say(mate, proto::P14000{.skill_id = mate.skill,
                                .x = static_cast<uint32_t>(nearest->position.x),
                                .y = static_cast<uint32_t>(nearest->position.y),
                                .targets = {{.id = nearest->id}}});
    }

    // The end

    void finish(TeamRun& run, bool won) {
        run.phase = Phase::Ended;
        const config::DungeonRow& row = *run.row;
        std::vector<proto::ItemEntry> list;
        for (const auto& gain : row.pass) {
            list.push_back({.base_id = proto::fit(gain.base_id), .bind = proto::fit(gain.bind), .quantity = gain.num});
        }
        const auto* seconds = config::DungeonData.sec.find(fmt::format("{}_3", row.id));
        run.phaseEnds = server().now() + static_cast<uint32_t>(seconds ? seconds->sec : kResultSeconds);
        for (Session* player : playersOf(run)) {
            if (won) {
                bag().give(*player, row.pass);
                countClear(server(), *player, row.id);
                Grades& grades = gradesOf(*player);
                grades.grade_max = std::max(grades.grade_max, run.grade);
                player->send(proto::U13519{.grade = proto::fit(run.grade), .list = list});
                sendGrades(*player);
            } else {
                player->send(proto::U13511{.id = proto::fit(row.id), .res = 0});
            }
            player->send(proto::U13503{.id = proto::fit(row.id), .type = proto::U13503::kEnd, .end_ts = run.phaseEnds});
        }
    }

    /// Members who have left the dungeon, or the game, play no more of the run.
    void dropLeavers(TeamRun& run) {
        std::erase_if(run.players, [&](Int64 rid) {
            Session* player = server().findPlayer(rid);
            return !player || world().landOf(*player).id() != run.row->maps;
        });
    }

    void endMates(TeamRun& run) {
        for (Mate& mate : run.mates) server().close(*mate.session);
        run.mates.clear();
    }

    std::vector<Session*> playersOf(const TeamRun& run) const {
        std::vector<Session*> players;
        for (const Int64 rid : run.players) {
            if (Session* player = server().findPlayer(rid)) players.push_back(player);
        }
        return players;
    }

    bool isMate(const Session& player) const {
        return std::ranges::any_of(_runs, [&](const auto& entry) {
            return std::ranges::any_of(entry.second.mates,
                                       [&](const Mate& mate) { return mate.session.get() == &player; });
        });
    }

    // The day's grade rewards

    Grades& gradesOf(Session& player) {
        Grades& grades = player.state<Grades>();
        if (const int64_t today = server().today(); grades.day != today) {
            grades.day = today;
            grades.grade_max = grades.grade_gain = 0;
        }
        return grades;
    }

    void sendGrades(Session& player) {
        const Grades& grades = gradesOf(player);
        player.send(
            proto::U21000{.grade_max = proto::fit(grades.grade_max), .grade_gain = proto::fit(grades.grade_gain)});
    }

    /// Claims the reward of the next grade up to the day's best, from S.
    void onClaim(Session& player, const proto::P21016&) {
        Grades& grades = gradesOf(player);
        const int next = std::max(grades.grade_gain + 1, kFirstRewardGrade);
        if (next > grades.grade_max || next > kTopGrade) return player.notify("暂无可领取的奖励");
        const auto* step = stepRowOf(roles().get(player, "role_lev"));
        const auto* reward = step ? config::DungeonMultiData.gradeReward(step->dun_id, next) : nullptr;
        if (!reward) return player.notify("暂无可领取的奖励");
        const bool small = entriesUsedToday(server(), player, step->dun_id) > kFullRewardEntries;
        const config::Gains& gains = small ? reward->count_gain : reward->gain;
        if (!BagFeature::hasRoom(player, gains)) return player.notify(BagFeature::kNoRoom);
        bag().give(player, gains);
        grades.grade_gain = next;
        sendGrades(player);
    }

    static bool isDungeonMap(int mapId) {
        const config::SceneRow* scene = config::MapData.scene.find(mapId);
        return scene && scene->type == config::SceneType::DUNGEON;
    }

    void say(Mate& mate, proto::MessageRef message) { server().receive(*mate.session, proto::encode(message)); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    BagFeature& bag() const { return server().feature<BagFeature>(); }
    SkillFeature& skills() const { return server().feature<SkillFeature>(); }

    std::map<uint32_t, TeamRun> _runs;  ///< By team.
};

const GameFeature::Registration<MultiDungeonFeature> kMultiDungeonFeatureRegistration;

/// The team enters together, from the team's screen.
const DungeonKindRegistration kTeamDungeon({.type = config::kTeamDungeon, .enteredElsewhere = "请从对应的界面进入"});

}  // namespace
}  // namespace devserver
