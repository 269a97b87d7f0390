/*
 * Drives the flower ranking through server messages and direct calls to FlowerRankCtrl, then
 * checks the controller's state, the messages sent and the events the fixture records. The fixture
 * logs in first, then listens and clears the peer's sent messages, so each test counts from zero.
 * The tests cover the board pages, the term with its early closing, the award data and the
 * conditions for sending flowers.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_308.h"
#include "game/base/NoticeEvent.h"
#include "game/flowerRank/FlowerRankCtrl.h"
#include "game/flowerRank/FlowerRankEvent.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/rank/RankCtrl.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The server id sits above the six low bits of the first word, so server 20002 gives 20002 << 6 =
// 1280128; the serial fills the second word.
constexpr Int64 flowerRankingRoleOf(uint32_t serverId, uint32_t serial) {
    return {serverId << 6, serial};
}
constexpr Int64 kFriend = flowerRankingRoleOf(support::TestClient::kServerId, 11);
constexpr Int64 kStranger = flowerRankingRoleOf(support::TestClient::kServerId, 12);
constexpr Int64 kAbroad = flowerRankingRoleOf(20002, 13);

class FlowerRanking : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Listening starts after the base set-up, so whatever logging in announces stays out of
        // the three records.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(OperateActivityEvent::FLOWERRANK,
                     [this](const std::optional<EventTerm>& term) { announced.push_back(term.has_value()); });
        scope.listen(FlowerRank::UPDATE_VIEW, [this] { ++redraws; });
        peer().clearSent();
    }

    static FlowerRankCtrl& ctrl() { return *FlowerRankCtrl::instance; }
    static int64_t now() { return sys::Time::instance->getServerTime(); }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<bool> announced;
    int redraws = 0;
};

TEST_F(FlowerRanking, KeepsEachBoardsLastPageAndTheRankModelMergesItToo) {
    proto::U16701 page{.type = RankListType::kFlowerMen, .rank_list = {{.rid = kFriend, .name = "甲", .rank = 1}}};
    receive(page);
    // This page shares no rank with the first, so merging would leave two entries in the board and
    // replacing leaves one, found under its rank 2.
    page.rank_list = {{.rid = kStranger, .name = "乙", .rank = 2}};
    receive(page);
    settle();
    EXPECT_EQ(redraws, 2);
    // A page replaces its board in the flower ranking, and merges in the rank model.
    EXPECT_THAT(ctrl().getManRankData(), testing::SizeIs(1));
    EXPECT_EQ(ctrl().getManRankData().at(2).name, "乙");
    EXPECT_THAT(ctrl().getWomanRankData(), IsEmpty());
    EXPECT_EQ(RankCtrl::instance->getModel().getRankDataByType(RankListType::kFlowerMen)->size(), 2u);
}

TEST_F(FlowerRanking, AsksBothBoardsOnlyForARecordThatLasts) {
    // Start and end are equal, so the record lasts zero seconds: it is neither stored nor followed
    // by a request.
    ctrl().setActData({{.id = 7, .start_time = 100, .end_time = 100}});
    EXPECT_EQ(countSent<proto::P16700>(), 0);
    EXPECT_THAT(ctrl().getActData(), IsEmpty());
    ctrl().setActData({{.id = 8, .start_time = 100, .end_time = 200}});
    const auto asked = peer().allSent<proto::P16700>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].type, RankListType::kFlowerMen);
    EXPECT_EQ(asked[1].type, RankListType::kFlowerWomen);
}

TEST_F(FlowerRanking, ClosesShowdayDaysBeforeTheEndAndAnnouncesTheEndOnce) {
    EXPECT_FALSE(ctrl().isOpen()) << "before any record";
    ctrl().setAwardData({.showday = 1});
    // The board closes showday days before end_time. With showday 1 and an end one day and two
    // seconds away, isOpen turns false after about two seconds, which the test can wait for.
    ctrl().setMyData({.id = 3, .end_time = now() + FlowerRankCtrl::kSecondsPerDay + 2, .values = {42}});
    ctrl().setMyData({.id = 3, .end_time = now() + FlowerRankCtrl::kSecondsPerDay + 2, .values = {43}});
    EXPECT_EQ(ctrl().getMyFlowerNum(), 43);
    EXPECT_TRUE(ctrl().isOpen());
    EXPECT_THAT(announced, ElementsAre(true));
    runUntil([] { return !FlowerRankCtrl::instance->isOpen(); }, 5);
    EXPECT_FALSE(ctrl().isOpen());
    ctrl().setMyData({.id = 3, .end_time = now() + 1, .values = {43}});
    runUntil([this] { return announced.size() > 1; }, 5);
    // Ticking on after the first end gives a duplicate timer the chance to show itself as a third
    // entry.
    tick(3);
    EXPECT_THAT(announced, ElementsAre(true, false)) << "one end-check timer, and the first record announced once";
}

TEST_F(FlowerRanking, TakesItsTermItsAwardsAndTheOwnCountFromTheOperatedEventsMessages) {
    constexpr uint32_t kEvent = 101201;  // of the flower ranking's kind
    const auto end = static_cast<uint32_t>(now() + 3 * FlowerRankCtrl::kSecondsPerDay);
    receive(proto::U30802{.type = proto::P30801::kOperated,
                          .list = {{.id = kEvent, .start_time = static_cast<uint32_t>(now()), .end_time = end}}});
    EXPECT_EQ(ctrl().getActData().size(), 1u);
    receive(proto::U30856{.showday = 1});
    receive(proto::U30804{.id = kEvent, .end_time = end, .list = {{.value = 42}}});
    EXPECT_EQ(ctrl().getMyFlowerNum(), 42);
    EXPECT_TRUE(ctrl().isOpen());
}

TEST_F(FlowerRanking, SendsFlowersOnlyToAnOnlineFriendOfThisServer) {
    receive(proto::U15101{.friend_ = {{.rid = kFriend, .name = "甲"}}});
    settle();
    // The role from abroad and the unknown one are refused at once, with notices 5206 and 5208,
    // before the server is asked anything.
    ctrl().sendFlowers(kAbroad);
    ctrl().sendFlowers(kStranger);
    EXPECT_EQ(countSent<proto::P15116>(), 0);
    // For a friend the online query goes out first; the answer 0 then leads to notice 5207.
    ctrl().sendFlowers(kFriend);
    EXPECT_EQ(sent<proto::P15116>().rid, kFriend);
    receive(proto::U15117{.rid = kFriend, .online = 0});
    settle();
    EXPECT_THAT(notices, ElementsAre(config::lang[5206], config::lang[5208], config::lang[5207]));
}

TEST_F(FlowerRanking, ReadsFiguresAsDataAndSortsTiersByTheirLastRank) {
    // The model text is read for its numbers and not run: {2,9001,3} yields kind 2 and model 9001,
    // while os.exit() yields no figure, so the lookup for type 13 returns null.
    ctrl().setAwardData(
        {.model = {{.type = 12, .model_id = "{2,9001,3}", .pos_x = 5}, {.type = 13, .model_id = "os.exit()"}},
         .reword = {{.type = 12, .sr = 4, .er = 10}, {.type = 12, .sr = 1, .er = 1}}});
    ASSERT_NE(ctrl().getModelData(12), nullptr);
    EXPECT_EQ(ctrl().getModelData(12)->kind, 2);
    EXPECT_EQ(ctrl().getModelData(12)->modelId, 9001);
    EXPECT_EQ(ctrl().getModelData(13), nullptr);
    ASSERT_EQ(ctrl().getAwardData(12).size(), 2u);
    // The tiers arrive as 4 to 10 and then 1 to 1, and come back ordered by er, so the one ending
    // at 1 leads.
    EXPECT_EQ(ctrl().getAwardData(12)[0].er, 1);
    EXPECT_THAT(ctrl().getAwardData(13), IsEmpty());
}

}  // namespace
}  // namespace game
