// The peach garden, while its activity of the schedule runs: P20800 takes a role of the function's level onto the
// garden's map, with an identity drawn for it once a run; there it gains experience every few seconds (more for a
// while after it has gathered one of the six cultivation platforms), follows three betting turns of ten minutes, in
// each of which the holders of two identities compare their power, and stakes once a turn on a side of a turn not yet
// over. At the run's end every player of the run gets the rewards of its guesses, those still in the garden with their
// record (U20807), and whoever stays is taken back a little later. Leaving (P13014) is the boss maps' way out.
#include <algorithm>
#include <map>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/PantaoData.h"
#include "data/proto/proto_208.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/fight/BossFights.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr int kTurns = 3;
constexpr uint32_t kTurnSeconds = 600;
/// A gathered platform lifts the grants for so long.
constexpr uint32_t kCultivationSeconds = 60;
/// After the run's end, whoever is still in the garden is taken back.
constexpr uint32_t kStayAfterEnd = 20;
constexpr int kSeatsOfFillers = 6;
/// The function's level, should its row be missing.
constexpr int kLevelWithoutUnlock = 101;
/// Seconds between two asks about an identity.
constexpr uint32_t kAskRest = 10;

const config::PantaoTables::Settings& pantaoFeatureSettings() {
    return config::PantaoData.other;
}

int gardenMap() {
    return pantaoFeatureSettings().map.value.map_id;
}

struct Holder {
    std::string name;
    uint32_t fc = 0;
    bool madeUp = false;  ///< A made-up player keeps the seat until a real one draws it.
};

/// What a role has of a run of the garden.
struct Visitor {
    static constexpr std::string_view kKey = "pantao";

    uint32_t run = 0;  ///< The run's start: a record of another run counts for nothing.
    int identity = 0;
    std::map<int, int> stakes;  ///< Identity by turn.
    int64_t exp = 0;
    uint32_t cultivatesUntil = 0;
    uint32_t lastGrant = 0;
    uint32_t lastAsk = 0;
    FIELDS(run, identity, stakes, exp, cultivatesUntil, lastGrant, lastAsk)
};

class PantaoFeature final : public GameFeature {
    void init() override {
        handle(&PantaoFeature::onEnter);
        handle(&PantaoFeature::onIdentity);
        handle(&PantaoFeature::onStakeState);
        handle(&PantaoFeature::onStake);
        handle(&PantaoFeature::onAsk);
        server().feature<WorldFeature>().enteredScene.connect([this](Session& player, bool) { onArrived(player); });
        server().feature<TravelFeature>().gathered.connect(
            [this](Session& player, const config::MonsterRow& row) { onGathered(player, row); });
    }

    // Requests --------------------------------------------------------------------------------------------------------

    void onEnter(Session& player, const proto::P20800&) {
        if (!running()) return player.notify("蟠桃盛会尚未开启");
        const config::Unlock* unlock = config::FunOpenData.DATA1.find("fun_open_pantao");
        if (roles().get(player, "role_lev") < (unlock ? unlock->value : kLevelWithoutUnlock)) {
            return player.notify("等级不足");
        }
        if (isInGarden(player)) return player.notify("你已在蟠桃园中");
        const config::PantaoMapPoint& landing = pantaoFeatureSettings().map.value;
        fights().enter(player, landing.map_id, {static_cast<float>(landing.x), static_cast<float>(landing.y)});
    }

    void onIdentity(Session& player, const proto::P20801&) {
        if (!running() || !isInGarden(player)) return;
        player.send(identityOf(player));
    }

    void onStakeState(Session& player, const proto::P20803&) {
        if (!running()) return;
        player.send(stakeState(player));
    }

    void onStake(Session& player, const proto::P20805& stake) {
        if (!running() || !isInGarden(player)) return player.notify("蟠桃盛会尚未开启");
        const config::PantaoIdentityRow* identity = config::PantaoData.findIdentity(stake.id);
        if (!identity || identity->turn < 1 || identity->turn > kTurns) return player.notify("没有这个身份");
        if (identity->turn < currentTurn()) return player.notify("本轮竞猜已结束");
        Visitor& visitor = visitorOf(player);
        const int turn = identity->turn;
        if (visitor.stakes.contains(turn)) return player.notify("每轮只能押注一次");
        visitor.stakes[turn] = stake.id;
        player.notify("押注成功");
        player.send(stakeState(player));
    }

    void onAsk(Session& player, const proto::P20810& ask) {
        const config::PantaoIdentityRow* identity = config::PantaoData.findIdentity(ask.id);
        if (!running() || !identity || !isInGarden(player)) return;
        Visitor& visitor = visitorOf(player);
        if (server().now() < visitor.lastAsk + kAskRest) return player.notify("询问过于频繁，请稍后再试");
        visitor.lastAsk = server().now();
        const Holder holder = holderOf(ask.id);
        player.notify(holder.name.empty() ? "该身份暂无人持有" : "该身份由" + holder.name + "持有");
    }

    // The garden ------------------------------------------------------------------------------------------------------

    void onArrived(Session& player) {
        if (!isInGarden(player) || !running()) return;
        standPlatforms();
        visitorOf(player).lastGrant = server().now();
        player.send(platformList());
        player.send(proto::U20808{.exp = uint53(visitorOf(player).exp)});
    }

    void onGathered(Session& player, const config::MonsterRow& row) {
        if (row.id != pantaoFeatureSettings().mon_id.value || !isInGarden(player) || !running()) return;
        visitorOf(player).cultivatesUntil = server().now() + kCultivationSeconds;
        player.notify("你登上了修炼台，修炼经验提升");
    }

    void tick(double) override {
        const proto::ActivityStatus* status = activity();
        const uint32_t now = server().now();
        if (status && !_run) beginRun(*status);
        if (!status && _run) endRun();
        if (_endedAt && now >= _endedAt + kStayAfterEnd) {
            _endedAt = 0;
            for (Session* player : fights().playersOn(gardenMap())) fights().leave(*player);
        }
        if (!_run) return;
        const int turn = currentTurn();
        if (turn != _lastTurn) {
            _lastTurn = turn;
            for (Session* player : fights().playersOn(gardenMap())) player->send(stakeState(*player));
        }
        for (Session* player : fights().playersOn(gardenMap())) grantExp(*player, now);
    }

    void grantExp(Session& player, uint32_t now) {
        Visitor& visitor = visitorOf(player);
        const auto gap = static_cast<uint32_t>(std::max(1, pantaoFeatureSettings().exp_gap.value));
        if (now < visitor.lastGrant + gap) return;
        visitor.lastGrant = now;
        int64_t grant = 200 + roles().get(player, "role_lev") * 10;
        if (now < visitor.cultivatesUntil) grant += grant * pantaoFeatureSettings().sit_add.value / 1000;
        visitor.exp += grant;
        roles().gainExp(player, grant);
        player.send(proto::U20808{.exp = uint53(visitor.exp)});
    }

    void beginRun(const proto::ActivityStatus& status) {
        const int lasts = pantaoFeatureSettings().last_time.value;
        _run = Run{.startsAt = static_cast<uint32_t>(std::max(0, status.end_ts - lasts)),
                   .endsAt = static_cast<uint32_t>(status.end_ts),
                   // The weekday on which the schedule holds the run, which names the identities.
                   .weekday = server().localDayOf(server().now()).weekday};
        _lastTurn = 0;
        _endedAt = 0;
        // The made-up players hold the six fighting identities until real players draw them.
        for (int id = 1; id <= kSeatsOfFillers; ++id) {
            const MadeUpPlayer filler = boardFiller(0, static_cast<uint32_t>(id));
            _run->holders[id] = {.name = filler.name, .fc = filler.fc, .madeUp = true};
        }
    }

    /// Every player of the run is paid for its guesses, in the garden or not; those still there see the record.
    void endRun() {
        for (Session* player : server().players()) {
            if (player->stage() != Stage::Playing || player->state<Visitor>().run != _run->startsAt) continue;
            const proto::U20807 record = rewardsOf(*player);
            if (isInGarden(*player)) player->send(record);
        }
        _run.reset();
        _endedAt = server().now();
    }

    proto::U20807 rewardsOf(Session& player) {
        config::Gains gains;
        for (const auto& [turn, staked] : visitorOf(player).stakes) {
            const config::Gains& paid = guessedRight(turn, staked) ? pantaoFeatureSettings().stake_success_list.value
                                                                   : pantaoFeatureSettings().stake_fail_list.value;
            gains.insert(gains.end(), paid.begin(), paid.end());
        }
        // What the bag cannot hold comes in a mail, so the record lists all of it.
        if (!gains.empty()) server().feature<BagFeature>().give(player, gains);
        proto::U20807 result;
        for (const config::ItemAmount& gain : gains) {
            result.list.push_back({.base_id = static_cast<uint32_t>(gain.base_id),
                                   .bind = static_cast<uint8_t>(gain.bind),
                                   .quantity = uint53(gain.num)});
        }
        return result;
    }

    bool guessedRight(int turn, int staked) {
        const std::vector<const config::PantaoIdentityRow*> pair = config::PantaoData.identitiesOf(turn);
        if (pair.size() < 2) return false;
        const uint32_t first = holderOf(pair[0]->id).fc;
        const uint32_t second = holderOf(pair[1]->id).fc;
        if (first == second) return true;
        return staked == (first > second ? pair[0]->id : pair[1]->id);
    }

    // What the garden holds ------------------------------------------------------------------------------------------

    void standPlatforms() {
        Land& land = server().feature<WorldFeature>().land(gardenMap());
        if (!_platforms.empty()) return;
        for (const config::PantaoPlatformPoint& point : pantaoFeatureSettings().mon.value) {
            const config::MonsterRow* row = config::MonData.monster.find(point.mon_id);
            if (!row) continue;
            _platforms.push_back(
                land.spawn(*row, {static_cast<float>(point.x), static_cast<float>(point.y)}, false).id);
        }
    }

    proto::U20809 platformList() {
        proto::U20809 list;
        Land& land = server().feature<WorldFeature>().land(gardenMap());
        for (const Int64& id : _platforms) {
            const Creature* platform = land.find(id);
            if (!platform) continue;
            list.list.push_back(
                {.id = id, .x = static_cast<uint32_t>(platform->home.x), .y = static_cast<uint32_t>(platform->home.y)});
        }
        return list;
    }

    proto::U20802 identityOf(Session& player) {
        Visitor& visitor = visitorOf(player);
        if (visitor.identity == 0) {
            visitor.identity = drawIdentity();
            const config::PantaoIdentityRow* row = config::PantaoData.findIdentity(visitor.identity);
            if (row && row->turn >= 1) {
                _run->holders[visitor.identity] = {.name = player.role().name, .fc = roles().shownPower(player.role())};
            }
        }
        return {
            .weekday = static_cast<uint8_t>(_run->weekday), .type = 1, .id = static_cast<uint8_t>(visitor.identity)};
    }

    /// An identity that fights in a turn has one real holder a run, whose power the turn compares, and a made-up
    /// player gives it up to the first who draws it; a bystander's identity has any number. Once every fighting
    /// identity is held by a real player, a newcomer stands by.
    int drawIdentity() const {
        std::vector<int> open;
        for (const config::PantaoIdentityRow& row : config::PantaoData.identity) {
            const auto holder = _run->holders.find(row.id);
            if (row.turn < 1 || holder == _run->holders.end() || holder->second.madeUp) open.push_back(row.id);
        }
        if (open.empty()) return GameServer::roll(1, static_cast<int>(config::PantaoData.identity.size()));
        return open[static_cast<size_t>(GameServer::roll(0, static_cast<int>(open.size()) - 1))];
    }

    proto::U20804 stakeState(Session& player) {
        const int turn = currentTurn();
        proto::U20804 state{.turn = static_cast<uint8_t>(turn)};
        if (turn <= kTurns) state.end_ts = _run->startsAt + static_cast<uint32_t>(turn) * kTurnSeconds;
        for (const auto& [staked, id] : visitorOf(player).stakes) {
            state.guess.push_back({.turn = static_cast<uint8_t>(staked), .id = static_cast<uint8_t>(id)});
        }
        for (int finished = 1; finished < turn && finished <= kTurns; ++finished) {
            const std::vector<const config::PantaoIdentityRow*> pair = config::PantaoData.identitiesOf(finished);
            if (pair.size() < 2) continue;
            const Holder first = holderOf(pair[0]->id);
            const Holder second = holderOf(pair[1]->id);
            state.list.push_back({.turn = static_cast<uint8_t>(finished),
                                  .name1 = first.name,
                                  .fc1 = first.fc,
                                  .name2 = second.name,
                                  .fc2 = second.fc});
        }
        return state;
    }

    /// 1 to 3 while the turns run, 4 once they are over.
    int currentTurn() const {
        if (!_run) return 0;
        const uint32_t now = server().now();
        if (now < _run->startsAt) return 1;
        return std::min(kTurns + 1, 1 + static_cast<int>((now - _run->startsAt) / kTurnSeconds));
    }

    Holder holderOf(int identity) const {
        if (!_run) return {};
        const auto holder = _run->holders.find(identity);
        return holder == _run->holders.end() ? Holder{} : holder->second;
    }

    Visitor& visitorOf(Session& player) {
        Visitor& visitor = player.state<Visitor>();
        const uint32_t run = _run ? _run->startsAt : 0;
        if (visitor.run != run) visitor = {.run = run};
        return visitor;
    }

    bool running() const { return _run.has_value() && activity() != nullptr; }
    const proto::ActivityStatus* activity() const {
        return server().feature<ActivityFeature>().runningOfType(config::ACTIVITY::ACT_TYPE_PANTAO);
    }
    bool isInGarden(const Session& player) const { return roles().get(player, "map_base_id") == gardenMap(); }
    BossFights& fights() const { return server().feature<BossFights>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    struct Run {
        uint32_t startsAt = 0;
        uint32_t endsAt = 0;
        int weekday = 1;
        std::map<int, Holder> holders;
    };
    std::optional<Run> _run;
    int _lastTurn = 0;
    uint32_t _endedAt = 0;
    std::vector<Int64> _platforms;
};

const GameFeature::Registration<PantaoFeature> kPantaoFeature;

}  // namespace
}  // namespace devserver
