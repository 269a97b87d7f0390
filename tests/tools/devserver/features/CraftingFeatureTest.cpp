/*
 * Drives recipe making (P16106) and smelting (P16108) through a test client and reads the outcome
 * from both the answers and the bag. The first three tests put materials straight into the bag,
 * send requests that must be refused, check that nothing was answered or taken, and then send one
 * that succeeds on the same bag. That order matters, because an accepted request changes what the
 * later ones find. The last test restarts the server with a veteran role and looks into its
 * mailbox instead.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_161.h"
#include "data/proto/proto_164.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kRedAgate = 3020101;  // three make one of the next stage, by recipe 201
constexpr int kNextAgate = 3021101;
constexpr int kFirstLevelRecipe = 201;
constexpr int kThirtiethLevelRecipe = 206;  // sixth stage to seventh, from level 30
constexpr int kSixthAgate = 3025101;
constexpr int kCloudSword = 1002001;  // smelts into 30 forge points
constexpr int kForgePoints = 8;

class Crafting : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    RoleFeature& roles() { return server().feature<RoleFeature>(); }

    // Gives the id of the first matching copy in bag order, or 0 when the bag holds none.
    static uint32_t copyOf(Session& player, int baseId) {
        for (const ItemEntry& copy : player.state<Belongings>().bag) {
            if (copy.base_id == static_cast<uint32_t>(baseId)) return copy.id;
        }
        return 0;
    }
};

TEST_F(Crafting, ARecipeMakesAsManyAsAskedWhenTheLevelAllowsAndEveryMakingsMaterialsAreHeld) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kRedAgate, 0, 7}, {kSixthAgate, 0, 3}});

    client.send(P16106{kFirstLevelRecipe, 3});  // wants nine
    client.send(P16106{kFirstLevelRecipe, 0});
    client.send(P16106{999, 1});
    // The three copies of kSixthAgate are enough for one making, as the end of this test shows, so
    // the level alone stops this request.
    client.send(P16106{kThirtiethLevelRecipe, 1});
    EXPECT_TRUE(client.takeAll<U16107>().empty());
    EXPECT_EQ(bag().count(player, kRedAgate), 7);
    EXPECT_EQ(bag().count(player, kSixthAgate), 3);

    // Two makings take 2 × 3 = 6 of the 7 held, which leaves 1 and adds 2 of the next stage.
    client.send(P16106{kFirstLevelRecipe, 2});
    client.take<U16107>();
    EXPECT_EQ(bag().count(player, kRedAgate), 1);
    EXPECT_EQ(bag().count(player, kNextAgate), 2);

    // add takes a difference, so the current level is subtracted to land on exactly 30 whatever
    // level the role came in with.
    roles().add(player, "role_lev", 30 - roles().get(player, "role_lev"));
    client.send(P16106{kThirtiethLevelRecipe, 1});
    client.take<U16107>();
    EXPECT_EQ(bag().count(player, kSixthAgate), 0);
}

TEST_F(Crafting, SmeltingTakesTheListedCopiesForTheirYieldOrNothingAtAll) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // The sword stands last in the gift, so that lastId below is its id and not the agate's.
    bag().give(player, {{kRedAgate, 0, 1}, {kCloudSword, 0, 1}});
    const uint32_t sword = player.state<Belongings>().lastId;  // the copy just given
    const int64_t points = bag().count(player, kForgePoints);

    // The first three requests name the good sword beside an entry that cannot be smelted.
    // Smelting entry by entry would lose the sword, which is why the copy is looked up afterwards
    // as well.
    client.send(P16108{{{sword}, {sword}}});                      // one copy twice
    client.send(P16108{{{sword}, {99999}}});                      // not the role's
    client.send(P16108{{{sword}, {copyOf(player, kRedAgate)}}});  // a gem does not smelt
    client.send(P16108{});
    EXPECT_TRUE(client.takeAll<U16109>().empty());
    EXPECT_NE(BagFeature::findCopy(player, sword), nullptr);

    client.send(P16108{{{sword}}});
    client.take<U16109>();
    EXPECT_EQ(BagFeature::findCopy(player, sword), nullptr);
    EXPECT_EQ(bag().count(player, kForgePoints), points + 30);
}

TEST_F(Crafting, ASpareCostOfTheCollectionRaisesItsGroupAndOneStillNeededIsKept) {
    constexpr int kStarless = 6;  // a fashion without stars, costing one 4080006 of 50 collection points
    constexpr int kStarlessCost = 4080006;
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kCloudSword, 0, 1}});
    const uint32_t sword = player.state<Belongings>().lastId;
    // The costs come in a gift of their own, so that lastId can be read for the sword before it
    // moves on to them.
    bag().give(player, {{kStarlessCost, 1, 3}});
    const uint32_t costs = player.state<Belongings>().lastId;
    const int64_t points = bag().count(player, kForgePoints);

    // Before the fashion is lit its cost is still wanted, so nothing of the request is smelted.
    client.send(P16108{{{sword}, {costs}}});
    EXPECT_TRUE(client.takeAll<U16109>().empty());
    EXPECT_NE(BagFeature::findCopy(player, sword), nullptr);

    // Lighting the fashion spends one of the three costs, so two are left to spare for the
    // smelting request that follows.
    client.send(P16402{kStarless});
    client.takeAll<U16403>();
    client.send(P16108{{{sword}, {costs}}});
    client.take<U16109>();
    const U16409 level = client.take<U16409>();
    EXPECT_EQ(level.lev, 1u);  // two of 50 reach the first level at 100
    EXPECT_EQ(level.exp, 0u);
    EXPECT_EQ(bag().count(player, kStarlessCost), 0);
    // The fashion's cost goes to the collection, not into forge points.
    EXPECT_EQ(bag().count(player, kForgePoints), points + 30);
}

TEST_F(Crafting, AVeteranIsMailedBubbleFragmentsBoundAndUnboundOnce) {
    restart(0, /*veteran=*/true);
    const auto fragmentsMailed = [](Session& player) {
        const auto& mails = player.state<Mailbox>().mails;
        return std::ranges::count(mails, std::string("熔炉材料"), &MailRecord::subject);
    };
    {
        GameClient ann = play("安");
        const auto& mails = ann.session().state<Mailbox>().mails;
        const auto mail = std::ranges::find(mails, std::string("熔炉材料"), &MailRecord::subject);
        ASSERT_NE(mail, mails.end());
        ASSERT_EQ(mail->items.size(), 2u);
        EXPECT_EQ(mail->items[0].bind, 1);
        EXPECT_EQ(mail->items[1].bind, 0);
    }
    restart(0, /*veteran=*/true);
    GameClient again = play("安");
    // The role of the first login returns here, so a second mail beside the kept one would make
    // this count 2.
    EXPECT_EQ(fragmentsMailed(again.session()), 1);
}

}  // namespace
}  // namespace devserver
