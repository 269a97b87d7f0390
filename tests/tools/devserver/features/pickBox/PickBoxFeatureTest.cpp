/*
 * Checks that the event's boxes stand on their map only during a run, and that a player's picks
 * are counted up to a limit. The fixture starts the event by console command, finds the standing
 * boxes among the map's creatures and picks one by placing the player on it. Counts and limits
 * come from the config table, so the tests follow it when it changes.
 */
#include "data/cfg/PickBoxData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_307.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kPickBoxActivity = 7;

const config::PickBoxTables::Entries& keys() {
    return config::PickBoxData.DATA1;
}

class ServerPickBox : public GmBossTest {
protected:
    void startEvent() {
        ann.send(P10102{.cmd = fmt::format("act {}", kPickBoxActivity)});
        ann.take<U10103>();
        advance(0.1);
    }
    Land& boxMap() { return world().land(keys().map_id.value); }
    // The pointers lead to the map's own creatures, so the list is fetched afresh before each
    // pick. Creatures that are not present are left out, which keeps picked boxes from being
    // counted.
    std::vector<Creature*> boxes() {
        std::vector<Creature*> found;
        for (Creature& each : boxMap().creatures()) {
            const int id = each.row->id;
            if (each.isPresent() && (id == keys().normal_box.value.mon_id || id == keys().super_box.value.mon_id))
                found.push_back(&each);
        }
        return found;
    }
    void pick(GameClient& client, const Creature& box) {
        world().place(client.session(), box.position);
        client.send(P13000{.id = box.id});
        // The pick takes time; its result is read only after these 2.5 seconds.
        advance(2.5);
    }

    GameClient ann = at("安", 120);
};

TEST_F(ServerPickBox, TheBoxesStandOnWalkableGroundOnlyWhileTheEventRuns) {
    EXPECT_TRUE(boxes().empty());
    ann.send(P30701{});
    const U30702 idle = ann.take<U30702>();
    // A full count stands for a closed event, so the client sees no picks left.
    EXPECT_EQ(idle.num, idle.max) << "outside a run nothing is allowed";
    for (const config::Point& point : keys().pos_list.value) EXPECT_TRUE(boxMap().isWalkable(point)) << point.x;

    startEvent();
    EXPECT_EQ(boxes().size(), static_cast<size_t>(keys().normal_box.value.count + keys().super_box.value.count));
    ann.send(P30701{});
    EXPECT_EQ(ann.take<U30702>().max, keys().colloct_limit.value);
    ann.send(P30703{});
    EXPECT_GT(ann.take<U30704>().time, server().now());
}

TEST_F(ServerPickBox, EachPickCountsUpToTheLimitAndThenGivesNothing) {
    startEvent();
    world().changeScene(ann.session(), keys().map_id.value, keys().pos_list.value.front());
    advance(0.1);
    ann.send(P13002{});
    advance(0.1);
    const int limit = keys().colloct_limit.value;
    // One round more than the limit: with a limit of 5, picks 1 to 5 report their number and the
    // sixth reports nothing and leaves its box.
    for (int picked = 1; picked <= limit + 1; ++picked) {
        std::vector<Creature*> standing = boxes();
        ASSERT_FALSE(standing.empty());
        const size_t before = standing.size();
        pick(ann, *standing.front());
        const std::vector<U30702> told = ann.takeAll<U30702>();
        if (picked > limit) {
            EXPECT_TRUE(told.empty()) << "past the limit";
            EXPECT_EQ(boxes().size(), before) << "the refused box stays for the others";
        } else {
            ASSERT_FALSE(told.empty()) << picked;
            EXPECT_EQ(told.back().num, picked);
        }
    }
}

}  // namespace
}  // namespace devserver
