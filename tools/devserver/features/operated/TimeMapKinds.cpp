// The events on a limited-time map: the beast valley 100000, whose map 1400 the players enter from its page, its
// countdown button or a chat link, and the snow boss 101400, which only shows its rewards. On the valley's map the
// beasts come in waves: the first some seconds after a player arrives, each next one a while after the last is
// cleared, and after the last wave the valley rests before it starts again. Every change of the map's state goes to
// the players there (U30813); a kill may bring one of the map's rewards. Leaving (P13014) is the boss maps' way out.
#include <algorithm>
#include <set>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/MonData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr uint32_t kValley = 100000;
constexpr uint32_t kSnowBoss = 101400;
constexpr int kValleyType = 1000;
constexpr int kValleyMap = 1400;
constexpr engine::Vec2 kArrival{700, 700};

/// Seconds from the start of a round to its first wave, from a cleared wave to the next, and from the last to the
/// next round.
constexpr uint32_t kFirstWaveIn = 10;
constexpr uint32_t kNextWaveIn = 15;
constexpr uint32_t kRestAfterRound = 60;
/// One kill in so many brings a reward.
constexpr int kRewardOneIn = 2;

constexpr int kWhiteBeast = 47001;
constexpr int kFox = 47002;
constexpr int kQiongqi = 47003;

struct Spawn {
    int monsterId = 0;
    engine::Vec2 at;
};

struct Wave {
    uint16_t number = 0;
    std::vector<Spawn> beasts;
};

/// The meadows along the valley's road.
constexpr engine::Vec2 kFirstMeadow{1500, 1080};
constexpr engine::Vec2 kSecondMeadow{2400, 1450};
constexpr engine::Vec2 kThirdMeadow{3250, 1900};

std::vector<Spawn> ringOf(int monsterId, engine::Vec2 centre, int count) {
    static constexpr engine::Vec2 kRing[] = {{-160, 0}, {160, 0}, {0, 120}, {0, -120}, {-110, 90}, {110, -90}};
    std::vector<Spawn> spawns;
    for (int i = 0; i < count; ++i) spawns.push_back({monsterId, centre + kRing[i % std::ssize(kRing)]});
    return spawns;
}

const std::vector<Wave>& waves() {
    static const std::vector<Wave> all = [] {
        std::vector<Wave> list{{1, ringOf(kWhiteBeast, kFirstMeadow, 4)},
                               {2, ringOf(kFox, kSecondMeadow, 4)},
                               {3, ringOf(kWhiteBeast, kThirdMeadow, 3)},
                               {4, {{kQiongqi, kSecondMeadow}}}};
        for (const Spawn& escort : ringOf(kFox, kThirdMeadow, 2)) list[2].beasts.push_back(escort);
        for (const Spawn& escort : ringOf(kFox, kSecondMeadow, 2)) list[3].beasts.push_back(escort);
        return list;
    }();
    return all;
}

const std::vector<proto::ActItem>& valleyRewards() {
    static const std::vector<proto::ActItem> rewards{
        {.base_id = 4110101, .quantity = 1}, {.base_id = 3010003, .quantity = 2}, {.base_id = 4000011, .quantity = 1},
        {.base_id = 4000008, .quantity = 1}, {.base_id = 4000101, .quantity = 1}, {.base_id = 3010001, .quantity = 3}};
    return rewards;
}

proto::U30852 valleyConfig(uint32_t actId) {
    proto::U30852 config{.act_id = actId,
                         .show_gain = valleyRewards(),
                         .monster_gain = {valleyRewards().begin(), valleyRewards().begin() + 4}};
    for (const Wave& wave : waves()) {
        proto::U30852::Wave places{.wave = wave.number};
        for (const Spawn& beast : wave.beasts) {
            places.pos.push_back({.x = static_cast<uint16_t>(beast.at.x), .y = static_cast<uint16_t>(beast.at.y)});
        }
        config.pos_lis.push_back(places);
    }
    return config;
}

const OperatedKindRegistration kValleyKind({
    .type = kValleyType,
    .events = {{.act_id = kValley, .group = 1, .name = "神兽山谷", .res_id = "1003", .lang = 3601}},
    .describe = [](GameServer&, Session& player, uint32_t actId) { player.send(valleyConfig(actId)); },
});

const OperatedKindRegistration kSnowBossKind({
    .type = 1014,
    .events = {{.act_id = kSnowBoss, .group = 1, .name = "雪域魔王", .res_id = "1008", .lang = 3601}},
    .describe =
        [](GameServer&, Session& player, uint32_t actId) {
            player.send(proto::U30857{.act_id = actId,
                                      .show_gain = {{.base_id = 4000101, .quantity = 2},
                                                    {.base_id = 4020201, .quantity = 1},
                                                    {.base_id = 3010003, .quantity = 5}}});
        },
});

class LimitTimeMapFeature final : public GameFeature {
    void init() override {
        handle(&LimitTimeMapFeature::onState);
        handle(&LimitTimeMapFeature::onEnter);
        server().feature<FightFeature>().slain.connect(
            [this](Session& killer, Creature& creature) { onSlain(killer, creature); });
    }

    void onState(Session& player, const proto::P30812&) {
        if (isOnMap(player)) player.send(_state);
    }

    void onEnter(Session& player, const proto::P30815& ask) {
        if (typeOfEvent(ask.act_id) != kValleyType || !OperatedKinds::findEvent(ask.act_id)) {
            return player.notify("没有这个活动地图");
        }
        if (!server().feature<OpenActivityFeature>().isRunning(ask.act_id)) return player.notify("活动已结束");
        if (server().feature<RoleFeature>().get(player, "role_lev") < levelNeeded()) return player.notify("等级不足");
        if (isOnMap(player)) return player.notify("已在活动地图中");
        if (_state.type == 0) {
            _state = {.act_id = ask.act_id,
                      .type = proto::U30813::kWaiting,
                      .time = server().now() + kFirstWaveIn,
                      .wave = waves().front().number};
        }
        fights().enter(player, kValleyMap, kArrival);
    }

    void tick(double) override {
        if (_state.type == 0 || fights().playersOn(kValleyMap).empty()) return;
        const uint32_t now = server().now();
        if (_state.type == proto::U30813::kWaiting && now >= _state.time) return bringWave();
        if (_state.type == proto::U30813::kFinished && now >= _restartAt) {
            _state = {.act_id = _state.act_id,
                      .type = proto::U30813::kWaiting,
                      .time = now + kFirstWaveIn,
                      .wave = waves().front().number};
            broadcast();
        }
    }

    void bringWave() {
        const auto wave = std::ranges::find(waves(), _state.wave, &Wave::number);
        if (wave == waves().end()) return finish();
        Land& land = server().feature<WorldFeature>().land(kValleyMap);
        for (const Spawn& beast : wave->beasts) {
            const config::MonsterRow* row = config::MonData.monster.find(beast.monsterId);
            if (!row) continue;
            _alive.insert(land.spawn(*row, beast.at, true).id);
        }
        // A wave that has just come shows as none left, which the overlay announces; then its count.
        _state.type = proto::U30813::kWaveOn;
        _state.mon = 0;
        _state.time = 0;
        broadcast();
        _state.mon = static_cast<uint16_t>(_alive.size());
        broadcast();
    }

    void onSlain(Session& killer, Creature& creature) {
        if (!_alive.erase(creature.id)) return;
        if (GameServer::roll(1, kRewardOneIn) == 1) {
            const std::vector<proto::ActItem>& rewards = valleyConfig(_state.act_id).monster_gain;
            const config::Gains reward = gainsOf({rewards[GameServer::roll(0, std::ssize(rewards) - 1)]});
            if (BagFeature::hasRoom(killer, reward)) server().feature<BagFeature>().give(killer, reward);
        }
        if (!_alive.empty()) {
            _state.mon = static_cast<uint16_t>(_alive.size());
            return broadcast();
        }
        const auto next = std::ranges::find(waves(), _state.wave + 1, &Wave::number);
        if (next == waves().end()) return finish();
        _state = {.act_id = _state.act_id,
                  .type = proto::U30813::kWaiting,
                  .time = server().now() + kNextWaveIn,
                  .wave = next->number};
        broadcast();
    }

    void finish() {
        _state.type = proto::U30813::kFinished;
        _state.mon = 0;
        _state.time = 0;
        _restartAt = server().now() + kRestAfterRound;
        broadcast();
    }

    void broadcast() {
        for (Session* player : fights().playersOn(kValleyMap)) player->send(_state);
    }

    /// The level at which the valley's function opens.
    static int levelNeeded() {
        const config::Unlock* unlock = config::FunOpenData.DATA1.find("fun_open_operate_monster");
        return unlock && unlock->type == config::UnlockType::Level ? unlock->value : 0;
    }

    bool isOnMap(const Session& player) const {
        return server().feature<WorldFeature>().landOf(player).id() == kValleyMap;
    }
    BossFights& fights() const { return server().feature<BossFights>(); }

    /// The valley's one map and its round, which goes on while anybody is there.
    proto::U30813 _state;
    std::set<Int64> _alive;
    uint32_t _restartAt = 0;
};

const GameFeature::Registration<LimitTimeMapFeature> kRegistration;

}  // namespace
}  // namespace devserver
