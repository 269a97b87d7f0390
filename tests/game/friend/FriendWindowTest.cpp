/*
 * Works the friend window as a player would: the set-up delivers relation lists as a server
 * message, a test opens a tab, taps or types by node path, and then checks the visible nodes, the
 * notices and the requests sent. Changes to the lists come back only as further server messages,
 * so many tests alternate a tap with a received answer. Tabs 1, 2 and 4 hold the friends, the
 * enemies and the applications with the search. The action popup is tested both over the window
 * and without it.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_151.h"
#include "engine/ui/Button.h"
#include "game/base/NoticeEvent.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendWindowTexts.h"
#include "game/friend/RelationItem.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr Int64 roleOf(uint32_t serverId, uint32_t serial) {
    return {serverId << 6, serial};
}
constexpr Int64 kA = roleOf(support::TestClient::kServerId, 11);
constexpr Int64 kB = roleOf(support::TestClient::kServerId, 12);
constexpr Int64 kC = roleOf(support::TestClient::kServerId, 13);
constexpr Int64 kStranger = roleOf(20002, 14);
constexpr int64_t kHoursOffline = 3;

class FriendWindow : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        // Both kinds of notice end in one list, so a test can check their order, and that nothing
        // else was said, without minding which event carried them.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE,
                     [this](const AtomNotice& notice) { notices.push_back(notice.atom); });
        const auto offlineSince = static_cast<uint32_t>(sys::Time::instance->getServerTime() - kHoursOffline * 3600);
        // The three friends separate the sort rules: kB has by far the most intimacy but is
        // offline, while kA and kC tie at 10 and differ in level, so the order is kC, kA, kB.
        receive(
            proto::U15101{.friend_ = {{.rid = kA, .name = "阿青", .lev = 50, .intimacy = 10},
                                      {.rid = kB, .name = "白<i>", .lev = 60, .logout = offlineSince, .intimacy = 900},
                                      {.rid = kC, .name = "苍", .lev = 80, .intimacy = 10}},
                          .enemy = {{.rid = kStranger, .name = "远客", .lev = 40, .event_map = 0}}});
    }
    void open(int tab = 1) {
        FriendCtrl::instance->openView(tab);
        settle();
    }
    std::vector<std::string> names(std::string_view list) {
        std::vector<std::string> shown;
        // Rows are named by their index, so the walk stops at the first index without a bg node;
        // the RelationItem sits on that node's parent. A list that is not found gives an empty
        // result, the same as one without rows.
        for (int i = 0; engine::Node* part = findNode(fmt::format("{}/{}/bg", list, i)); ++i) {
            shown.push_back(getClass<RelationItem>(*part->getParent()).getData().name);
        }
        return shown;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(FriendWindow, FriendsOnlineFirstAndAnOfflineFriendIsGreyWithItsTimeAway) {
    peer().clearSent();
    open();
    // Opening asks for the lists afresh, although the set-up has already delivered them.
    EXPECT_TRUE(hasSent<proto::P15100>());
    EXPECT_THAT(names("ItemlistView"), ElementsAre("苍", "阿青", "白<i>"));
    EXPECT_TRUE(find<engine::Button>("ItemlistView/0/flowerButton").isEnabled());
    EXPECT_FALSE(find<engine::Button>("ItemlistView/2/flowerButton").isEnabled());
    EXPECT_EQ(
        textOf("ItemlistView/2/outLineTime"),
        config::lang.format(FriendWindowTexts::kOfflineFor, util::Tools::getOutLineTimeStr(kHoursOffline * 3600)));
    EXPECT_FALSE(isShown("ItemlistView/0/outLineTime"));
    EXPECT_THAT(textOf("ItemlistView/2"), testing::HasSubstr("白<i>")) << "a name shows as written, not as markup";
    shot("friends");

    // The chat button of an offline friend only says so.
    tap("ItemlistView/2/chatButton");
    EXPECT_THAT(notices, ElementsAre("notice_chat_offline"));
    EXPECT_TRUE(isOpen("FriendBgUI"));
}

TEST_F(FriendWindow, AnApplicationShowsItsGuildUnderItsPower) {
    receive(proto::U15101{.apply = {{.rid = kStranger, .name = "远客", .lev = 40, .fc = 5700}}});
    open(4);
    ASSERT_TRUE(isShown("applyListView/0/power"));
    // In an application row the intimacy node carries the guild line.
    ASSERT_TRUE(isShown("applyListView/0/intimacy"));
    const engine::Rect power = findNode("applyListView/0/power")->getBoundingBox();
    const engine::Rect guild = findNode("applyListView/0/intimacy")->getBoundingBox();
    // The y axis points up, so standing below means that the guild's top edge is at or under the
    // power's bottom edge.
    EXPECT_LE(guild.maxY(), power.minY()) << "the guild line stands below the power, not over it";
    EXPECT_FALSE(isShown("applyListView/0/Image_1")) << "no lines around the chat and flower buttons it lacks";
    shot("applications");
}

TEST_F(FriendWindow, ApplicationsArrivingWhileOpenAreAppendedDottedAndAnswered) {
    receive(proto::U15101{.apply = {{.rid = kA, .name = "阿青", .lev = 50}}});
    // Tab 4 has two layers: with applications waiting it opens on applyLayer, without them on
    // searchLayer.
    open(4);
    ASSERT_TRUE(isShown("applyLayer")) << "waiting applications are shown first";
    EXPECT_TRUE(util::Tools::hasRedPoint(*findNode("tab_4")));

    receive(proto::U15111{.type = 4, .list = {{.rid = kC, .name = "苍", .lev = 80}}});
    // The controller puts a new application at the front of its own list, but the open window adds
    // it at the end, so the rows on screen keep the indices that the taps below rely on.
    EXPECT_THAT(names("applyListView"), ElementsAre("阿青", "苍")) << "a new application comes last";
    EXPECT_TRUE(util::Tools::hasRedPoint(*findNode("Button_5")));
    peer().clearSent();
    tap("applyListView/1/btn_1");
    EXPECT_EQ(sent<proto::P15105>().rid, kC);
    EXPECT_EQ(sent<proto::P15105>().res, 1);
    // btn_1 accepts with res 1 and btn_2 refuses with res 0. The latest message is the one read
    // back, so the two taps need no clearing in between.
    tap("applyListView/0/btn_2");
    EXPECT_EQ(sent<proto::P15105>().res, 0);
    EXPECT_THAT(names("applyListView"), ElementsAre("阿青", "苍")) << "rows wait for the server";

    // The rows go only with these removal messages, and both dots go out with the last
    // application.
    receive(proto::U15110{.type = 4, .rid = kA});
    receive(proto::U15110{.type = 4, .rid = kC});
    EXPECT_TRUE(names("applyListView").empty());
    EXPECT_FALSE(util::Tools::hasRedPoint(*findNode("tab_4")));
    EXPECT_FALSE(util::Tools::hasRedPoint(*findNode("Button_5")));
}

TEST_F(FriendWindow, AnEnemyShowsItsLastDeedInPlaceOfTheHotChatBadge) {
    constexpr int64_t kTwoHours = 7200;
    const auto deedAt = static_cast<uint32_t>(sys::Time::instance->getServerTime() - kTwoHours);
    receive(proto::U15101{
        .enemy = {{.rid = kA, .name = "甲", .lev = 60, .hot_chat = 4, .event_map = 1001, .event_time = deedAt},
                  {.rid = kB, .name = "乙", .lev = 50, .hot_chat = 4}}});
    open(2);
    ASSERT_THAT(names("ItemlistView"), ElementsAre("甲", "乙"));
    EXPECT_EQ(textOf("ItemlistView/0/Text_37"),
              config::lang.format(FriendWindowTexts::kEnemyEvent, enemyEventAge(kTwoHours), "青丘"));
    EXPECT_EQ(enemyEventAge(kTwoHours), "2小时" + config::lang[FriendWindowTexts::kLongAgo])
        << "how long ago, not how long the enemy has been away";
    // A quarter of 7200 is 1800 seconds, which reads as minutes and goes without the long-ago
    // suffix.
    EXPECT_EQ(enemyEventAge(kTwoHours / 4), "30分钟");
    // Both enemies have the same hot chat, so it is the recorded deed that replaces the badge
    // here.
    EXPECT_FALSE(isShown("ItemlistView/0/hotChat"));
    EXPECT_FALSE(isShown("ItemlistView/1/Text_37"));
    // Without a deed the hot chat decides: 4 days is past the threshold of 3, which gives this
    // title.
    EXPECT_EQ(textOf("ItemlistView/1/relationName"), "君子之交");
    shot("enemies");
}

TEST_F(FriendWindow, AnEmptyFriendsPageLeadsToTheSearchAndOtherEmptyPagesStayBlank) {
    // A relation message replaces the lists whole, so an empty one clears the friends delivered by
    // the set-up.
    receive(proto::U15101{});
    open();
    ASSERT_TRUE(isShown("Text_1"));
    shot("no friends");
    tap("Btn_1");
    EXPECT_TRUE(isShown("searchLayer"));
    tap("tab_3");
    EXPECT_FALSE(isShown("Text_1")) << "only the friends page offers to find some";
}

TEST_F(FriendWindow, TheSearchAsksNothingForAnEmptyNameAndPagesKeepTheirState) {
    // The set-up delivers no applications, so tab 4 opens on the search.
    open(4);
    EXPECT_TRUE(isShown("searchLayer"));
    peer().clearSent();
    tap("searchBtn");
    EXPECT_FALSE(hasSent<proto::P15113>());
    EXPECT_THAT(notices, ElementsAre(config::lang[FriendWindowTexts::kEmptySearch]));
    type("inputText", "苍");
    tap("searchBtn");
    EXPECT_EQ(sent<proto::P15113>().name, "苍");
    receive(proto::U15114{.rid = kC, .name = "苍", .lev = 80, .fc = 1234});
    EXPECT_TRUE(isShown("Image_2"));
    peer().clearSent();
    tap("searchBtn");
    EXPECT_FALSE(hasSent<proto::P15113>()) << "the role shown is not asked for again";

    // A later result takes the card's place; the name is sent as typed.
    type("inputText", " 阿青");
    tap("searchBtn");
    EXPECT_EQ(sent<proto::P15113>().name, " 阿青");
    receive(proto::U15114{.rid = kA, .name = "阿青", .lev = 50, .fc = 99});
    EXPECT_EQ(textOf("Image_2").find("苍"), std::string::npos) << textOf("Image_2");
    EXPECT_NE(textOf("Image_2").find("阿青"), std::string::npos);
    shot("search");

    tap("tab_2");
    EXPECT_THAT(names("ItemlistView"), ElementsAre("远客"));
    EXPECT_EQ(textOf("ItemlistView/0/btn_1"), config::lang[FriendWindowTexts::kDelete]);
    peer().clearSent();
    // Deleting an enemy from its row is sent at once, while deleting a friend through the popup
    // waits for a confirmation.
    tap("ItemlistView/0/btn_1");
    EXPECT_EQ(sent<proto::P15109>().type, 2);
    tap("tab_4");
    EXPECT_TRUE(isShown("Image_2"));
}

TEST_F(FriendWindow, AFoundPlayerCarriesTheMarkOfAnEnemyButNotOfAFriend) {
    open(4);
    // By the set-up kC is a friend and kStranger an enemy, so the same card is tried with both
    // relations.
    receive(proto::U15114{.rid = kC, .name = "苍", .lev = 80});
    ASSERT_TRUE(isShown("Image_2"));
    EXPECT_FALSE(isShown("Image_2/relationIcon"));
    receive(proto::U15114{.rid = kStranger, .name = "远客", .lev = 40});
    EXPECT_TRUE(isShown("Image_2/relationIcon"));
    EXPECT_NE(textOf("Image_2").find("远客"), std::string::npos);
}

TEST_F(FriendWindow, TheActionPopupOffersWhatTheRelationAllows) {
    open();
    // Row 1 is 阿青, second in the sorted list, which is why the deletion below carries kA.
    tap("ItemlistView/1/btn_1");
    ASSERT_TRUE(isOpen("FriendMoreUI"));
    EXPECT_EQ(textOf("FriendMoreUI/Btn_3"), config::lang[FriendWindowTexts::kDelete]);
    EXPECT_EQ(textOf("FriendMoreUI/Btn_5"), config::lang[FriendWindowTexts::kBlacklist]);
    EXPECT_FALSE(find<engine::Button>("FriendMoreUI/Btn_4").isEnabled()) << "the player has no guild";
    shot("popup");

    peer().clearSent();
    tap("FriendMoreUI/Btn_3");
    EXPECT_FALSE(isOpen("FriendMoreUI"));
    EXPECT_FALSE(hasSent<proto::P15109>()) << "only once confirmed";
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang.format(FriendWindowTexts::kConfirmDelete, "阿青"));
    tap("DiscardPanelUI/confirmButton");
    EXPECT_EQ(sent<proto::P15109>().type, 1);
    EXPECT_EQ(sent<proto::P15109>().rid, kA);

    // An enemy may be asked for friendship, and can be blacklisted only once.
    receive(proto::U15101{.enemy = {{.rid = kB, .name = "乙"}}, .black = {{.rid = kB, .name = "乙"}}});
    // After the message above kB is both an enemy and blacklisted, while kA and kStranger are in
    // no list any more.
    FriendCtrl::instance->showMoreView(ActionTarget{.rid = kB, .name = "乙"});
    settle();
    EXPECT_EQ(textOf("FriendMoreUI/Btn_3"), config::lang[FriendWindowTexts::kAddFriend]);
    EXPECT_FALSE(find<engine::Button>("FriendMoreUI/Btn_5").isEnabled());
    peer().clearSent();
    tap("FriendMoreUI/Btn_3");
    EXPECT_EQ(sent<proto::P15102>().type, 1);

    // This target is marked as coming from chat and belongs to another server; of the four buttons
    // checked here only Btn_1 stays enabled.
    FriendCtrl::instance->showMoreView(ActionTarget{.rid = kStranger, .name = "远客", .isChat = true});
    settle();
    EXPECT_EQ(textOf("FriendMoreUI/Btn_3"), config::lang[FriendWindowTexts::kAddFriend]);
    EXPECT_TRUE(find<engine::Button>("FriendMoreUI/Btn_1").isEnabled());
    for (const char* name : {"FriendMoreUI/Btn_2", "FriendMoreUI/Btn_3", "FriendMoreUI/Btn_5"}) {
        EXPECT_FALSE(find<engine::Button>(name).isEnabled()) << name;
    }

    // Opened over the window, and later with no window at all.
    FriendCtrl::instance->closeView();
    settle();
    // Closing the window takes the popup opened over it along.
    EXPECT_FALSE(isOpen("FriendMoreUI"));
    FriendCtrl::instance->showMoreView(ActionTarget{.rid = kA, .name = "阿青"});
    settle();
    EXPECT_TRUE(isShown("FriendMoreUI/Btn_1"));
}

}  // namespace
}  // namespace game
