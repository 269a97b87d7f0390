#include <algorithm>

#include "data/proto/proto_100.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint32_t kTreasure = 100300;
constexpr uint32_t kTurnTable = 102400;
constexpr uint32_t kPoints = 100800;
constexpr int kTreasureKey = 4000603;

class ServerOperatedEvents : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    std::string gm(GameClient& client, std::vector<std::string_view> words) {
        return (*server().findGmCommand(words.front()))(client.session(), words);
    }
};

TEST_F(ServerOperatedEvents, AnOfferedEventShowsAndIsDescribedByItsKind) {
    GameClient ann = play("安");
    ann.send(P30890{.act_id = kTreasure});
    EXPECT_EQ(ann.take<U30891>().group, 1);
    ann.send(P30850{.act_id = kTreasure});
    EXPECT_EQ(ann.take<U30853>().libs.size(), 16u);
    ann.send(P30850{.act_id = kTurnTable});
    EXPECT_EQ(ann.take<U30861>().show_gain.size(), 10u);
    for (const uint32_t unknown : {100399u, 0u}) {
        ann.send(P30890{.act_id = unknown});
        ann.send(P30850{.act_id = unknown});
    }
    EXPECT_TRUE(ann.takeAll<U30891>().empty());
}

TEST_F(ServerOperatedEvents, ADrawTakesTheKeysOrElseTheGoldAndIsRefusedWithNeither) {
    GameClient ann = play("安");
    roles().set(ann.session(), "assets_gold", 0);
    ann.send(P30818{.act_id = kTreasure, .type = P30818::kOnce});
    EXPECT_TRUE(ann.takeAll<U30819>().empty());
    EXPECT_EQ(ann.takeAll<U10005>().size(), 1u);

    roles().set(ann.session(), "assets_gold", 25);
    ann.send(P30818{.act_id = kTreasure, .type = P30818::kOnce});
    EXPECT_EQ(ann.take<U30819>().gain.size(), 1u);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 5);

    bag().give(ann.session(), {{kTreasureKey, 0, 10}});
    ann.send(P30818{.act_id = kTreasure, .type = P30818::kTen});
    const U30819 ten = ann.take<U30819>();
    EXPECT_EQ(ten.gain.size(), 10u);
    EXPECT_EQ(ten.jifen, 100u);
    EXPECT_EQ(bag().count(ann.session(), kTreasureKey), 0);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 5);

    ann.send(P30816{.act_id = kTreasure});
    EXPECT_EQ(ann.take<U30817>().list.size(), 11u);
    ann.send(P30818{.act_id = kTreasure, .type = 3});
    EXPECT_TRUE(ann.takeAll<U30819>().empty());
}

TEST_F(ServerOperatedEvents, AnEventPastItsDaysNeitherDrawsNorPays) {
    GameClient ann = play("安");
    roles().set(ann.session(), "assets_gold", 1000);
    gm(ann, {"jifen", "1000"});
    skip(8 * 86400.0);  // the draw runs days 1 to 3, the points days 1 to 7
    ann.takeAll<U10005>();
    ann.send(P30818{.act_id = kTreasure, .type = P30818::kOnce});
    ann.send(P30820{.act_id = kPoints, .id = 1});
    EXPECT_TRUE(ann.takeAll<U30819>().empty());
    EXPECT_TRUE(ann.takeAll<U30821>().empty());
    EXPECT_EQ(ann.takeAll<U10005>().size(), 2u);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 1000);
}

TEST_F(ServerOperatedEvents, APointsTierIsPaidOnceAndOnlyWithItsPoints) {
    GameClient ann = play("安");
    ann.takeAll<U30804>();
    ann.send(P30803{.id = kPoints});
    // The tasks done so far earn the points, entry 0 of the data, short of tier 3's 600.
    const U30804 data = ann.take<U30804>();
    ASSERT_FALSE(data.list.empty());
    const uint32_t points = data.list.front().value;
    ASSERT_LT(points, 600u);
    ann.send(P30820{.act_id = kPoints, .id = 3});
    EXPECT_TRUE(ann.takeAll<U30821>().empty());
    gm(ann, {"jifen", std::to_string(600 - points)});
    ann.send(P30820{.act_id = kPoints, .id = 3});
    ann.send(P30820{.act_id = kPoints, .id = 3});
    ann.send(P30820{.act_id = kPoints, .id = 4});
    EXPECT_EQ(ann.take<U30821>().id, 3u);
    EXPECT_EQ(ann.takeAll<U10005>().size(), 3u);
}

TEST_F(ServerOperatedEvents, AMapThatOpensGivesWhoeverCountsDownToItTheNextOpening) {
    constexpr uint32_t kValley = 100000;
    GameClient ann = play("安");
    GameClient bo = play("博");
    ann.send(P30811{.act_id = kValley});
    const uint32_t opening = ann.take<U30810>().time;
    ASSERT_GT(opening, server().now());
    skip(opening - server().now() + 1);
    EXPECT_EQ(ann.take<U30810>().time, opening + 1800);
    EXPECT_TRUE(bo.takeAll<U30810>().empty());
}

TEST_F(ServerOperatedEvents, AGameMasterPushesAShowerToEveryoneAndOpensAnEvent) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    gm(ann, {"rain", "4000304"});
    EXPECT_EQ(ann.take<U30825>().eff, 4000304u);
    EXPECT_EQ(bo.take<U30825>().eff, 4000304u);
    // The find-treasure event runs on the first three days: opened on the fourth, it is added to every list.
    skip(3 * GameServer::kSecondsPerDay);
    for (GameClient* client : {&ann, &bo}) client->takeAll<U30807>();
    gm(ann, {"opact", "100300"});
    for (GameClient* client : {&ann, &bo}) EXPECT_EQ(client->take<U30807>().list.at(0).id, kTreasure);
    // Opened again while the clients list it, it comes in a whole list, which takes the place of theirs, so that
    // it is listed once and its hall has one tab of it.
    gm(ann, {"opact", "100300"});
    for (GameClient* client : {&ann, &bo}) {
        EXPECT_TRUE(client->takeAll<U30807>().empty());
        EXPECT_EQ(std::ranges::count(client->take<U30802>().list, kTreasure, &ActTerm::id), 1);
    }
    gm(ann, {"opact", "555"});
    EXPECT_TRUE(ann.takeAll<U30807>().empty());
    EXPECT_TRUE(ann.takeAll<U30802>().empty());
}

TEST_F(ServerOperatedEvents, AGameMasterOpensAnEventForTheDaysThatItRunsByTheCalendar) {
    GameClient ann = play("安");
    OpenActivityFeature& events = server().feature<OpenActivityFeature>();
    // The find-treasure event runs three days, an event that the calendar does not list the first week; both are
    // over by the twentieth day, and opened then they run from its midnight for as many days.
    skip(19 * GameServer::kSecondsPerDay);
    for (const auto& [event, days] : {std::pair{kTreasure, 3}, std::pair{kPoints, 7}}) {
        SCOPED_TRACE(event);
        ASSERT_FALSE(events.isRunning(event));
        ann.takeAll<U30807>();
        gm(ann, {"opact", std::to_string(event)});
        const ActTerm term = ann.take<U30807>().list.at(0);
        EXPECT_EQ(term.end_time - term.start_time, days * GameServer::kSecondsPerDay);
        EXPECT_LE(term.start_time, server().now());
        EXPECT_TRUE(events.isRunning(event));
    }
    skip(2 * GameServer::kSecondsPerDay);
    EXPECT_TRUE(events.isRunning(kTreasure));
    skip(GameServer::kSecondsPerDay);
    EXPECT_FALSE(events.isRunning(kTreasure));
    EXPECT_TRUE(events.isRunning(kPoints));
    skip(4 * GameServer::kSecondsPerDay);
    EXPECT_FALSE(events.isRunning(kPoints));
}

// An event that a game master opened runs on after a restart for the days that he gave it, and is played and claimed
// there as before.
TEST_F(ServerOperatedEvents, AnEventThatAGameMasterOpenedRunsOnAfterARestart) {
    skip(19 * GameServer::kSecondsPerDay);
    {
        GameClient opener = play("安");
        gm(opener, {"opact", std::to_string(kTreasure)});
    }
    restart();
    GameClient ann = play("安");
    EXPECT_TRUE(server().feature<OpenActivityFeature>().isRunning(kTreasure));
    roles().set(ann.session(), "assets_gold", 25);
    ann.send(P30818{.act_id = kTreasure, .type = P30818::kOnce});
    EXPECT_EQ(ann.take<U30819>().gain.size(), 1u);
    skip(3 * GameServer::kSecondsPerDay);
    EXPECT_FALSE(server().feature<OpenActivityFeature>().isRunning(kTreasure));
}

}  // namespace
}  // namespace devserver
