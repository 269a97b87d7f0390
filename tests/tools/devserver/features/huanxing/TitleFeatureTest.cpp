/*
 * Plays a client against the test server to check how titles are gained, worn, lost and starred. A
 * test sends a request packet, takes the answer out of the client's queue and reads the role's
 * "title" attribute, which holds the worn title or 0. Owning and wearing are checked apart: a
 * grant or an item adds to the owned list, and a separate request puts the title on. Time is moved
 * by skip, and an expired title shows up as lost at the next list request.
 */
#include "data/cfg/AttrData.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_163.h"
#include "data/proto/proto_164.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "devserver/features/huanxing/TitleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kDeedItem = 6020101;  // grants 21001
constexpr int16_t kDeed = 21001;
constexpr int16_t kEmperor = 20000;

class ServerTitles : public WorldTest {
protected:
    TitleFeature& titles() { return server().feature<TitleFeature>(); }

    // The request to use an item names the copy's own id, so the bag is listed first and the first
    // copy with this base id is used. Older U16001 packets are dropped beforehand, or take could
    // return a list from before the item was given. The return inside the loop means that FAIL is
    // reached just when no copy matches.
    static void use(GameClient& client, uint32_t baseId) {
        client.takeAll<U16001>();
        client.send(P16000{2});
        for (const ItemEntry& copy : client.take<U16001>().items) {
            if (copy.base_id == baseId) return client.send(P16011{copy.id, 1, baseId});
        }
        FAIL() << "no copy of " << baseId;
    }
};

TEST_F(ServerTitles, AnItemGrantsItsTitleWhichOnlyItsOwnerMayWear) {
    GameClient ann = play("安");
    // Nothing is owned yet, so the answer is 0 and the attribute stays at 0.
    ann.send(P16302{kDeed});
    EXPECT_EQ(ann.take<U16303>().res, 0);
    EXPECT_EQ(roles().get(ann.session(), "title"), 0);

    server().feature<BagFeature>().give(ann.session(), {{kDeedItem, 1, 1}});
    use(ann, kDeedItem);
    const U16306 gained = ann.take<U16306>();
    EXPECT_EQ(gained.id, kDeed);
    EXPECT_EQ(gained.type, 1);
    EXPECT_EQ(roles().get(ann.session(), "title"), 0) << "gaining a title does not put it on";

    ann.send(P16302{kDeed});
    EXPECT_EQ(ann.take<U16303>().res, 1);
    EXPECT_EQ(roles().get(ann.session(), "title"), kDeed);
    // Taking off names the title: kEmperor is not the worn one and is refused, while kDeed is
    // accepted and brings the attribute back to 0.
    ann.send(P16304{kEmperor});
    EXPECT_EQ(ann.take<U16305>().res, 0);
    ann.send(P16304{kDeed});
    EXPECT_EQ(ann.take<U16305>().res, 1);
    EXPECT_EQ(roles().get(ann.session(), "title"), 0);

    // The title was taken off but is still owned, so a star can be set on it and it is still the
    // one entry of the list.
    titles().setStar(ann.session(), kDeed, 4);
    ann.send(P16300{});
    const U16301 list = ann.take<U16301>();
    ASSERT_EQ(list.list.size(), 1u);
    EXPECT_EQ(list.list[0].star, 4);
    EXPECT_EQ(list.list[0].ts, 0);
}

TEST_F(ServerTitles, ATitleWhoseTimeIsOverIsTakenBackAndTakenOff) {
    GameClient ann = play("安");
    titles().grant(ann.session(), kEmperor, 60);
    ann.takeAll<U16306>();
    ann.send(P16302{kEmperor});
    EXPECT_EQ(ann.take<U16303>().res, 1);

    // One second past the 60 granted. The loss is told, the list is empty and the worn title is
    // cleared without a request to take it off.
    skip(61);
    ann.send(P16300{});
    EXPECT_EQ(ann.take<U16307>().id, kEmperor);
    EXPECT_TRUE(ann.take<U16301>().list.empty());
    EXPECT_EQ(roles().get(ann.session(), "title"), 0);
    ann.send(P16302{kEmperor});
    EXPECT_EQ(ann.take<U16303>().res, 0);
}

TEST_F(ServerTitles, AStarIsPaidForAndKeptWithTheTitle) {
    GameClient ann = play("安");
    ann.send(P16407{.group = 1, .id = kDeed});
    EXPECT_TRUE(ann.takeAll<U16408>().empty()) << "not owned";

    titles().grant(ann.session(), kDeed);
    // The price is read from the table's first row, which is the step from no star to the first.
    const config::ItemAmount cost = config::OutlookData.starStep.at(kDeed).front().cost.front();
    ann.send(P16407{.group = 1, .id = kDeed});
    EXPECT_TRUE(ann.takeAll<U16408>().empty()) << "nothing to pay with";
    server().feature<BagFeature>().give(ann.session(), {cost});
    ann.send(P16407{.group = 1, .id = kDeed});
    EXPECT_EQ(ann.take<U16408>().lev, 1);
    EXPECT_EQ(titles().starOf(ann.session(), kDeed), 1);
    // Exactly one price was given, so having none of it left shows that the star was paid for.
    EXPECT_FALSE(server().feature<BagFeature>().has(ann.session(), {cost}));

    // The title group's total counts the owned titles with their stars.
    ann.send(P16411{.group = 1});
    const U16412 total = ann.take<U16412>();
    // Row 0 of starStep holds the price of the first star and row 1 the attributes that a title
    // with one star has, so the expected damage is the title's own plus that of row 1.
    const int64_t dmg = config::OutlookData.DATA1.at(kDeed).attr.at("dmg") +
                        config::OutlookData.starStep.at(kDeed).at(1).attr.at("dmg");
    const auto dmgNumber = config::AttrData.mapping.at("dmg").number;
    // The packet names an attribute by its number, not by the key "dmg" that the tables use.
    const auto entry = std::ranges::find(total.attr, dmgNumber, &OutlookAttr::type);
    ASSERT_NE(entry, total.attr.end());
    EXPECT_EQ(entry->value, dmg);
}

TEST_F(ServerTitles, AVeteranWearsAStarredTitleAndIsMailedTheItemsOfMore) {
    // The restart comes before play, because the client has to belong to the server that set up
    // the veteran.
    restart(0, /*veteran=*/true);
    GameClient ann = play("安");
    EXPECT_EQ(roles().get(ann.session(), "title"), kDeed);
    ann.send(P16300{});
    const U16301 list = ann.take<U16301>();
    ASSERT_EQ(list.list.size(), 2u);
    EXPECT_EQ(list.list[0].star, 3);
    EXPECT_GT(list.list[1].ts, 0) << "the second for a while";
    const auto& mails = ann.session().state<Mailbox>().mails;
    const auto titles = std::ranges::find(mails, std::string("称号奖励"), &MailRecord::subject);
    ASSERT_NE(titles, mails.end());
    EXPECT_EQ(titles->items.at(0).base_id, 6020103);
}

}  // namespace
}  // namespace devserver
