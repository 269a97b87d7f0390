/*
 * Tests the artefacts, which are claimed, fed and worn. One and the same request claims an
 * artefact that the role does not have yet and feeds one that it has, so most tests send it once
 * before they begin to feed. A record consists of id, step, star and the experience gathered
 * towards the next star, and the helpers turn each reply into one so that whole runs can be
 * compared. Claims depend on the role's level or on its ladder record, and feeds on the essence in
 * its bag.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_100.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_213.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ladder/LadderState.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEssence = 4110801;
constexpr uint8_t kGourd = 1;  // from level 501; a feed costs one essence up to step 3
constexpr uint8_t kBell = 3;   // claimed through the ladder
constexpr uint8_t kWornKey = 147;

class ServerFabao : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    static bool wasRefused(GameClient& client) { return !client.takeAll<U10005>().empty(); }
    static FaqiRecord recordOf(const U21304& reply) { return {reply.id, reply.step, reply.star, reply.exp}; }
    /// Feeds until the reply's step or star differs from `from`, and gives the replies' records.
    static std::vector<FaqiRecord> feedPast(GameClient& client, FaqiRecord from) {
        std::vector<FaqiRecord> seen;
        // The limit keeps the loop from running on if the star never changes.
        for (int feed = 0; feed < 100; ++feed) {
            client.send(P21303{from.id});
            const std::vector<U21304> replies = client.takeAll<U21304>();
            // A refused feed sends no reply and ends the run. The result may then be empty, so
            // callers that read its last record need enough essence or a check.
            if (replies.size() != 1) break;
            seen.push_back(recordOf(replies.front()));
            if (seen.back().step != from.step || seen.back().star != from.star) break;
        }
        return seen;
    }
};

TEST_F(ServerFabao, AClaimNeedsItsConditionAndAKnownArtefact) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // One level below what the gourd asks for.
    roles().setLevel(player, 500);
    client.send(P21303{kGourd});
    EXPECT_TRUE(wasRefused(client));
    client.send(P21303{99});
    EXPECT_TRUE(wasRefused(client));
    roles().setLevel(player, 510);
    client.send(P21303{kBell});
    EXPECT_TRUE(wasRefused(client)) << "ten ladder fights needed";
    EXPECT_TRUE(client.takeAll<U21304>().empty());

    client.send(P21303{kGourd});
    // The claim costs nothing: the role holds no essence yet and starts at step 1, star 0.
    EXPECT_EQ(recordOf(client.take<U21304>()), (FaqiRecord{kGourd, 1, 0, 0}));
    client.send(P21301{});
    EXPECT_THAT(client.take<U21302>().list, ElementsAre(FaqiRecord{kGourd, 1, 0, 0}));
}

TEST_F(ServerFabao, ALadderConditionCountsTheLaddersFightsOrItsWins) {
    constexpr uint8_t kFan = 4;  // ten ladder wins
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 510);
    // A reference to the server's own record, so the values written below are what the claim's
    // condition reads.
    LadderRecord& ladder = server().feature<LadderFeature>().recordOf(player);
    // Nine fights and nine wins are each one short of the ten asked for.
    ladder.totle = 9;
    ladder.succ = 9;
    for (const uint8_t id : {kBell, kFan}) {
        client.send(P21303{id});
        EXPECT_TRUE(wasRefused(client)) << int{id};
    }
    ladder.totle = 10;
    client.send(P21303{kBell});
    EXPECT_EQ(client.take<U21304>().id, kBell);
    // Ten fights are recorded now but still nine wins, which opens the bell and not the fan.
    client.send(P21303{kFan});
    EXPECT_TRUE(wasRefused(client)) << "fights do not count as wins";
    ladder.succ = 10;
    client.send(P21303{kFan});
    EXPECT_EQ(client.take<U21304>().id, kFan);
}

TEST_F(ServerFabao, AFeedTakesItsCostAndCarriesOnlyWhatIsLeftToTheNextStarAndStep) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 510);
    client.send(P21303{kGourd});
    client.takeAll<U21304>();

    client.send(P21303{kGourd});
    EXPECT_TRUE(wasRefused(client)) << "no essence";
    // The amount has to last through all of step 1: once it ran out, feedPast would return nothing
    // and the loop below would read the last record of an empty list.
    bag().give(player, {{kEssence, 1, 200}});
    // Row "1_1_0" holds 7: three a feed, so the third lights star 1 with 2 over.
    EXPECT_THAT(feedPast(client, {kGourd, 1, 0, 0}),
                ElementsAre(FaqiRecord{kGourd, 1, 0, 3}, FaqiRecord{kGourd, 1, 0, 6}, FaqiRecord{kGourd, 1, 1, 2}));
    EXPECT_EQ(bag().count(player, kEssence), 197);

    // The step's tenth star leads to the next step's first row.
    FaqiRecord now{kGourd, 1, 1, 2};
    while (now.step == 1) now = feedPast(client, now).back();
    EXPECT_EQ(now.step, 2);
    EXPECT_EQ(now.star, 0);
    // A feed adds three points and a star needs at least one more to be reached, so no more than
    // two can be left over.
    EXPECT_LT(now.exp, 3u);
}

TEST_F(ServerFabao, TheTopRowTakesNoMoreFeeds) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 510);
    client.send(P21303{kGourd});
    client.takeAll<U21304>();
    bag().give(player, {{kEssence, 1, 9999}});
    FaqiRecord now{kGourd, 1, 0, 0};
    // Each round lights one star. The bound of 200 ends the loop should the top never be reached,
    // and the comparison after it then fails.
    for (int star = 0; star < 200 && !(now.step == 10 && now.star == 10); ++star) {
        const auto fed = feedPast(client, now);
        // Guards the read of the last record and names the step and star at which feeding stopped.
        ASSERT_FALSE(fed.empty()) << int(now.step) << "_" << int(now.star);
        now = fed.back();
    }
    // At the top there is no next star to carry to, so the experience left over is dropped and
    // stands at 0.
    EXPECT_EQ(now, (FaqiRecord{kGourd, 10, 10, 0}));
    // Compared after the refused feed, which must not take any essence.
    const int64_t left = bag().count(player, kEssence);
    client.send(P21303{kGourd});
    EXPECT_TRUE(wasRefused(client));
    EXPECT_EQ(bag().count(player, kEssence), left);
}

TEST_F(ServerFabao, OnlyAClaimedArtefactIsWornAndThoseAroundSeeIt) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    Session& player = ann.session();
    roles().setLevel(player, 510);
    // Drops what bob heard about ann earlier, so the message read below comes from the artefact
    // being put on.
    bob.takeAll<U13043>();
    ann.send(P21305{kGourd});
    EXPECT_TRUE(wasRefused(ann));
    EXPECT_EQ(roles().get(player, "faqi_id"), 0);

    ann.send(P21303{kGourd});
    ann.send(P21305{kGourd});
    EXPECT_EQ(roles().get(player, "faqi_id"), kGourd);
    const U13043 seen = bob.take<U13043>();
    EXPECT_EQ(seen.id, player.role().id);
    ASSERT_EQ(seen.elems.size(), 1u);
    // The value sent to those around is the id of the worn artefact, 1 for the gourd. The key is
    // widened to int so that a failure prints it as a number.
    EXPECT_EQ(std::pair(int{seen.elems[0].key}, seen.elems[0].val), std::pair(int{kWornKey}, 1u));
}

TEST_F(ServerFabao, AVeteranWearsAFedArtefactAndHoldsEssence) {
    restart(0, true);
    GameClient client = enter("老手");
    client.send(P21301{});
    EXPECT_THAT(client.take<U21302>().list, ElementsAre(FaqiRecord{kGourd, 1, 2, 4}));
    EXPECT_EQ(roles().get(client.session(), "faqi_id"), kGourd);
    EXPECT_GE(bag().count(client.session(), kEssence), 60);
    // Not in the veteran's list above, so this request is a claim and has to answer with a fresh
    // record.
    client.send(P21303{2});
    EXPECT_EQ(recordOf(client.take<U21304>()), (FaqiRecord{2, 1, 0, 0})) << "the mirror opens at level 505";
}

}  // namespace
}  // namespace devserver
