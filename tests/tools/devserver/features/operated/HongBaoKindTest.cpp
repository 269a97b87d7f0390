/*
 * Checks that spending gold earns red packets up to a cap, and that a packet is handed out once,
 * by its owner, who must be in a guild. The packets are read anew after each step, and the cap and
 * the gold per packet come from the event's own description.
 */
#include "data/proto/proto_154.h"
#include "data/proto/proto_308.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint32_t kRedPackets = 101900;

class ServerRedPacketEvent : public WorldTest {
protected:
    int64_t gold(GameClient& client) { return roles().get(client.session(), "assets_gold"); }
    /// Spends that much gold, raising the role's gold first, which counts as no spending.
    void spend(GameClient& client, int64_t amount) {
        roles().set(client.session(), "assets_gold", gold(client) + amount);
        roles().set(client.session(), "assets_gold", gold(client) - amount);
    }
    U15447 packets(GameClient& client) {
        // Lists sent earlier are dropped, so that the one taken answers this request.
        client.takeAll<U15447>();
        client.send(P15446{.type = kRedPackets});
        return client.take<U15447>();
    }
};

TEST_F(ServerRedPacketEvent, SpendingEarnsPacketsUpToTheCapAndEachIsHandedOutOnceByAGuildMember) {
    GameClient ann = play("安");
    ann.send(P30890{.act_id = kRedPackets});
    ann.send(P30850{.act_id = kRedPackets});
    const U30860 config = ann.take<U30860>();
    EXPECT_EQ(config.gold_base, 300u);
    EXPECT_TRUE(packets(ann).list.empty());

    // One packet for each full 300 gold: 599 makes one, and 1 more completes the second.
    spend(ann, 599);
    ASSERT_EQ(packets(ann).list.size(), 1u);
    spend(ann, 1);
    const U15447 two = packets(ann);
    ASSERT_EQ(two.list.size(), 2u);
    EXPECT_EQ(two.type, kRedPackets);
    // 100,600 gold in all would make 335 packets, so the cap decides the number.
    spend(ann, 100'000);
    EXPECT_EQ(packets(ann).list.size(), config.red_max);

    const uint32_t first = two.list.front().id;
    ann.send(P15452{.id = first});
    EXPECT_EQ(packets(ann).list.front().status, 0) << "only a guild member hands a packet out";

    roles().set(ann.session(), "assets_gold", 10'000);
    ann.send(P15404{.type = 1, .name = "红包宗"});
    // Lists that came before the handing out are dropped, so the status read next belongs to it.
    ann.takeAll<U15447>();
    ann.send(P15452{.id = first});
    EXPECT_EQ(ann.take<U15447>().list.front().status, 1);
    ann.send(P15452{.id = first});
    EXPECT_TRUE(ann.takeAll<U15447>().empty()) << "once";
    GameClient bea = play("贝");
    EXPECT_TRUE(packets(bea).list.empty()) << "the packets are the role's own";
}

}  // namespace
}  // namespace devserver
