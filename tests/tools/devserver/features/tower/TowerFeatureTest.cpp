/*
 * Runs one set of tests over two towers that differ in map, start command, message types and
 * tables, each described by a struct that serves as the type parameter. A test opens a tower with
 * a command or by moving the clock to its scheduled hours, enters with climbIn(), and then drives
 * the climb by reporting kills and deaths, reading the outcome from the last Layer record. Rewards
 * are checked by comparing the bag with sums taken from the same tables the server uses. Loot
 * dropped by kills would blur that comparison, so kill() tallies it and held() takes it off again.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "data/cfg/MonData.h"
#include "data/cfg/TowerData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_152.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_205.h"
#include "data/proto/proto_324.h"
#include "devserver/fight/FightFeature.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

// Each simulated kill is of this one monster, whichever layer the climber stands on.
constexpr int kMonster = 10101;

// The fixture and the tests reach a tower only through these member names, so both structs must
// offer the same set. A new constant or message alias used by a test has to be added to each of
// them.
struct OwnTower {
    static constexpr int kMap = 1114;
    static constexpr const char* kStart = "act 1";
    /// Five minutes into the run that the table's hours hold (20:00 each day), from the fixture's start at noon of
    /// the server's first day. A restart keeps such a run, which a game master's start is not.
    static constexpr double kIntoScheduledRun = 8 * 3600 + 300;
    using AskChampion = P20500;
    using Champion = U20501;
    using Enter = P20502;
    using Layer = U20503;
    using AskRank = P20504;
    using Rank = U20505;
    using Honours = U20506;
    static const config::TowerTables& table() { return config::TowerData; }
};

// The scheduled offset adds up to 635700 seconds: seven days (604800) lead from noon of the first
// day to noon of the eighth, 8.5 hours (30600) lead to 20:30, and the last 300 put the clock five
// minutes into the run.
struct CrossTower {
    static constexpr int kMap = 1115;
    static constexpr const char* kStart = "act 12";
    /// At 20:30, from the server's eighth day.
    static constexpr double kIntoScheduledRun = 7 * 24 * 3600 + 8.5 * 3600 + 300;
    using AskChampion = P32400;
    using Champion = U32401;
    using Enter = P32402;
    using Layer = U32403;
    using AskRank = P32404;
    using Rank = U32405;
    using Honours = U32406;
    static const config::TowerTables& table() { return config::CrossTowerData; }
};

// Holds the steps that the tests share. Most of them send something, let the clock move and return
// the newest record, so a test can compare the state before and after one action.
template <class Tower>
class ServerTowers : public BossTest {
protected:
    // The restart test repeats this call with the same arguments, so the server comes back there
    // in the setup it began with.
    void SetUp() override { restart(0, false, true); }

    // Opens the tower by command. The reply is taken here so that it does not stay in the client's
    // inbox, and the clock moves on by more than a second before the caller tries to enter.
    void start(GameClient& client) {
        client.send(P10102{.cmd = Tower::kStart});
        client.template take<U10103>();
        advance(1.1);
    }
    // Old layer records are thrown away first, so the one returned was sent on this entry. The
    // tower must be open: if no record came, back() would be called on an empty vector.
    typename Tower::Layer climbIn(GameClient& client) {
        client.template takeAll<typename Tower::Layer>();
        into(client, typename Tower::Enter{});
        return client.template takeAll<typename Tower::Layer>().back();
    }
    /// A kill of one of the tower's monsters, and the layer record that follows.
    typename Tower::Layer kill(GameClient& client) {
        // The kill is reported straight to the fight feature without any combat, so one call
        // counts as exactly one kill and needs no monster in the scene.
        this->server().template feature<FightFeature>().killed(client.session(), config::MonData.monster.at(kMonster));
        advance(0.1);
        // What the kill dropped is added up by item id, because it lands in the same bag as the
        // tower's rewards and could not be told apart there later.
        for (const U16099& burst : client.template takeAll<U16099>()) {
            for (const U16099::Item& item : burst.items) _looted[item.id] += item.quantity;
        }
        return client.template takeAll<typename Tower::Layer>().back();
    }
    // Puts the climber's hp at 0 and sends P12021 with the Free type; the record that follows
    // shows the layer on which the climber goes on, which is lower only if the old layer is a
    // falling one.
    typename Tower::Layer die(GameClient& client) {
        roles().set(client.session(), "hp", 0);
        client.send(P12021{.type = P12021::Type::Free});
        advance(0.1);
        return client.template takeAll<typename Tower::Layer>().back();
    }
    /// Kills until the climber stands on the layer.
    typename Tower::Layer climbTo(GameClient& client, int cell) {
        typename Tower::Layer record;
        // At least one kill is made even if the climber already stands on the layer. The limit of
        // 500 keeps a climb that no longer advances from looping forever; the caller then gets the
        // last record, with a cell below the one asked for.
        for (int guard = 0; guard < 500; ++guard) {
            record = kill(client);
            if (record.cell >= cell) break;
        }
        return record;
    }
    // Moves the clock past the end of the run, then on by a little over a second, after which the
    // tests expect the climbers outside and the prizes sent.
    void endRun() {
        this->skip(2 * 3600);
        advance(1.1);
    }

    /// The items (not the currencies) that the tables owe a climber who has reached `cellMax` with `score`: each
    /// layer's first arrival and each threshold once.
    static std::map<int, int64_t> owed(int cellMax, int64_t score) {
        std::map<int, int64_t> items;
        const auto add = [&](const config::Gains& gains) {
            for (const config::ItemAmount& gain : gains) {
                // Ids up to 1000 are the currencies, left out because the sums are compared with
                // bag counts. An item that several rows grant is added up under its one id.
                if (gain.base_id > 1000) items[gain.base_id] += gain.num;
            }
        };
        // Both limits are inclusive: owed(2, 500) adds the first gains of layers 1 and 2 and each
        // threshold of 500 or less. The top layer with INT64_MAX gives everything that the tables
        // can pay in a run.
        for (const config::TowerLayer& layer : Tower::table().layer_cfg) {
            if (layer.cell <= cellMax) add(layer.first_gain);
        }
        for (const config::TowerScoreReward& row : Tower::table().score_reward) {
            if (row.score <= score) add(row.gain);
        }
        return items;
    }
    /// What the bag holds of those items, less what the kills dropped.
    std::map<int, int64_t> held(GameClient& client, const std::map<int, int64_t>& like) {
        std::map<int, int64_t> items;
        // Only the ids in `like` are looked up, so other things in the bag do not matter. With 7
        // of an item in the bag and 3 of them looted the result is 4; an item that never dropped
        // reads as 0 from _looted.
        for (const auto& [id, num] : like) items[id] = bag().count(client.session(), id) - _looted[id];
        return items;
    }

    /// The items of the mails in the role's box.
    static std::vector<int> mailedItems(GameClient& client) {
        // The whole box is asked for, so mails already seen by an earlier call are listed again.
        // Each attachment adds its id once whatever its quantity, so counting an id counts
        // attachments, not pieces.
        client.send(P15200{});
        std::vector<int> items;
        for (const MailRecord& mail : client.template take<U15201>().mails) {
            for (const auto& item : mail.items) items.push_back(item.base_id);
        }
        return items;
    }

    // Loot by item id, summed over the whole test and over every client passed to kill(). held()
    // is therefore right only in tests where a single client does the killing.
    std::map<int, int64_t> _looted;
};

using Both = testing::Types<OwnTower, CrossTower>;
// Each TYPED_TEST below runs once per struct, seen there as TypeParam. Since the fixture then
// depends on a template parameter, its members need `this->`, and member templates called on
// dependent objects need the `template` keyword.
TYPED_TEST_SUITE(ServerTowers, Both);

TYPED_TEST(ServerTowers, TheTowerOpensOnlyWhileItsActivityRuns) {
    GameClient ann = this->at("安", 100);
    // The request has no effect before the start. climbIn() cannot be used here, as it relies on a
    // layer record being sent.
    this->into(ann, typename TypeParam::Enter{});
    EXPECT_EQ(this->mapOf(ann), this->kFieldMap);
    EXPECT_TRUE(ann.template takeAll<typename TypeParam::Layer>().empty());

    this->start(ann);
    const auto first = this->climbIn(ann);
    EXPECT_EQ(this->mapOf(ann), TypeParam::kMap);
    EXPECT_EQ(first.cell, 1);
    EXPECT_EQ(first.score, 0u);
    EXPECT_EQ(ann.template takeAll<typename TypeParam::Honours>().size(), 1);

    // P13014 takes the climber back to the field map while the run is still on.
    ann.send(P13014{});
    this->advance(0.1);
    EXPECT_EQ(this->mapOf(ann), this->kFieldMap);
}

TYPED_TEST(ServerTowers, KillsLiftTheClimberByTheTablesCountsAndADeathOnAFallingLayerDropsIt) {
    GameClient ann = this->at("安", 100);
    this->start(ann);
    this->climbIn(ann);
    const auto& layers = TypeParam::table().layer_cfg;

    typename TypeParam::Layer record;
    // layer_cfg[0] is layer 1. If its count were 3, the loop would make two kills and leave the
    // record at layer 1 with 2 kills, and the next kill would lift her to layer 2 with the count
    // back at 0. The table must ask for at least two kills, or the record checked after the loop
    // would still be empty.
    for (int kills = 1; kills < layers[0].kill; ++kills) record = this->kill(ann);
    EXPECT_EQ(record.cell, 1);
    EXPECT_EQ(record.kill, layers[0].kill - 1);
    record = this->kill(ann);
    EXPECT_EQ(record.cell, 2);
    EXPECT_EQ(record.cell_max, 2);
    EXPECT_EQ(record.kill, 0);
    EXPECT_GT(record.score, 0u);

    // The next death proves something only if layer 2 is a falling one, so a table that says
    // otherwise stops the test here. The fall lowers cell but leaves cell_max at 2.
    ASSERT_EQ(layers[1].is_fall, 1);
    record = this->die(ann);
    EXPECT_EQ(record.cell, 1);
    EXPECT_EQ(record.cell_max, 2);
    record = this->die(ann);
    EXPECT_EQ(record.cell, 1) << "layer 1 keeps its climbers";

    // The rank has the climber on top with its score; the gold honour is nobody's while nobody stands on the top.
    ann.send(typename TypeParam::AskRank{});
    const auto rank = ann.template take<typename TypeParam::Rank>();
    EXPECT_EQ(rank.rank_self, 1u);
    EXPECT_EQ(rank.score_self, record.score);
    ASSERT_EQ(rank.list.size(), 1);
    EXPECT_EQ(rank.list[0].name, "安");
    EXPECT_EQ(ann.template takeAll<typename TypeParam::Honours>().back().gold_name, "");
}

TYPED_TEST(ServerTowers, WithoutAnEndedRunThereIsNoChampion) {
    GameClient ann = this->enter("安");
    ann.send(typename TypeParam::AskChampion{});
    // An answer is still sent when there is no champion; it carries a zero id and no name.
    const auto champion = ann.template take<typename TypeParam::Champion>();
    EXPECT_EQ(champion.rid, Int64{});
    EXPECT_EQ(champion.name, "");
}

TYPED_TEST(ServerTowers, EachLayersFirstArrivalAndEachScoreThresholdRewardOnceARun) {
    GameClient ann = this->at("安", 100);
    const int top = static_cast<int>(TypeParam::table().layer_cfg.size());
    const auto all = this->owed(top, INT64_MAX);
    // What the bag holds before the climb is the baseline, so items the role begins with do not
    // count as rewards.
    const auto before = this->held(ann, all);
    const auto gained = [&] {
        std::map<int, int64_t> now = this->held(ann, all);
        for (auto& [id, num] : now) num -= before.at(id);
        return now;
    };
    const auto expect = [&](int cellMax, int64_t score) {
        std::map<int, int64_t> want = this->owed(cellMax, score);
        // Two maps are equal only if their keys match as well. gained() has an entry for every
        // item in `all`, so items not yet owed are added here with 0.
        for (const auto& [id, num] : all) want.try_emplace(id, 0);
        return want;
    };
    this->start(ann);
    this->climbIn(ann);

    struct Step {
        const char* what;
        std::function<typename TypeParam::Layer()> act;
    };
    // The order matters: the fall and the climb back come after the first arrival on layer 2, so a
    // reward paid again for arriving there a second time would show up as a surplus. Each step
    // returns its last record, whose cell_max and score say what is owed by then.
    const Step steps[] = {
        {"first arrival on layer 2", [&] { return this->climbTo(ann, 2); }},
        {"a fall from layer 2", [&] { return this->die(ann); }},
        {"the climb back to layer 2", [&] { return this->climbTo(ann, 2); }},
        {"the top", [&] { return this->climbTo(ann, top); }},
        {"kills on the top past every threshold",
         [&] {
             typename TypeParam::Layer record;
             for (int i = 0; i < 100; ++i) record = this->kill(ann);
             return record;
         }},
    };
    for (const Step& step : steps) {
        const auto record = step.act();
        EXPECT_EQ(gained(), expect(record.cell_max, record.score)) << step.what;
    }
    // Makes sure that the hundred kills did reach the last threshold; otherwise the comparison
    // above could hold without the upper thresholds having been tried.
    EXPECT_GE(this->kill(ann).score, TypeParam::table().score_reward.back().score);
}

TYPED_TEST(ServerTowers, TheHonoursAreSettledAndPaidAtTheRunsEndAndTheBestScoreBecomesChampion) {
    GameClient ann = this->at("安", 100);
    GameClient bob = this->at("柏", 100);
    const int top = static_cast<int>(TypeParam::table().layer_cfg.size());
    this->start(ann);
    this->climbIn(ann);
    this->climbIn(bob);
    // Drops the honours sent on entry, so that the ones read after the climb were caused by it.
    ann.template takeAll<typename TypeParam::Honours>();

    // Ann is first on top and takes the first honour; Bob on top later does not.
    this->climbTo(ann, top);
    auto honours = ann.template takeAll<typename TypeParam::Honours>().back();
    EXPECT_EQ(honours.first_rid, ann.session().role().id);
    EXPECT_EQ(honours.first_name, "安");
    EXPECT_GT(honours.first_time, 0u);
    EXPECT_EQ(honours.gold_name, "安");
    // These extra kills on the top keep Ann's score ahead of Bob's, which the rank and champion
    // checks below depend on.
    for (int i = 0; i < 5; ++i) this->kill(ann);
    this->climbTo(bob, top);
    // Ann falls to the layer below and keeps the best score; the gold honour is whoever stands on the top.
    ASSERT_EQ(TypeParam::table().layer_cfg.back().is_fall, 1);
    EXPECT_EQ(this->die(ann).cell, top - 1);
    honours = ann.template takeAll<typename TypeParam::Honours>().back();
    EXPECT_EQ(honours.first_name, "安");
    EXPECT_EQ(honours.gold_rid, bob.session().role().id);
    EXPECT_EQ(honours.gold_name, "柏");
    ann.send(typename TypeParam::AskRank{});
    EXPECT_EQ(ann.template take<typename TypeParam::Rank>().rank_self, 1u);

    // Empties both inboxes of mail notices, so that prizeOf() sees only what the end of the run
    // sends.
    ann.template takeAll<U15202>();
    bob.template takeAll<U15202>();
    this->endRun();
    EXPECT_EQ(this->mapOf(ann), this->kFieldMap);
    EXPECT_EQ(this->mapOf(bob), this->kFieldMap);
    // Reading uses the notices up. A later call therefore reports only newer mails, which is what
    // makes the empty results after the second run meaningful.
    const auto prizeOf = [](GameClient& client) {
        std::vector<int> items;
        for (const U15202& each : client.template takeAll<U15202>()) {
            for (const MailRecord& mail : each.mails) {
                for (const auto& item : mail.items) items.push_back(item.base_id);
            }
        }
        return items;
    };
    const config::TowerShowCfg& prizes = TypeParam::table().show_cfg;
    // The lists are compared whole, so a prize too many fails as well: Ann has the first honour
    // but stood one layer below the top at the end and gets nothing for the gold one, which goes
    // to Bob.
    EXPECT_EQ(prizeOf(ann), std::vector<int>{prizes.first_top_reward.value.at(0).base_id});
    EXPECT_EQ(prizeOf(bob), std::vector<int>{prizes.gem_reward.value.at(0).base_id});

    // The champion is the best score of the run, also to one who took no part.
    GameClient cal = this->enter("岑");
    cal.send(typename TypeParam::AskChampion{});
    const auto champion = cal.template take<typename TypeParam::Champion>();
    EXPECT_EQ(champion.rid, ann.session().role().id);
    EXPECT_EQ(champion.name, "安");

    // The next run starts afresh: layer 1, no score, no honours, and no second prize from the ended run.
    this->start(ann);
    const auto fresh = this->climbIn(ann);
    EXPECT_EQ(fresh.cell, 1);
    EXPECT_EQ(fresh.cell_max, 1);
    EXPECT_EQ(fresh.score, 0u);
    honours = ann.template takeAll<typename TypeParam::Honours>().back();
    EXPECT_EQ(honours.first_name, "");
    EXPECT_EQ(honours.gold_name, "");
    // Nobody reached the top in this run, so a prize arriving now could only be a repeat from the
    // run before.
    this->endRun();
    EXPECT_TRUE(prizeOf(ann).empty());
    EXPECT_TRUE(prizeOf(bob).empty());
}

TYPED_TEST(ServerTowers, ARestartTakesTheClimbUpAgainAndARunThatEndsWhileTheServerIsStoppedIsSettled) {
    const int top = static_cast<int>(TypeParam::table().layer_cfg.size());
    GameClient ann = this->at("安", 100);
    const auto all = this->owed(top, INT64_MAX);
    const auto before = this->held(ann, all);
    this->skip(TypeParam::kIntoScheduledRun);
    this->advance(1.1);
    this->climbIn(ann);
    this->climbTo(ann, top);
    // One more kill on the top gives the record that the state after the restart is compared with.
    const auto climbed = this->kill(ann);

    this->restart(0, false, true);
    ann = this->at("安", 100);
    EXPECT_EQ(this->mapOf(ann), TypeParam::kMap) << "the role was saved in the tower";
    // The role is already on the tower's map, but entering again is what brings the layer and
    // honours records to the new client.
    const auto again = this->climbIn(ann);
    EXPECT_EQ(again.cell, climbed.cell);
    EXPECT_EQ(again.cell_max, top);
    EXPECT_EQ(again.score, climbed.score);
    const auto honours = ann.template takeAll<typename TypeParam::Honours>().back();
    EXPECT_EQ(honours.first_name, "安");
    EXPECT_EQ(honours.gold_name, "安");
    const auto next = this->kill(ann);
    // The fixture's loot tally and `before` outlive the restart, so the gain is still measured
    // from the start of the climb, across both server lives.
    std::map<int, int64_t> gained = this->held(ann, all);
    for (auto& [id, num] : gained) num -= before.at(id);
    std::map<int, int64_t> owedNow = this->owed(top, next.score);
    for (const auto& [id, num] : all) owedNow.try_emplace(id, 0);
    EXPECT_EQ(gained, owedNow) << "no first arrival nor threshold is paid a second time";

    // The server stops with Ann on the top, and starts again after the run's end: the honours go to her by mail, and
    // her saved looks stand as the champion's.
    this->restart(0, false, true);
    // The clock passes the run's end before Ann enters, so she is not online for it and her prizes
    // are looked for in the mailbox.
    this->skip(2 * 3600);
    ann = this->at("安", 100);
    const config::TowerShowCfg& prizes = TypeParam::table().show_cfg;
    const int firstPrize = prizes.first_top_reward.value.at(0).base_id;
    const int goldPrize = prizes.gem_reward.value.at(0).base_id;
    std::vector<int> items = this->mailedItems(ann);
    EXPECT_EQ(std::ranges::count(items, firstPrize), 1);
    EXPECT_EQ(std::ranges::count(items, goldPrize), 1);
    ann.send(typename TypeParam::AskChampion{});
    const auto champion = ann.template take<typename TypeParam::Champion>();
    EXPECT_EQ(champion.name, "安");
    EXPECT_FALSE(champion.show_arg.empty());

    this->restart(0, false, true);
    ann = this->at("安", 100);
    items = this->mailedItems(ann);
    // The box still holds the two prizes found before this restart; settling the same run again
    // would raise the sum to 4.
    EXPECT_EQ(std::ranges::count(items, firstPrize) + std::ranges::count(items, goldPrize), 2) << "settled once";
    ann.send(typename TypeParam::AskChampion{});
    EXPECT_EQ(ann.template take<typename TypeParam::Champion>().name, "安") << "the champion stays";
}

}  // namespace
}  // namespace devserver
