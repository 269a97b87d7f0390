/*
 * Takes roles through an escort: it starts beside one NPC, must be handed in at another before its
 * time limit, and pays experience according to its colour. The fixture puts a role next to an NPC
 * using the map table and reads the escort's record, in which a timeout of 0 means that none is
 * running. Places, limits and counts are taken from the road's table, so most checks follow the
 * data. Several requests answer with the same record message, which is why older ones are dropped
 * before the one that matters is read.
 */
#include "data/cfg/EscortData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_169.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kToken = 4000006;

class ServerEscort : public WorldTest {
protected:
    static const config::EscortRoad& road() { return config::escortRoad(); }

    // Puts the role on the NPC's own position, as starting and handing in both depend on being
    // near it. An NPC missing from the map's table leaves the role where it is, without an error.
    void goTo(GameClient& client, int mapId, int npcId) {
        for (const auto& npc : config::MapData.npc.at(mapId)) {
            if (npc.npc_id != npcId) continue;
            world().changeScene(client.session(), mapId, {static_cast<float>(npc.x), static_cast<float>(npc.y)});
            client.send(P13002{});
            advance(0.1);
        }
    }
    static U16902 record(GameClient& client) {
        client.send(P16901{});
        return client.take<U16902>();
    }
    int64_t escortStatus(GameClient& client) { return roles().get(client.session(), "escort_status"); }
    // Reading the notices also removes them, so a later call returns just those that came since.
    static std::vector<std::string> notices(GameClient& client) {
        std::vector<std::string> texts;
        for (const U10005& notice : client.takeAll<U10005>()) texts.push_back(notice.msg);
        return texts;
    }
};

TEST_F(ServerEscort, AnEscortStartsAtTheKeeperAndPaysAtTheDealer) {
    GameClient ann = enter("安");
    ann.send(P16904{});
    EXPECT_EQ(record(ann).timeout, 0u) << "far from the start NPC";

    goTo(ann, road().start_scene, road().start_npc);
    ann.send(P16904{});
    const U16902 running = ann.take<U16902>();
    // The record holds the moment at which the escort ends, not the seconds left.
    EXPECT_EQ(running.timeout, server().now() + road().time_out);
    EXPECT_EQ(running.play_times, 1);
    EXPECT_EQ(escortStatus(ann), 3) << "the painting shows over the role";
    ann.send(P16904{});
    EXPECT_EQ(record(ann).play_times, 1) << "one at a time";

    ann.send(P16907{});
    EXPECT_TRUE(ann.takeAll<U16909>().empty()) << "not at the end NPC";
    goTo(ann, road().end_scene, road().end_npc);
    // Clears the records received so far, so that the one read after the hand-in is the one that
    // closes the escort.
    ann.takeAll<U16902>();
    ann.send(P16907{});
    const U16909 result = ann.take<U16909>();
    EXPECT_EQ(result.escort_result, 1);
    const int64_t base = config::RoleLevData.lev.at(static_cast<int>(ann.session().role().level)).escort;
    // A new role's painting has colour 3, so that row applies. Its exp_param counts in
    // thousandths: a base of 2000 with a parameter of 1500 gives 3000.
    EXPECT_EQ(result.exp, base * config::EscortData.DATA1.at(3).exp_param / 1000);
    EXPECT_EQ(ann.take<U16902>().timeout, 0u);
    EXPECT_EQ(escortStatus(ann), 0);

    ann.takeAll<U13001>();
    ann.send(P16900{});
    EXPECT_EQ(ann.take<U13001>().map_base_id, static_cast<uint32_t>(road().start_scene))
        << "another escort starts at the keeper";
}

TEST_F(ServerEscort, AnEscortHandedInCountsForTheEventsTasksAndAFailedOneDoesNot) {
    constexpr uint32_t kTaskGift = 101300;
    // The event's id and the target's number joined into one: 101300 * 10000 + 4 = 1013000004,
    // which still fits into 32 bits.
    constexpr uint32_t kEscortTarget = kTaskGift * 10000 + 4;
    GameClient ann = enter("安");
    const auto escort = [&](bool handedIn) {
        goTo(ann, road().start_scene, road().start_npc);
        ann.send(P16904{});
        if (handedIn) {
            goTo(ann, road().end_scene, road().end_npc);
            ann.send(P16907{});
        } else {
            // Two seconds beyond the limit, so the escort has failed by the time the helper
            // returns.
            advance(road().time_out + 2.0);
        }
        ann.takeAll<U16909>();
    };
    // Gives the escort task's progress from the messages waiting, or nothing if none mentions it.
    // The messages are used up, so each call covers what came since the last one.
    const auto escorted = [&] {
        for (const U30804& data : ann.takeAll<U30804>()) {
            for (const ActProgress& each : data.list) {
                if (data.id == kTaskGift && each.type == 8) return std::optional<uint32_t>(each.value);
            }
        }
        return std::optional<uint32_t>();
    };
    // The failed escort comes first, so the progress of exactly 1 after the second proves that it
    // was not counted.
    escort(false);
    EXPECT_EQ(escorted(), std::nullopt) << "a painting that came too late counts for nothing";
    ann.send(P30805{.lib = kEscortTarget});
    EXPECT_TRUE(ann.takeAll<U30806>().empty());
    escort(true);
    EXPECT_EQ(escorted(), 1u) << "the task's progress goes out at once";
    ann.send(P30805{.lib = kEscortTarget});
    EXPECT_EQ(ann.take<U30806>().lib, kEscortTarget);
}

TEST_F(ServerEscort, RaisingTakesTokensAndRefusesWhatTheTableLacks) {
    GameClient ann = enter("安");
    ann.send(P16903{.color = 5});
    EXPECT_EQ(record(ann).escort_color, 3) << "no tokens";
    // Four tokens: raising the colour from 3 to 5 takes three and leaves one, too few for the step
    // to 6.
    server().feature<BagFeature>().give(ann.session(), {{kToken, 1, 4}});
    ann.send(P16903{.color = 3});
    ann.send(P16903{.color = 7});
    EXPECT_EQ(record(ann).escort_color, 3) << "not higher, or no such colour";
    ann.takeAll<U16902>();
    ann.send(P16903{.color = 5});
    EXPECT_EQ(ann.take<U16902>().escort_color, 5);
    ann.send(P16903{.color = 6});
    EXPECT_EQ(record(ann).escort_color, 5) << "one token left, three needed";
}

TEST_F(ServerEscort, ThreeEscortsADayAndAnEscortThatRunsOutFails) {
    GameClient ann = enter("安");
    goTo(ann, road().start_scene, road().start_npc);
    for (int escort = 1; escort <= road().times; ++escort) {
        ann.send(P16904{});
        ASSERT_EQ(ann.take<U16902>().play_times, escort);
        // One second past the limit in all, which is enough for the escort to be closed as failed.
        skip(road().time_out);
        advance(1);
        EXPECT_EQ(ann.take<U16909>().escort_result, 2) << "out of time";
        EXPECT_EQ(ann.take<U16902>().timeout, 0u);
    }
    // The role still stands where the earlier escorts started, so the used-up daily count is the
    // reason that none begins.
    ann.send(P16904{});
    EXPECT_EQ(record(ann).timeout, 0u);
    ann.send(P16900{});
    EXPECT_THAT(notices(ann), testing::Contains(testing::HasSubstr("次数已用完")));
}

TEST_F(ServerEscort, BlessingsComeFromOthersUpToTheLimitNeverFromOneself) {
    restart(3);
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    goTo(ann, road().start_scene, road().start_npc);
    ann.send(P16904{});
    ann.takeAll<U16902>();

    ann.send(P16906{.rid = ann.session().role().id});
    EXPECT_EQ(record(ann).bless_cnt, 0);
    bob.send(P16906{.rid = ann.session().role().id});
    EXPECT_EQ(ann.take<U16902>().bless_cnt, 1);
    // Notices from the first blessing are dropped on both sides, so those read below come from the
    // invitation.
    bob.takeAll<U10005>();
    ann.takeAll<U10005>();
    ann.send(P16905{});
    EXPECT_EQ(ann.take<U16902>().bless_cnt, 2) << "a made-up player answers the invitation";
    const std::vector<U10005> calls = bob.takeAll<U10005>();
    ASSERT_EQ(calls.size(), 1u) << "the other player reads the call";
    // Doubled braces print as single ones, so for a role id of 42 the message has to end with
    // {handle,1}{str,42}.
    EXPECT_THAT(calls.front().msg,
                testing::EndsWith(fmt::format("{{handle,1}}{{str,{}}}", ann.session().role().id.number())))
        << "its link blesses the inviter's escort";
    for (const U10005& notice : ann.takeAll<U10005>()) EXPECT_NE(notice.notice_id, calls.front().notice_id);
    // Waits out the pause between invitations. Another invitation and another blessing follow, and
    // the count has to stop at the road's limit.
    advance(road().bless_cd + 1);
    ann.send(P16905{});
    bob.send(P16906{.rid = ann.session().role().id});
    EXPECT_EQ(record(ann).bless_cnt, road().bless) << "no more than the road allows";
}

}  // namespace
}  // namespace devserver
