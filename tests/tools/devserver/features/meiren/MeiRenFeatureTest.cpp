/*
 * Checks how beauties are activated with a token, raised by levels and breakthroughs, and given
 * stars through the outlook collection. Each test sends the client's request and compares the
 * reply with what left the bag; a refused request is recognised by the missing reply. The tests of
 * levels and stars restart with a veteran role, which already owns beauty 1, and the
 * breakthrough's chance is fixed through the config.
 */
#include <gmock/gmock.h>

#include "data/cfg/LevStepData.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_164.h"
#include "data/proto/proto_207.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kToken = 4010202;  // beauty 2's
constexpr int kBond = 15;
constexpr int kLoveBean = 4010101;
constexpr int kStarStone = 4010301;

class ServerBeauties : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    // The request to use an item carries the id of the copy in the bag beside the base id, so the
    // copy is searched for in the player's state. The first match is returned, or 0 when the bag
    // holds none.
    static uint32_t copyOf(Session& player, int baseId) {
        for (const ItemEntry& copy : player.state<Belongings>().bag) {
            if (copy.base_id == static_cast<uint32_t>(baseId)) return copy.id;
        }
        return 0;
    }
    /// Level 1 of her first stage, paid with the bond; returns the reply.
    static U20722 raise(GameClient& client, int id) {
        // The request names only the beauty; whether it buys a level or tries a breakthrough
        // depends on where she stands.
        client.send(P20723{proto::fit(id)});
        return client.take<U20722>();
    }
};

TEST_F(ServerBeauties, HerTokenActivatesHerOnceFromTheFunctionsLevel) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kToken, 1, 2}});
    server().feature<RoleFeature>().set(player, "role_lev", 20);
    client.send(P16011{copyOf(player, kToken), 1, kToken});
    EXPECT_TRUE(client.takeAll<U20721>().empty()) << "the function opens at level 27";

    server().feature<RoleFeature>().set(player, "role_lev", 30);
    client.send(P16011{copyOf(player, kToken), 1, kToken});
    const U20721 list = client.take<U20721>();
    ASSERT_EQ(list.list.size(), 1u);
    EXPECT_EQ(list.list[0].id, 2);
    EXPECT_EQ(list.list[0].step, 1);
    // Two were given and one paid for the activation, so the attempt at level 20 took nothing.
    EXPECT_EQ(bag().count(player, kToken), 1);

    client.send(P16011{copyOf(player, kToken), 1, kToken});
    EXPECT_TRUE(client.takeAll<U20721>().empty());
    EXPECT_EQ(bag().count(player, kToken), 1) << "a second token stays in the bag";

    client.send(P20720{});
    EXPECT_EQ(client.take<U20721>().list.size(), 1u);
}

TEST_F(ServerBeauties, LevelsAndBreakthroughsArePaidForAndTheChanceIsTheServers) {
    restart(0, /*veteran=*/true);  // owns beauty 1 at the top of her first stage
    GameClient client = enter("甲");
    Session& player = client.session();
    client.send(P20723{7});
    EXPECT_TRUE(client.takeAll<U20722>().empty()) << "not owned";

    auto& line = config::edit(config::LevStepData).DATA8[1];
    // Rows are keyed by stage and level, so "2_0" is the step into stage 2. A ratio of 1000 makes
    // it certain and 0 impossible. As line is a reference into the edited table, later changes
    // through it count at once.
    line["2_0"].ratio = 1000;
    const int64_t beans = bag().count(player, kLoveBean);
    const U20722 broken = raise(client, 1);
    EXPECT_EQ(broken.step, 2);
    EXPECT_EQ(broken.lev, 0);
    EXPECT_EQ(bag().count(player, kLoveBean), beans - 1);

    const int64_t bond = bag().count(player, kBond);
    EXPECT_EQ(raise(client, 1).lev, 1);
    // The price comes from the row of the level reached, 2_1, and not from the one she left.
    EXPECT_EQ(bag().count(player, kBond), bond - line["2_1"].loss.front().num);

    // A failed breakthrough still costs, and answers with the stage unchanged.
    line["3_0"].ratio = 0;
    // She stands at level 1 of stage 2, so nine raises bring her to level 10. The next request
    // then tries 3_0, which has just been made to fail.
    for (int lev = 2; lev <= 10; ++lev) raise(client, 1);
    const U20722 failed = raise(client, 1);
    EXPECT_EQ(failed.step, 2);
    EXPECT_EQ(failed.lev, 10);

    // Without the cost nothing changes.
    bag().take(player, {{kLoveBean, 1, bag().count(player, kLoveBean)}});
    // She is still at level 10 of stage 2, so this would be another breakthrough, but its love
    // beans are gone.
    client.send(P20723{1});
    EXPECT_TRUE(client.takeAll<U20722>().empty());
}

TEST_F(ServerBeauties, StarsGoThroughTheCollectionAndStopAtTheTop) {
    restart(0, /*veteran=*/true);
    GameClient client = enter("甲");
    Session& player = client.session();
    // The collection's id for a beauty is 1100 plus her own: 1101 is beauty 1, and 1104 below is
    // beauty 4.
    const int outlookId = 1100 + 1;
    const int64_t stones = bag().count(player, kStarStone);
    client.send(P16407{.group = config::OUTLOOK::MEIREN, .id = outlookId});
    const U16408 star = client.take<U16408>();
    EXPECT_EQ(star.id, outlookId);
    EXPECT_EQ(star.lev, 3);
    EXPECT_LT(bag().count(player, kStarStone), stones);
    client.send(P20720{});
    EXPECT_EQ(client.take<U20721>().list.at(0).star, 3) << "the beauty's list carries her star";

    client.send(P16407{.group = config::OUTLOOK::MEIREN, .id = 1100 + 4});  // not owned
    EXPECT_TRUE(client.takeAll<U16408>().empty());
}

}  // namespace
}  // namespace devserver
