/*
 * Tests the guild's box play: calling the boxes, fighting their waves, feeding, and taking the
 * play up again after a restart. A chief and a member of one guild send P30406 to call a box and
 * P30409 to feed. The reported state goes from 0, waiting for a call, through 1 (first box), 2
 * (its guards) and 3 (guards felled) to 4 (higher box), 5 (its guards) and 6 (wave over); 7 means
 * that no activity runs. Reading reports also removes them, so the order of sends, advances and
 * reads matters.
 */
#include "data/cfg/GuildBoxData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_304.h"
#include "devserver/features/guild/Guilds.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kGuildMap = 1300;
constexpr int kFeedItem = 4000203;
constexpr int kHigherBox = 37011;
/// Of each box's rewards to whoever struck it.
constexpr int kStrikersItem = 3000403;
/// A minute into the run that the table's hours hold (20:30 each day), from the fixture's start at noon. A restart
/// keeps such a run, which a game master's start is not.
constexpr double kIntoScheduledRun = 8.5 * 3600 + 60;

class ServerGuildBox : public GmBossTest {
protected:
    // The steps build on each other: the guild must be founded before it can be looked up, its gid
    // is needed for the member's application, and the chief then accepts that application by the
    // member's role id.
    void SetUp() override {
        roles().set(chief.session(), "assets_gold", 10'000);
        chief.send(P15404{.type = 1, .name = "宝箱宗"});
        guild = store().guilds.ofMember(chief.session().role().id);
        ASSERT_NE(guild, nullptr);
        member.send(P15405{.gid = guild->gid});
        chief.send(P15408{.list = {{.rid = member.session().role().id, .res = 1}}});
    }

    void startActivity() {
        chief.send(P10102{.cmd = "act 10"});
        // Takes the command's answer off the queue, so that it is not left for a later read.
        chief.take<U10103>();
    }
    // Entering alone does not bring a client to the box, so it is placed at the box's configured
    // position, from where the tests strike.
    void enterGuildMap(GameClient& client) {
        into(client, P15443{});
        world().place(client.session(), config::GuildBoxData.guildkey.box_pos.value);
        advance(0.1);
    }
    // Empties the queue and keeps the newest state. No value means that nothing was reported since
    // the last read, which is how the tests see a refused call; a reported state 0 still counts as
    // a value.
    static std::optional<uint8_t> lastState(GameClient& client) {
        const std::vector<U30402> states = client.takeAll<U30402>();
        if (states.empty()) return std::nullopt;
        return states.back().state;
    }
    /// The box's and its guards' creatures that stand.
    std::vector<Int64> standing(int monsterId) {
        // Ids are copied out, so a caller may strike and advance the world without holding on to
        // creatures that vanish meanwhile.
        std::vector<Int64> ids;
        for (const Creature& creature : world().land(kGuildMap).creatures())
            if (creature.isPresent() && creature.row->id == monsterId) ids.push_back(creature.id);
        return ids;
    }
    // Strikes those that stood when it was called, one after another, with a second between blows
    // for the server to settle each death. Guards that a felled box brings have another id and
    // need a call of their own.
    void fell(int monsterId) {
        for (const Int64 id : standing(monsterId)) {
            strike(chief, id, 1'000'000'000);
            advance(1);
        }
    }
    int64_t gold() { return roles().get(chief.session(), "assets_gold"); }

    GameClient chief = at("宗主", 120);
    GameClient member = at("门人", 120);
    // Not owned: it points into the store and is set in SetUp. No test here reads it after a
    // restart.
    Guild* guild = nullptr;
};

TEST_F(ServerGuildBox, ABoxIsCalledFoughtAndFollowedByItsWaveAndTheHigherBoxForItsPrice) {
    enterGuildMap(chief);
    EXPECT_EQ(chief.take<U30401>().state, 7) << "no activity runs";
    chief.send(P30406{.type = 1});
    advance(0.1);
    EXPECT_FALSE(lastState(chief));

    // Drops the reports of the idle map, so that the next one read comes from the start of the
    // run.
    chief.takeAll<U30401>();
    startActivity();
    advance(1);
    EXPECT_EQ(chief.take<U30401>().state, 0) << "a run that starts finds the chief in the map";
    enterGuildMap(member);
    EXPECT_EQ(member.take<U30401>().state, 0);
    // One second past the configured gap, so that at least one payment of experience has fallen
    // due.
    skip(config::GuildBoxData.guildkey.exp_gap.value + 1);
    EXPECT_GT(member.takeAll<U30410>().back().exp, 0u) << "the scene's experience while the play runs";
    member.send(P30406{.type = 2});
    advance(0.1);
    EXPECT_FALSE(lastState(member)) << "the higher box waits for the first one's wave";
    member.send(P30406{.type = 1});
    advance(0.1);
    EXPECT_EQ(lastState(chief), 1) << "every member hears of it";
    EXPECT_EQ(member.takeAll<U30405>().back().called, "门人");
    ASSERT_EQ(standing(37001).size(), 1u);

    enterGuildMap(chief);
    fell(37001);
    EXPECT_EQ(lastState(chief), 2);
    EXPECT_EQ(standing(config::GuildBoxData.guildkey.silver_mon.value).size(), 2u) << "level 1 brings two guards";
    EXPECT_GT(chief.takeAll<U30411>().back().time, 0u);
    fell(config::GuildBoxData.guildkey.silver_mon.value);
    EXPECT_EQ(lastState(chief), 3);
    EXPECT_EQ(chief.takeAll<U30404>().back().mon_num, 0);

    // One gold short of the price; with 250 the same call then passes and leaves 250 - 200 = 50.
    roles().set(chief.session(), "assets_gold", 199);
    chief.send(P30406{.type = 2});
    advance(0.1);
    EXPECT_FALSE(lastState(chief)) << "the higher box of level 1 costs 200 gold";
    roles().set(chief.session(), "assets_gold", 250);
    chief.send(P30406{.type = 2});
    advance(0.1);
    EXPECT_EQ(lastState(chief), 4);
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(member.takeAll<U30405>().back().call, "宗主");
    chief.send(P30406{.type = 2});
    advance(0.1);
    EXPECT_EQ(gold(), 50) << "once";

    fell(37011);
    EXPECT_EQ(lastState(chief), 5);
    // Nobody strikes these guards: the time limit alone ends the wave and clears them away.
    skip(config::GuildBoxData.guildkey.gold_time.value + 1);
    EXPECT_EQ(lastState(chief), 6) << "the wave ends with its time";
    EXPECT_TRUE(standing(config::GuildBoxData.guildkey.gold_mon.value).empty());
}

TEST_F(ServerGuildBox, FeedingTakesTheItemAndRaisesTheGuildsLevelWhileNoBoxStands) {
    GameClient outsider = at("外人", 120);
    bag().give(outsider.session(), {{.base_id = kFeedItem, .num = 5}});
    outsider.send(P30409{});
    advance(0.1);
    EXPECT_EQ(bag().count(outsider.session(), kFeedItem), 5) << "only a member feeds";

    chief.send(P30409{});
    advance(0.1);
    EXPECT_TRUE(chief.takeAll<U30408>().empty()) << "nothing to feed with";
    bag().give(chief.session(), {{.base_id = kFeedItem, .num = 12}});
    // Ten feedings fill level 1 and the eleventh counts as 1 toward level 2, which leaves 12 - 11
    // = 1 item in the bag.
    for (int i = 0; i < 11; ++i) chief.send(P30409{});
    advance(0.1);
    // Read from the member although the chief fed, which shows that the report goes to others of
    // the guild too.
    const U30408 told = member.takeAll<U30408>().back();
    EXPECT_EQ(told.lv, 2) << "ten fill level 1";
    EXPECT_EQ(told.exp, 1);
    EXPECT_EQ(bag().count(chief.session(), kFeedItem), 1);
    EXPECT_EQ(guild->numbers.at("box_lev"), 2);

    startActivity();
    enterGuildMap(chief);
    chief.send(P30406{.type = 1});
    advance(0.1);
    // The guild's level picks the box: 37001 at level 1, 37002 once the feeding has raised it to
    // 2.
    ASSERT_EQ(standing(37002).size(), 1u) << "the box of level 2";
    chief.send(P30409{});
    advance(0.1);
    EXPECT_EQ(bag().count(chief.session(), kFeedItem), 1) << "no feeding while a box stands";

    // Another guild's member does the box no harm.
    GameClient stranger = at("外宗", 120);
    roles().set(stranger.session(), "assets_gold", 10'000);
    stranger.send(P15404{.type = 1, .name = "别家宗"});
    enterGuildMap(stranger);
    const Int64 box = standing(37002).front();
    // A blow of the size that fells a box for its own guild, so a box left standing shows that the
    // stranger's strike did not count.
    strike(stranger, box, 1'000'000'000);
    advance(1);
    EXPECT_EQ(standing(37002).size(), 1u);
}

TEST_F(ServerGuildBox, ARestartTakesUpTheRunsPlayWithTheHigherBoxBoughtWithGoldItsStrikersAndItsWave) {
    // From noon, 8.5 hours and a minute lead to 20:31, so the scheduled run is already on and
    // startActivity is not called.
    skip(kIntoScheduledRun);
    advance(1);
    enterGuildMap(chief);
    chief.send(P30406{.type = 1});
    advance(0.1);
    fell(37001);
    fell(config::GuildBoxData.guildkey.silver_mon.value);
    roles().set(chief.session(), "assets_gold", 250);
    chief.send(P30406{.type = 2});
    advance(0.1);
    ASSERT_EQ(lastState(chief), 4);
    ASSERT_EQ(standing(kHigherBox).size(), 1u);
    // A blow of 1 hurts the box without felling it and makes the chief one of its strikers.
    strike(chief, standing(kHigherBox).front(), 1);
    advance(1);
    const uint16_t hp = chief.takeAll<U30403>().back().hp;
    // Without a visible loss, finding the same hp after the restart would not prove that the
    // damage was kept.
    ASSERT_LT(hp, 10000);
    // Counted before the restart, as the box is felled and its strikers are paid only after it.
    const int64_t chiefHeld = bag().count(chief.session(), kStrikersItem);

    restart(0, false, true);
    // The clients log in anew, since the restart ends their earlier sessions.
    chief = at("宗主", 120);
    member = at("门人", 120);
    enterGuildMap(chief);
    const U30401 taken = chief.takeAll<U30401>().back();
    EXPECT_EQ(taken.state, 4) << "the higher box that was paid for stands again";
    EXPECT_EQ(taken.call, "宗主");
    EXPECT_EQ(taken.hp, hp) << "as struck";
    EXPECT_EQ(gold(), 50);
    ASSERT_EQ(standing(kHigherBox).size(), 1u);
    enterGuildMap(member);
    const int64_t memberHeld = bag().count(member.session(), kStrikersItem);
    // The member deals the last blow and the chief does not strike again, so the chief's reward
    // can only come from the strike kept over the restart.
    strike(member, standing(kHigherBox).front(), 1'000'000'000);
    advance(1);
    EXPECT_EQ(lastState(chief), 5);
    EXPECT_GT(bag().count(chief.session(), kStrikersItem), chiefHeld) << "who struck before the restart is paid";
    EXPECT_GT(bag().count(member.session(), kStrikersItem), memberHeld);
    const size_t guards = standing(config::GuildBoxData.guildkey.gold_mon.value).size();
    ASSERT_GT(guards, 0u);
    // The wave's end is kept as a point in time, which the second restart must give back unchanged
    // instead of starting the countdown again.
    const uint32_t waveEnds = chief.takeAll<U30411>().back().time;

    restart(0, false, true);
    chief = at("宗主", 120);
    enterGuildMap(chief);
    const U30401 wave = chief.takeAll<U30401>().back();
    EXPECT_EQ(wave.state, 5);
    EXPECT_EQ(wave.time, waveEnds);
    EXPECT_EQ(wave.mon_num, guards);
    EXPECT_EQ(standing(config::GuildBoxData.guildkey.gold_mon.value).size(), guards);

    // The run ends while the server is stopped: the next start ends the play, and the next run begins afresh.
    restart(0, false, true);
    // A full day leads from shortly after 20:31 to the same hour of the next day, inside the next
    // run. That is why state 0 is expected and not 7, with none of the old wave's guards left.
    skip(24 * 3600);
    chief = at("宗主", 120);
    enterGuildMap(chief);
    EXPECT_EQ(chief.takeAll<U30401>().back().state, 0);
    EXPECT_TRUE(standing(config::GuildBoxData.guildkey.gold_mon.value).empty());
}

}  // namespace
}  // namespace devserver
