// The development server's egg smash and turntable: what a twist costs and gives, the milestones paid once, the
// turntable's pool and the record that every player is sent.
#include <algorithm>

#include "data/proto/proto_100.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/operated/DrawKinds.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint32_t kEgg = 101700;
constexpr uint32_t kTurnTable = 102400;
constexpr int kTicket = 4000605;
constexpr int kTurnKey = 4000604;

class ServerDraws : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    /// The last data of the event that has arrived; other events' data come too, as spending changes them.
    static U30804 lastData(GameClient& client, uint32_t actId) {
        const std::vector<U30804> all = client.takeAll<U30804>();
        // Searching from the back finds the newest data. When there is none, the failure has to
        // come before the return, as the end of the list cannot be read.
        const auto last =
            std::find_if(all.rbegin(), all.rend(), [actId](const U30804& data) { return data.id == actId; });
        if (last == all.rend()) engine::fail("no data of event {}", actId);
        return *last;
    }
    /// The twists made, as the event's data counts them.
    static uint32_t twistsOf(GameClient& client) {
        // Asks for fresh data, while lastData by itself reads what the server has sent unasked.
        client.send(P30803{.id = kEgg});
        return lastData(client, kEgg).list.at(0).value;
    }
};

TEST_F(ServerDraws, TheEggIsDescribedWithItsMilestonesAndTwistsForATicketOrElseYuanbao) {
    GameClient ann = play("安");
    ann.send(P30890{.act_id = kEgg});
    EXPECT_EQ(ann.take<U30891>().group, 8);
    ann.send(P30850{.act_id = kEgg});
    const U30858 config = ann.take<U30858>();
    EXPECT_EQ(config.one_item.at(0).base_id, static_cast<uint32_t>(kTicket));
    EXPECT_FALSE(config.gain.empty());
    EXPECT_EQ(twistsOf(ann), 0u);

    // One short of the 20 that a single twist costs without a ticket.
    roles().set(ann.session(), "assets_gold", 19);
    ann.send(P30818{.act_id = kEgg, .type = P30818::kOnce});
    EXPECT_TRUE(ann.takeAll<U30819>().empty()) << "short of yuanbao";
    EXPECT_EQ(ann.takeAll<U10005>().size(), 1u);

    // Ten tickets pay for all ten twists, so the 19 gold must stay untouched.
    bag().give(ann.session(), {{kTicket, 0, 10}});
    ann.send(P30818{.act_id = kEgg, .type = P30818::kTen});
    EXPECT_EQ(ann.take<U30819>().gain.size(), 10u);
    // No P30803 is sent before this, so the count has come along with the twists.
    EXPECT_EQ(lastData(ann, kEgg).list.at(0).value, 10u) << "the count follows each twist";
    EXPECT_EQ(bag().count(ann.session(), kTicket), 0);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 19);

    // The tickets are gone, so this twist is paid in gold, from 20 down to 0, and brings the count
    // from 10 to 11.
    roles().set(ann.session(), "assets_gold", 20);
    ann.send(P30818{.act_id = kEgg, .type = P30818::kOnce});
    EXPECT_EQ(ann.take<U30819>().gain.size(), 1u);
    EXPECT_EQ(lastData(ann, kEgg).list.at(0).value, 11u);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 0);
    // 5 is neither kOnce nor kTen, and such a type gives no result.
    ann.send(P30818{.act_id = kEgg, .type = 5});
    EXPECT_TRUE(ann.takeAll<U30819>().empty());
}

TEST_F(ServerDraws, AMilestoneIsPaidOnceAndOnlyOnceItsTwistsAreMade) {
    GameClient ann = play("安");
    ann.send(P30820{.act_id = kEgg, .id = 1});
    EXPECT_TRUE(ann.takeAll<U30821>().empty()) << "no twist yet";
    bag().give(ann.session(), {{kTicket, 0, 10}});
    ann.send(P30818{.act_id = kEgg, .type = P30818::kTen});
    ann.takeAll<U30819>();
    ann.takeAll<U30804>();
    ann.send(P30820{.act_id = kEgg, .id = 1});
    ann.send(P30820{.act_id = kEgg, .id = 1});
    // Ten twists reach milestone 1 but not 2, and 99 is no milestone of the egg.
    ann.send(P30820{.act_id = kEgg, .id = 2});
    ann.send(P30820{.act_id = kEgg, .id = 99});
    EXPECT_EQ(ann.take<U30821>().id, 1u);
    // One notice for each refusal: the claim before any twist, the repeated one, the milestone not
    // reached and the unknown one.
    EXPECT_EQ(ann.takeAll<U10005>().size(), 4u);
    ann.send(P30803{.id = kEgg});
    const U30804 data = lastData(ann, kEgg);
    ASSERT_EQ(data.his.size(), 1u);
    EXPECT_EQ(data.his[0].lib, 1u);
}

TEST_F(ServerDraws, AClosedEggNeitherTwistsNorPays) {
    GameClient ann = play("安");
    // The tickets are given while the egg is open, so that a lack of them cannot be what refuses
    // the twist. All ten must still be there at the end.
    bag().give(ann.session(), {{kTicket, 0, 10}});
    skip(8 * 86400.0);  // past the first week, for which an unlisted event runs
    // Notices that came during the skipped days are dropped, which leaves the two refusals to be
    // counted.
    ann.takeAll<U10005>();
    ann.send(P30818{.act_id = kEgg, .type = P30818::kTen});
    ann.send(P30820{.act_id = kEgg, .id = 1});
    EXPECT_TRUE(ann.takeAll<U30819>().empty());
    EXPECT_TRUE(ann.takeAll<U30821>().empty());
    EXPECT_EQ(ann.takeAll<U10005>().size(), 2u);
    EXPECT_EQ(bag().count(ann.session(), kTicket), 10);
}

TEST_F(ServerDraws, EveryTurnFillsThePoolAndGoesIntoTheRecordThatEveryoneIsSent) {
    GameClient ann = play("安");
    GameClient bo = play("博");
    ann.send(P30803{.id = kTurnTable});
    const int64_t pool = lastData(ann, kTurnTable).list.at(0).value;
    EXPECT_GT(pool, 0);
    bag().give(ann.session(), {{kTurnKey, 0, 10}});
    ann.send(P30818{.act_id = kTurnTable, .type = P30818::kTen});
    const U30819 ten = ann.take<U30819>();
    ASSERT_EQ(ten.gain.size(), 10u);
    // For the turntable, jifen is the slot where the last of the ten turns stopped.
    EXPECT_GE(ten.jifen, 1u);
    EXPECT_LE(ten.jifen, 10u);
    // Bo has asked for nothing: the record is sent to players who did not turn as well.
    const U30826 record = bo.take<U30826>();
    ASSERT_EQ(record.list.size(), 10u);
    EXPECT_EQ(record.list.front().rank, ten.jifen) << "the newest line is the last turn's, with its slot";
    EXPECT_EQ(record.list.front().name, "安");
    ann.send(P30816{.act_id = kTurnTable});
    EXPECT_EQ(ann.take<U30817>().list.front().rank, ten.jifen) << "the asked record carries the slots too";
}

TEST_F(ServerDraws, ATurnAddsItsStakeToThePoolAndTheFirstSlotsTakeTheirShares) {
    GameClient ann = play("安");
    // Each call asks the server again, so the pool is read as it stands at that moment.
    const auto pool = [&] {
        ann.send(P30803{.id = kTurnTable});
        return lastData(ann, kTurnTable).list.at(0).value;
    };
    // With no gold at all the stake still enters the pool, as the settlement does not take it from
    // the role.
    roles().set(ann.session(), "assets_gold", 0);
    const int64_t start = pool();
    // Slot and percentage of the pool won. From a pool of 1000, slots 4 and 11 win nothing and
    // leave 1010 and 1020. Slot 1 then wins half of 1030, leaving 515, and slot 3 a tenth of 525,
    // which whole-number division makes 52, leaving 473.
    for (const auto& [slot, share] : {std::pair{4u, 0}, std::pair{11u, 0}, std::pair{1u, 50}, std::pair{3u, 10}}) {
        SCOPED_TRACE(slot);
        const int64_t before = pool();
        const int64_t gold = roles().get(ann.session(), "assets_gold");
        const int64_t staked = before + 10;
        // The slot is handed in, so each share can be checked without waiting for a turn to stop
        // there.
        const int64_t won = settleTurnTablePool(server(), ann.session(), slot);
        EXPECT_EQ(won, staked * share / 100);
        EXPECT_EQ(pool(), staked - won);
        EXPECT_EQ(roles().get(ann.session(), "assets_gold"), gold + won);
    }
    EXPECT_NE(pool(), start);
}

}  // namespace
}  // namespace devserver
