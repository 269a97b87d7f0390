/*
 * Checks the finding back of groups open at the role's level, for gold or for free, one at a time
 * or all at once. list() asks for what is on offer, and a successful request is answered with a
 * new, shorter list. A refusal shows as U10005 with no list, so the tests look at both. player()
 * sets the level before anything is asked, since the list depends on it.
 */
#include "data/proto/proto_100.h"
#include "data/proto/proto_211.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerFindBack : public WorldTest {
protected:
    GameClient player(int64_t level) {
        GameClient client = play("寻回");
        roles().set(client.session(), "role_lev", level);
        // Lists sent up to now are dropped, so a later take() reads one that belongs to the test's
        // own request.
        client.takeAll<U21101>();
        return client;
    }
    static U21101 list(GameClient& client) {
        client.send(P21100{});
        return client.take<U21101>();
    }
    int64_t get(GameClient& client, std::string_view label) { return roles().get(client.session(), label); }
    static std::vector<uint32_t> groups(const U21101& list) {
        std::vector<uint32_t> found;
        for (const U21101::Entry& entry : list.list) found.push_back(entry.group);
        return found;
    }
    // Reading uses up the waiting U10005 messages, so each call covers only the requests since the
    // one before.
    static bool refused(GameClient& client) { return !client.takeAll<U10005>().empty(); }
};

TEST_F(ServerFindBack, ListsTheGroupsOpenByLevelAndEachCanBeFoundBackOnceADay) {
    GameClient low = player(20);
    EXPECT_THAT(groups(list(low)), testing::ElementsAre(19u));
    GameClient client = player(60);
    const U21101 all = list(client);
    ASSERT_GE(all.list.size(), 5u);
    const U21101::Entry first = all.list.front();

    roles().set(client.session(), "assets_gold_bind", 10);
    // Bound and unbound gold together are 10 more than the price. For a price of 50, the 10 bound
    // go first, then 40 of the 50 unbound, which leaves 10; taking gold first would leave none and
    // the bound 10 untouched.
    roles().set(client.session(), "assets_gold", first.gold);
    client.send(P21102{.group = first.group});
    // Bound gold goes first, then gold.
    EXPECT_EQ(get(client, "assets_gold_bind"), 0);
    EXPECT_EQ(get(client, "assets_gold"), 10);
    const U21101 after = client.take<U21101>();
    EXPECT_EQ(after.list.size(), all.list.size() - 1);
    EXPECT_THAT(groups(after), testing::Not(testing::Contains(first.group)));

    // P21103 is a different request from the one that succeeded, so the two share the group's
    // single use for the day.
    client.send(P21103{.group = first.group});
    EXPECT_TRUE(refused(client)) << "found back already today";
    EXPECT_TRUE(client.takeAll<U21101>().empty());
    skip(GameServer::kSecondsPerDay);
    EXPECT_THAT(groups(list(client)), testing::Contains(first.group));
}

TEST_F(ServerFindBack, RefusesShortMoneyAndUnlistedGroupsAndFindsBackEverythingAtOnce) {
    GameClient client = player(60);
    const U21101 all = list(client);
    int64_t price = 0;
    for (const U21101::Entry& entry : all.list) price += entry.gold;
    roles().set(client.session(), "assets_gold_bind", 0);
    // One short of the sum for the whole list. The purchase fails as a whole: no gold is taken and
    // no group is found back.
    roles().set(client.session(), "assets_gold", price - 1);
    client.send(P21104{});
    EXPECT_TRUE(refused(client));
    EXPECT_EQ(get(client, "assets_gold"), price - 1);
    EXPECT_TRUE(client.takeAll<U21101>().empty());

    client.send(P21102{.group = 22});
    EXPECT_TRUE(refused(client)) << "a group that is not listed";

    const int64_t exp = get(client, "assets_exp");
    // P21105 clears the whole list and adds experience while the gold stays one short of the
    // price, so it can have charged nothing.
    client.send(P21105{});
    EXPECT_TRUE(client.take<U21101>().list.empty());
    EXPECT_GT(get(client, "assets_exp"), exp);
    EXPECT_EQ(get(client, "assets_gold"), price - 1) << "free";
    client.send(P21104{});
    EXPECT_TRUE(refused(client)) << "nothing is left";
}

}  // namespace
}  // namespace devserver
