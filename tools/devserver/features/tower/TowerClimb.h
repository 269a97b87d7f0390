// The climb of a tower while its activity runs, shared by the tower of the player's own server and the one across
// servers. A player enters while an activity of the tower's kind runs and is taken onto the tower's map at layer 1;
// the monsters of the map count for the layer that each player is on, and the table's kills of a layer lift the player
// to the next. A death on a layer that the table marks drops the player a layer. Each kill scores by its layer; the
// server gives the first-arrival reward of each layer and the reward of each score threshold once a run. The first to
// reach the top layer takes the first honour; the gold honour is whoever stands on the top layer, and is settled to
// the one standing there as the run ends. At the end each honour's holder is sent its prize by mail, and the best score
// becomes the champion that the lobby and the statue show until the next run ends.
//
// The run, who climbs in it, its honours and the champion are kept in the server's own file, and each climber's layer,
// score and the rewards it has had with its role, as the rewards are: a restart in the run takes it up again where it
// stood, so that no first arrival or threshold pays twice, and a run that ended while the server was stopped is
// settled at the next start.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/cfg/AttrData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/TowerData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/MailFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/Store.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {

/// What a tower's climb needs to know of its tower. `Wire` names its messages, as the client's twins do.
struct TowerSpec {
    int mapId = 0;
    int activityType = 0;  ///< The `ACTIVITY::Type` whose run opens the tower.
    const config::TowerTables* table = nullptr;
};

struct TowerClimber {
    Int64 rid;
    std::string name;
    int cell = 1;
    int cellMax = 1;
    int64_t score = 0;
    int kill = 0;
    uint32_t enteredAt = 0;
    int scoreRowsGiven = 0;  ///< Thresholds whose reward it has had.
    FIELDS(rid, name, cell, cellMax, score, kill, enteredAt, scoreRowsGiven)
};

struct TowerChampion {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    std::vector<proto::ShowArg> looks;
    FIELDS(rid, name, lev, fc, looks)
};

/// A role's climb, under the key that the tower's `Wire` names for it.
template <class Wire>
struct TowerClimbOfRole {
    static constexpr std::string_view kKey = Wire::kClimbKey;

    uint32_t run = 0;  ///< The run that it belongs to.
    TowerClimber climber;
    FIELDS(run, climber)
};

/// What a tower keeps in the server's file, under the key that its `Wire` names.
template <class Wire>
struct TowerRun {
    static constexpr std::string_view kKey = Wire::kKey;

    uint32_t run = 0;             ///< The end of the running activity; 0 while none runs.
    std::vector<Int64> climbers;  ///< In the order they entered; each one's climb is its role's.
    std::optional<TowerChampion> champion;
    Int64 firstRid;
    std::string firstName;
    uint32_t firstTime = 0;
    /// The gold honour as last told, for a run that ends while the server is stopped and so has nobody standing.
    Int64 goldRid;
    std::string goldName;
    FIELDS(run, climbers, champion, firstRid, firstName, firstTime, goldRid, goldName)
};

/// The climb itself, over the messages of one tower.
template <class Wire>
class TowerClimb : public GameFeature {
public:
    /// Points for a kill on layer n: n times this.
    static constexpr int64_t kScorePerKill = 20;
    static constexpr int kMonster = 10101;
    static constexpr int kPack = 4;
    /// About a waiting point, within its terrace.
    static constexpr std::array<engine::Vec2, kPack> kPackPlaces{{{-120, -60}, {120, -60}, {-90, 80}, {90, 80}}};
    static constexpr size_t kRankRows = 20;

protected:
    using Climber = TowerClimber;
    using Champion = TowerChampion;

    explicit TowerClimb(TowerSpec spec) : _spec(spec) {}

    /// Sends the tower's champion in its own message.
    virtual void sendChampion(Session& player, const Champion& champion) = 0;

    void init() override {
        _saved = &server().store().states.template state<TowerRun<Wire>>();
        handle(&TowerClimb::onAskChampion);
        handle(&TowerClimb::onEnter);
        handle(&TowerClimb::onAskRank);
        fights().killed.connect([this](Session& player, const config::MonsterRow&) { onKill(player); });
        fights().revived.connect([this](Session& player) { onRevive(player); });
    }

    void tick(double) override {
        const proto::ActivityStatus* running = activities().runningOfType(_spec.activityType);
        const uint32_t run = running ? static_cast<uint32_t>(running->end_ts) : 0;
        if (run != saved().run) {
            if (saved().run != 0) endRun();
            saved().run = run;
        }
        _seenRun = run;
    }

    void onAskChampion(Session& player, const typename Wire::AskChampion&) {
        if (saved().champion) return sendChampion(player, *saved().champion);
        // Before any run has ended here, the first of the made-up players stands as the last one's winner.
        const std::vector<MadeUpPlayer> made = madeUpPlayers(server(), player.role().srvId);
        if (made.empty()) return sendChampion(player, {});
        sendChampion(player, {made.front().rid, made.front().name, made.front().lev, made.front().fc,
                              madeUpLooks(made.front())});
    }

    void onEnter(Session& player, const typename Wire::Enter&) {
        if (saved().run == 0) return player.notify("活动尚未开始，请在活动时间内进入");
        const int64_t needed = config::MapData.scene.at(_spec.mapId).lev;
        if (roles().get(player, "role_lev") < needed) return player.notify("等级不足");
        Climber* climber = climberOf(player.role().id);
        if (!climber) {
            player.state<TowerClimbOfRole<Wire>>() = {
                .run = saved().run,
                .climber = {.rid = player.role().id, .name = player.role().name, .enteredAt = server().now()}};
            saved().climbers.push_back(player.role().id);
            climber = climberOf(player.role().id);
        }
        standMonsters();
        if (world().landOf(player).id() != _spec.mapId) {
            bossFights().enter(player, _spec.mapId, config::MapData.scene.at(_spec.mapId).revive);
        }
        sendLayer(player, *climber);
        player.send(honours());
    }

    void onAskRank(Session& player, const typename Wire::AskRank&) {
        typename Wire::Rank rank;
        const std::vector<const Climber*> order = ranked();
        for (size_t place = 0; place < order.size(); ++place) {
            const Climber& each = *order[place];
            if (each.rid == player.role().id) {
                rank.rank_self = proto::fit(place + 1);
                rank.score_self = proto::fit(each.score);
            }
            if (place < kRankRows)
                rank.list.push_back({proto::fit(place + 1), each.rid, each.name, proto::fit(each.score)});
        }
        player.send(rank);
    }

private:
    void onKill(Session& player) {
        Climber* climber = climberOnMap(player);
        if (!climber) return;
        climber->score += kScorePerKill * climber->cell;
        const config::TowerLayer& layer = layerOf(climber->cell);
        if (layer.kill > 0 && ++climber->kill >= layer.kill) climbTo(player, *climber, climber->cell + 1);
        giveScoreRewards(player, *climber);
        sendLayer(player, *climber);
        tellHonours();
    }

    void onRevive(Session& player) {
        Climber* climber = climberOnMap(player);
        if (!climber) return;
        if (layerOf(climber->cell).is_fall == 1 && climber->cell > 1) {
            --climber->cell;
            climber->kill = 0;
            player.notify("你从本层跌落了一层");
        }
        sendLayer(player, *climber);
        tellHonours();
    }

    void climbTo(Session& player, Climber& climber, int cell) {
        const int top = static_cast<int>(_spec.table->layer_cfg.size());
        climber.cell = std::min(cell, top);
        climber.kill = 0;
        if (climber.cell <= climber.cellMax) return;
        climber.cellMax = climber.cell;
        bag().give(player, layerOf(climber.cell).first_gain);
        if (climber.cell == top && saved().firstRid == Int64{}) {
            saved().firstRid = climber.rid;
            saved().firstName = climber.name;
            saved().firstTime = server().now() - climber.enteredAt;
        }
    }

    void giveScoreRewards(Session& player, Climber& climber) {
        const auto& rows = _spec.table->score_reward;
        while (climber.scoreRowsGiven < std::ssize(rows) &&
               climber.score >= rows[static_cast<size_t>(climber.scoreRowsGiven)].score) {
            bag().give(player, rows[static_cast<size_t>(climber.scoreRowsGiven++)].gain);
        }
    }

    void sendLayer(Session& player, const Climber& climber) {
        player.send(typename Wire::Layer{.cell = proto::fit(climber.cell),
                                         .cell_max = proto::fit(climber.cellMax),
                                         .score = proto::fit(climber.score),
                                         .kill = proto::fit(climber.kill)});
    }

    /// The gold honour is held by a climber who stands on the top layer inside the tower; of several, the best score.
    typename Wire::Honours honours() {
        const int top = static_cast<int>(_spec.table->layer_cfg.size());
        typename Wire::Honours record{
            .first_rid = saved().firstRid, .first_name = saved().firstName, .first_time = saved().firstTime};
        for (const Climber* each : ranked()) {
            const Session* player = server().findPlayer(each->rid);
            if (each->cell != top || !player || world().landOf(*player).id() != _spec.mapId) continue;
            record.gold_rid = each->rid;
            record.gold_name = each->name;
            record.gold_time = saved().run;
            break;
        }
        return record;
    }

    void tellHonours() {
        const auto record = honours();
        saved().goldRid = record.gold_rid;
        saved().goldName = record.gold_name;
        for (Session* each : bossFights().playersOn(_spec.mapId)) each->send(record);
    }

    /// The best score first; of equal scores, the one who reached higher, then the earlier to enter.
    std::vector<const Climber*> ranked() {
        std::vector<const Climber*> order;
        for (const Int64 rid : saved().climbers) {
            if (const Climber* climber = climberOf(rid)) order.push_back(climber);
        }
        std::ranges::stable_sort(order, [](const Climber* a, const Climber* b) {
            if (a->score != b->score) return a->score > b->score;
            if (a->cellMax != b->cellMax) return a->cellMax > b->cellMax;
            return a->enteredAt < b->enteredAt;
        });
        return order;
    }

    /// The run has ended: the honours are settled and their prizes sent, its best becomes the champion, and whoever
    /// is still inside is sent back.
    void endRun() {
        auto settled = honours();
        // A run that ended while the server was stopped has nobody inside: its gold honour is the one last told.
        if (_seenRun != saved().run && settled.gold_rid == Int64{}) settled.gold_rid = saved().goldRid;
        const config::TowerShowCfg& prizes = _spec.table->show_cfg;
        sendPrize(settled.first_rid, prizes.first_top_reward.value, "首位登顶奖励");
        sendPrize(settled.gold_rid, prizes.gem_reward.value, "黄金称号奖励");
        const std::vector<const Climber*> order = ranked();
        if (!order.empty() && order.front()->score > 0) {
            const Climber& best = *order.front();
            Champion champion{best.rid, best.name};
            // As the role was last saved, should it be offline.
            if (Role* role = server().findRole(best.rid)) {
                champion.lev = proto::fit(roles().get(*role, "role_lev"));
                champion.fc = proto::fit(std::clamp<int64_t>(roles().get(*role, "fc"), 0, UINT32_MAX));
                for (std::string_view label : {"role_sex", "skin_fashion", "skin_weapon", "skin_wing", "skin_steed"}) {
                    champion.looks.push_back(
                        {proto::fit(config::AttrData.mapping.at(label).number),
                         static_cast<uint32_t>(std::clamp<int64_t>(roles().get(*role, label), 0, UINT32_MAX))});
                }
            }
            saved().champion = champion;
        }
        for (Session* each : bossFights().playersOn(_spec.mapId)) bossFights().leave(*each);
        TowerRun<Wire>& run = saved();
        run.climbers.clear();
        run.firstRid = {};
        run.firstName.clear();
        run.firstTime = 0;
        run.goldRid = {};
        run.goldName.clear();
    }

    /// By mail, so that a holder who has gone offline still has it.
    void sendPrize(Int64 rid, const config::Gains& prize, std::string_view subject) {
        if (rid == Int64{} || prize.empty()) return;
        proto::MailRecord mail{.from_name = "系统",
                               .subject = std::string(subject),
                               .content = "恭喜您在本次活动中获得荣誉，请查收奖励。"};
        for (const config::ItemAmount& gain : prize) {
            mail.items.push_back(
                {.base_id = gain.base_id, .bind = proto::fit(gain.bind), .quantity = proto::fit(gain.num)});
        }
        server().template feature<MailFeature>().deliver(rid, std::move(mail));
    }

    /// The tower's monsters: a pack about each point where automatic battle waits, which come back when killed.
    void standMonsters() {
        const config::MonsterRow* row = config::MonData.monster.find(kMonster);
        if (!row) return;
        Land& land = world().land(_spec.mapId);
        std::vector<engine::Vec2> points;
        for (const config::TowerLayer& layer : _spec.table->layer_cfg) {
            const engine::Vec2 point = layer.way_finding_pos;
            if (std::ranges::find(points, point) == points.end()) points.push_back(point);
        }
        const auto standing =
            std::ranges::count_if(land.creatures(), [row](const Creature& c) { return c.row == row; });
        if (standing >= std::ssize(points) * kPack) return;
        for (const engine::Vec2 point : points) {
            for (int i = 0; i < kPack; ++i) {
                const engine::Vec2 place = point + kPackPlaces[static_cast<size_t>(i)];
                land.spawn(*row, land.isWalkable(place) ? place : point, false);
            }
        }
    }

    Climber* climberOnMap(Session& player) {
        if (saved().run == 0 || world().landOf(player).id() != _spec.mapId) return nullptr;
        return climberOf(player.role().id);
    }

    /// The role's climb in the run under way; none for a role that has not entered it.
    Climber* climberOf(Int64 rid) {
        Role* role = saved().run == 0 ? nullptr : server().findRole(rid);
        if (!role) return nullptr;
        TowerClimbOfRole<Wire>& climb = role->state<TowerClimbOfRole<Wire>>();
        return climb.run == saved().run ? &climb.climber : nullptr;
    }

    const config::TowerLayer& layerOf(int cell) const {
        const auto& layers = _spec.table->layer_cfg;
        return layers.at(static_cast<size_t>(std::clamp(cell, 1, static_cast<int>(layers.size())) - 1));
    }

    static std::vector<proto::ShowArg> madeUpLooks(const MadeUpPlayer& player) {
        const auto key = [](std::string_view label) { return proto::fit(config::AttrData.mapping.at(label).number); };
        return {{key("role_sex"), player.sex}, {key("skin_weapon"), 3002}, {key("skin_steed"), 2001}};
    }

    FightFeature& fights() const { return server().template feature<FightFeature>(); }
    BossFights& bossFights() const { return server().template feature<BossFights>(); }
    ActivityFeature& activities() const { return server().template feature<ActivityFeature>(); }
    RoleFeature& roles() const { return server().template feature<RoleFeature>(); }
    BagFeature& bag() const { return server().template feature<BagFeature>(); }
    WorldFeature& world() const { return server().template feature<WorldFeature>(); }

    TowerRun<Wire>& saved() const { return *_saved; }

    TowerSpec _spec;
    TowerRun<Wire>* _saved = nullptr;
    uint32_t _seenRun = 0;  ///< The run that this server last saw running; 0 for none.
};

}  // namespace devserver
