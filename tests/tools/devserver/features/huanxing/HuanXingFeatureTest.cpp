/*
 * Checks a role's collection of looks: activating one with its cost item, wearing it, raising its
 * stars, summing its group's attributes and turning spare cost items into the group's collection
 * level. Activation comes first, as a look that is not activated can be neither worn nor raised.
 * Titles are granted and starred through TitleFeature, yet count for the same collection. Tests
 * put items into the bag, send a request and compare the reply with the bag and with
 * config::OutlookData.
 */
#include <gmock/gmock.h>

#include "data/cfg/OutlookData.h"
#include "data/proto/proto_164.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/huanxing/HuanXingFeature.h"
#include "devserver/features/huanxing/TitleFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using config::OUTLOOK::FASHION;
using testing::ElementsAre;

constexpr int kStarred = 3;   // costs one 4080003, raised by the fashion star stone
constexpr int kStarless = 6;  // costs one 4080006
constexpr int kStarredCost = 4080003;
constexpr int kStarlessCost = 4080006;
constexpr int kStone = 4089000;
constexpr int kObtained = 205;  // a mount skin won elsewhere
constexpr int kTitle = 20000;

class ServerCollection : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    RoleFeature& roles() { return server().feature<RoleFeature>(); }
    HuanXingFeature& collection() { return server().feature<HuanXingFeature>(); }
    static uint32_t copyOf(Session& player, int baseId) {
        for (const ItemEntry& copy : player.state<Belongings>().bag) {
            if (copy.base_id == static_cast<uint32_t>(baseId)) return copy.id;
        }
        return 0;
    }
    /// Whether the request brought a reply of that type, after its bag messages.
    template <class U>
    bool answered(GameClient& client) {
        // Empties the queue of that type, so a second call tells of later replies alone. A refused
        // request is seen by the lack of any.
        return !client.takeAll<U>().empty();
    }
};

TEST_F(ServerCollection, ActivationTakesTheCostOnceAndNothingElseActivates) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // Four requests that must bring no reply: one without its cost, one for a skin won elsewhere,
    // one for a title and one for an id that does not exist.
    client.send(P16402{kStarred});  // nothing held
    client.send(P16402{kObtained});
    client.send(P16402{kTitle});
    client.send(P16402{-1});
    EXPECT_FALSE(answered<U16403>(client));

    // Two are given, so that the second request could pay. The one left over shows that it was
    // refused for being activated already and that nothing was taken.
    bag().give(player, {{kStarredCost, 1, 2}});
    client.send(P16402{kStarred});
    const U16403 activated = client.take<U16403>();
    EXPECT_EQ(activated.id, kStarred);
    EXPECT_THAT(activated.extra, ElementsAre(OutlookExtra{1, 0}, OutlookExtra{17, 0}));
    client.send(P16402{kStarred});
    EXPECT_FALSE(answered<U16403>(client));
    EXPECT_EQ(bag().count(player, kStarredCost), 1);

    client.send(P16400{});
    const U16401 list = client.take<U16401>();
    ASSERT_EQ(list.list.size(), 1u);
    EXPECT_EQ(list.list[0].id, kStarred);
}

TEST_F(ServerCollection, WearingNeedsTheActivationAndShowsTheLook) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // Asked before the activation, so there is no reply and nothing is worn.
    client.send(P16404{kStarred});
    EXPECT_FALSE(answered<U16405>(client));

    bag().give(player, {{kStarredCost, 1, 1}});
    client.send(P16402{kStarred});
    client.send(P16404{kStarred});
    const U16405 worn = client.take<U16405>();
    EXPECT_EQ(worn.group, FASHION);
    EXPECT_EQ(worn.id, kStarred);
    const config::OutlookRow& row = config::OutlookData.DATA1.at(kStarred);
    // The table has one skin for sex 0 and another for the rest, and the role shows the one of its
    // own sex.
    EXPECT_EQ(roles().get(player, "skin_fashion"), player.role().sex == 0 ? row.res_xx : row.res_xy);
    client.send(P16400{});
    // The list of the collection tells the worn look too, beside the activated ones.
    EXPECT_EQ(client.take<U16401>().use_list.at(0).value, kStarred);
}

TEST_F(ServerCollection, AStarTakesItsStepsCostUpToTheTop) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // Two stones: the first star takes one, and the second would take two. With one left that step
    // is refused, and the stone stays in the bag.
    bag().give(player, {{kStarredCost, 1, 1}, {kStone, 1, 2}});
    client.send(P16407{FASHION, kStarred});  // not activated
    client.send(P16402{kStarred});
    client.take<U16403>();
    client.send(P16407{config::OUTLOOK::MOUNT, kStarred});  // the wrong group
    EXPECT_FALSE(answered<U16408>(client));

    client.send(P16407{FASHION, kStarred});
    client.send(P16407{FASHION, kStarred});  // star 1 to 2 takes two, and one is left
    EXPECT_EQ(client.take<U16408>().lev, 1);
    EXPECT_FALSE(answered<U16408>(client));
    EXPECT_EQ(bag().count(player, kStone), 1);

    bag().give(player, {{kStone, 1, 999}});
    // Sends the maximum plus one requests, while the maximum less one would do from star 1. The
    // two extra ones must not lift the star over the top.
    for (int star = 2; star <= config::OUTLOOK_MAX_STAR + 2; ++star) client.send(P16407{FASHION, kStarred});
    const std::vector<U16408> raised = client.takeAll<U16408>();
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back().lev, config::OUTLOOK_MAX_STAR);
}

TEST_F(ServerCollection, TotalsSumTheActivatedWithTheirStarBonus) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kStarredCost, 1, 1}, {kStone, 1, 1}});
    client.send(P16402{kStarred});
    client.send(P16407{FASHION, kStarred});
    client.send(P16411{FASHION});
    const U16412 total = client.take<U16412>();
    const config::OutlookRow& row = config::OutlookData.DATA1.at(kStarred);
    // The bonus of star 1 is read from the table and added to the look's own value, as this is the
    // one activated look of its group.
    const int64_t bonus = config::OutlookData.starStep.at(kStarred).at(1).attr.valueOf("dmg");
    // The reply numbers its attributes, and type 4 is the one compared with the table's dmg.
    const auto dmg = std::ranges::find(total.attr, 4, &OutlookAttr::type);
    ASSERT_NE(dmg, total.attr.end());
    EXPECT_EQ(dmg->value, row.attr.valueOf("dmg") + bonus);
}

TEST_F(ServerCollection, OnlySpareCostsRaiseTheCollection) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kStarlessCost, 1, 3}, {kStarredCost, 1, 2}});
    EXPECT_TRUE(HuanXingFeature::isCollectionCost(kStarlessCost));
    EXPECT_FALSE(HuanXingFeature::isCollectionCost(kStone));
    EXPECT_FALSE(collection().addCollectionExp(player, kStarlessCost, 2));  // still needed to activate

    // Activating takes one of the three, and the look has no stars to raise, so further copies are
    // spare from here on.
    client.send(P16402{kStarless});
    client.send(P16402{kStarred});
    EXPECT_FALSE(collection().isSpareCost(player, kStarredCost));  // still needed for stars
    // Two at 50 each make 100, which is level 1 with nothing over.
    ASSERT_TRUE(collection().addCollectionExp(player, kStarlessCost, 2));
    const U16409 level = client.take<U16409>();
    EXPECT_EQ(level.group, FASHION);
    EXPECT_EQ(level.lev, 1u);  // 50 each, and the first level takes 100
    EXPECT_EQ(level.exp, 0u);
    // Brings the total to three, though the activation left two in the bag. The method adds what
    // its caller names and does not ask the bag for it.
    ASSERT_TRUE(collection().addCollectionExp(player, kStarlessCost, 1));
    // Takes the message of the raise out of the queue, as the request below is answered with one
    // of the same type.
    client.take<U16409>();
    client.send(P16410{FASHION});
    const U16409 asked = client.take<U16409>();
    EXPECT_EQ(asked.lev, 1u);
    EXPECT_EQ(asked.exp, 50u);
}

TEST_F(ServerCollection, TitlesCountForTheirGroupThroughTheirOwnFeature) {
    GameClient client = enter("甲");
    Session& player = client.session();
    const int titleCost = config::OutlookData.DATA1.at(kTitle).loss.at(0).base_id;
    EXPECT_TRUE(HuanXingFeature::isCollectionCost(titleCost));
    EXPECT_FALSE(collection().isSpareCost(player, titleCost)) << "not owned";

    auto& titles = server().feature<TitleFeature>();
    // Granted without its cost item. Owning the title is not enough to make that item spare while
    // stars can still be raised.
    titles.grant(player, kTitle);
    EXPECT_FALSE(collection().isSpareCost(player, titleCost)) << "its stars still want it";
    // At the top star the title has no more use for its cost item, which now counts towards the
    // TITLE group.
    titles.setStar(player, kTitle, config::OUTLOOK_MAX_STAR);
    EXPECT_TRUE(collection().addCollectionExp(player, titleCost, 1));
    EXPECT_EQ(client.take<U16409>().group, config::OUTLOOK::TITLE);

    client.send(P16411{config::OUTLOOK::TITLE});
    EXPECT_FALSE(client.take<U16412>().attr.empty());
}

// An earlier version drew the first dragon soul as skin 1501, which now is the golden carp of another look: a role
// that it saved wearing the look keeps that skin in its file, and shows the look as the table has it at its next
// entering.
TEST_F(ServerCollection, AWornLookIsDrawnAsTheTableHasItNowWhateverTheRoleFileKept) {
    constexpr int kBlueDragon = 1001;
    constexpr int kItsCost = 4081001;
    constexpr int kSkinOfOld = 1501;
    const config::OutlookRow& look = config::OutlookData.DATA1.at(kBlueDragon);
    // Were the table to hold the old skin, the final check would pass without any redrawing, so
    // the test stops here.
    ASSERT_NE(look.res_xx, kSkinOfOld);
    {
        // The client and the session reference end with this block, before the restart.
        GameClient client = enter("甲");
        Session& player = client.session();
        bag().give(player, {{kItsCost, 1, 1}});
        client.send(P16402{kBlueDragon});
        client.send(P16404{kBlueDragon});
        ASSERT_EQ(client.take<U16405>().id, kBlueDragon);
        // What the earlier version wrote: the same collection, and the skin of its table.
        roles().setQuietly(player, "skin_dragon_soul", kSkinOfOld);
    }
    restart();
    GameClient again = play("甲");
    // No request to wear is sent after the restart, so entering alone has replaced the saved skin.
    EXPECT_EQ(roles().get(again.session(), "skin_dragon_soul"), look.res_xx);
}

TEST_F(ServerCollection, GroupsWithoutRowsAreRefused) {
    GameClient client = enter("甲");
    // Refused means no reply at all, neither a level of 0 nor an empty sum of attributes.
    client.send(P16410{config::OUTLOOK::MEIREN});
    client.send(P16411{200});
    EXPECT_FALSE(answered<U16409>(client));
    EXPECT_FALSE(answered<U16412>(client));
}

}  // namespace
}  // namespace devserver
