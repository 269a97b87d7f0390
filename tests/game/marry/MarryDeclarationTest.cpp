/*
 * Plays through the declaration wall, the hall tab where players post a sentence and read those of
 * others. The fixture passes the hall's gate and gathers the notices shown; each test then opens
 * the wall, feeds it rows as server packets and works it by taps and scrolling. Rows are found by
 * the rank kept in their tag, so a row can be read only after the list has built it. The checks
 * compare the requests sent, the notices and the widgets shown.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/MarryData.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/NoticeEvent.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryDeclarationItem.h"
#include "game/marry/MarryDeclarationTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace proto;
namespace Texts = MarryDeclarationTexts;

constexpr Int64 kPoster{support::TestClient::kServerId << 6, 31};

class DeclarationWall : public support::InGame {
protected:
    // The gate task is reported as done first, because otherwise the guide would open in place of
    // the hall and openWall would fail.
    void SetUp() override {
        InGame::SetUp();
        receive(U15004{.task = {{.id = static_cast<uint32_t>(config::MarryData.keyvalue.guide_value.value)}}});
        settle();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    // Stops the calling test's assumptions early: without the wall the lookups of its widgets
    // would have nothing to find.
    void openWall() {
        MarryCtrl::instance->openView(MarryTab::kDeclaration);
        settle();
        ASSERT_TRUE(isOpen("MarryDeclarationUI"));
    }
    // The name carries markup so that a row which interprets it is noticed. Rows share one poster
    // unless an id is given, and isMarry 0, 1 or 2 selects the relation drawn.
    static U30902::Entry entry(int rank, uint8_t isMarry = 0, Int64 rid = kPoster) {
        return {.rid = rid,
                .name = fmt::format("<b>青丘{}</b>", rank),
                .sex = 1,
                .icon = 1001,
                .words = "愿得一心人",
                .time = 1'700'000'000,
                .rank = static_cast<uint16_t>(rank),
                .is_marry = isMarry};
    }
    // Sends the ranks from and to included; wall(10, 20) gives eleven rows. The page number stays
    // 1 whatever the ranks are, so the rows are told apart by rank.
    void wall(int from, int to) {
        U30902 page{.page = 1, .tot_page = 9};
        for (int rank = from; rank <= to; ++rank) page.list.push_back(entry(rank));
        receive(page);
    }
    // The pages asked for since the last clearSent, in order; opening the wall itself asks for
    // page 1.
    std::vector<int> pagesAsked() {
        std::vector<int> pages;
        for (const P30901& asked : peer().allSent<P30901>()) pages.push_back(asked.page);
        return pages;
    }
    engine::ScrollView& list() { return find<engine::ScrollView>("scrollTitle"); }
    /// The widget of the row that shows the rank.
    engine::Node& inRow(int rank, std::string_view name) {
        for (const auto& child : list().getContainer().getChildren()) {
            // The row's widgets are looked up through its item class, so the same widget name in
            // different rows does not clash.
            if (child->getTag() == rank) return *getClass<MarryDeclarationItem>(*child).getNodeByName(name);
        }
        // A missing row throws, so it fails the test instead of passing for a hidden widget.
        throw std::runtime_error(fmt::format("no row shows rank {}", rank));
    }
    // Looks at the parents too: a widget inside a hidden group counts as not shown.
    bool rowShows(int rank, std::string_view name) { return inRow(rank, name).isVisibleInTree(); }
    engine::TextField& input() { return find<engine::TextField>("InputText"); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(DeclarationWall, OpeningAsksForTheFirstPageAndTheOwnDeclarationAndDrawsTheRowsByRelation) {
    openWall();
    std::vector<int> asked;
    for (const int id : peer().sentIds()) {
        if (id == 30901 || id == 30955) asked.push_back(id);
    }
    EXPECT_EQ(asked, (std::vector<int>{30901, 30955}));
    EXPECT_EQ(sent<P30901>().page, 1);
    EXPECT_FALSE(input().getPlaceHolder().empty()) << "a sample sentence is the hint";
    EXPECT_FALSE(isShown("FileNode_1"));

    // One row for each relation: the first offers chat and friendship, while the other two show a
    // different picture each and lack the button checked for them.
    receive(U30902{.list = {entry(1), entry(2, 1), entry(3, 2)}});
    EXPECT_FALSE(rowShows(1, "lock_1")) << "the top row hangs from nothing";
    EXPECT_TRUE(rowShows(2, "lock_2"));
    EXPECT_TRUE(rowShows(1, "siliao_btn"));
    EXPECT_TRUE(rowShows(1, "friend_btn"));
    EXPECT_EQ(engine::checkedCast<engine::Text>(inRow(1, "nameText")).getString(), "<b>青丘1</b>")
        << "a name is plain text";
    EXPECT_TRUE(rowShows(2, "marryImg_1"));
    EXPECT_FALSE(rowShows(2, "siliao_btn"));
    EXPECT_TRUE(rowShows(3, "marryImg_2"));
    EXPECT_FALSE(rowShows(3, "friend_btn"));
    shot("rows");
}

// The rest between two posts lasts ten seconds, survives a change of tabs and ends when the hall
// is closed.
TEST_F(DeclarationWall, APostRestsForTheCooldownWithinOneOpeningOfTheHall) {
    openWall();
    const std::string hint = input().getPlaceHolder();
    // Read just before the post, so the waiting below is measured in server time from the same
    // moment.
    const int64_t posted = sys::Time::instance->getServerTime();
    tap("button_1");
    EXPECT_EQ(sent<P30903>().words, hint) << "nothing typed posts the hint";

    peer().clearSent();
    type("InputText", "白首不相离");
    while (sys::Time::instance->getServerTime() < posted + 7) advance(0.05);
    // Seven of the ten seconds have passed, so the notice has to name the remaining 3; advancing
    // by 3 then lets the post through.
    tap("button_1");
    EXPECT_FALSE(hasSent<P30903>());
    EXPECT_EQ(notices.back(), config::lang.format(Texts::kTooSoon, 3));
    advance(3);
    tap("button_1");
    EXPECT_EQ(sent<P30903>().words, "白首不相离");
    // The field is emptied only after a post that went out; the refused one left the text in place
    // to be sent here.
    EXPECT_EQ(input().getString(), "");

    // The successful post has started a new rest, and moving to another tab and back must not
    // reset it.
    MarryCtrl::instance->selectedTab(MarryTab::kOverview);
    MarryCtrl::instance->selectedTab(MarryTab::kDeclaration);
    settle();
    peer().clearSent();
    tap("button_1");
    EXPECT_FALSE(hasSent<P30903>()) << "the rest holds while the tabs change";

    MarryCtrl::instance->closeView();
    settle();
    openWall();
    tap("button_1");
    EXPECT_TRUE(hasSent<P30903>()) << "a new opening of the hall starts afresh";
}

TEST_F(DeclarationWall, NothingToPostIsRefused) {
    // Both lists of sample sentences are emptied before the wall opens, so there is neither a hint
    // nor typed text to post.
    config::edit(config::MarryData).declaration_female_random.clear();
    config::edit(config::MarryData).declaration_male_random.clear();
    openWall();
    tap("button_1");
    EXPECT_EQ(notices, std::vector<std::string>{config::lang[Texts::kNothingToPost]});
    EXPECT_FALSE(hasSent<P30903>());
}

TEST_F(DeclarationWall, TheNextPageIsAskedAtEveryNinthRowOnTheWayDown) {
    openWall();
    wall(1, 9);
    // Drops the request for page 1 made on opening, so that pagesAsked holds just what scrolling
    // causes.
    peer().clearSent();
    list().jumpToBottom();
    settle();
    EXPECT_TRUE(pagesAsked().empty()) << "nine rows never ask for a second page";

    // Back to the top before more rows come, so the next jump passes row 9 on the way down.
    list().jumpToTop();
    settle();
    wall(10, 20);
    list().jumpToBottom();
    settle();
    // With 20 rows the jump passes rows 9 and 18, which ask for pages 9 / 9 + 1 = 2 and 18 / 9 + 1
    // = 3.
    EXPECT_EQ(pagesAsked(), (std::vector<int>{2, 3}));
    list().jumpToTop();
    settle();
    EXPECT_EQ(pagesAsked().size(), 2u) << "scrolling up asks nothing";
}

TEST_F(DeclarationWall, TheOwnDeclarationStandsAboveTheListAndShortensItOnlyOverRows) {
    openWall();
    receive(U30956{.words = "今生只想与你仗剑天涯", .time = 1'700'000'000});
    ASSERT_TRUE(isShown("FileNode_1"));
    EXPECT_TRUE(isShown("FileNode_1/roleSelfImg"));
    EXPECT_FALSE(isShown("FileNode_1/siliao_btn"));
    // With no rows below, the own declaration leaves the height at 483; over rows it becomes 381,
    // which is 102 less.
    EXPECT_EQ(list().getContentSize().height, 483) << "an empty list keeps its height";
    peer().clearSent();
    tap("FileNode_1/Panel_1");
    EXPECT_FALSE(hasSent<P17300>()) << "the own row looks at nobody";

    MarryCtrl::instance->closeView();
    settle();
    openWall();
    wall(1, 4);
    receive(U30956{.words = "今生只想与你仗剑天涯", .time = 1'700'000'000});
    EXPECT_EQ(list().getContentSize().height, 381);
    EXPECT_TRUE(rowShows(1, "nameText"));
    // The row's top edge is expected at 72 + 381 - 5 = 448, so the rows must move along when the
    // list is shortened.
    EXPECT_EQ(inRow(1, "bg").getNodeToScreen().bounds({{}, {909, 94}}).maxY(), 72 + 381 - 5)
        << "the first row at the top, below its gap";
    shot("own");
}

TEST_F(DeclarationWall, ARowLeadsToAPrivateChatAFriendRequestOrThePoster) {
    // The poster is made a friend before the wall opens; rows 2 and 3 are a stranger and the
    // player, so each tap meets a different case.
    receive(U15101{.friend_ = {{.rid = kPoster, .name = "青丘"}}});
    openWall();
    receive(U30902{.list = {entry(1), entry(2, 0, Int64{support::TestClient::kServerId << 6, 32}),
                            entry(3, 0, support::TestClient::kRoleId)}});

    tap(inRow(1, "friend_btn"));
    EXPECT_EQ(notices.back(), config::lang[Texts::kAlreadyFriends]);
    EXPECT_FALSE(hasSent<P15116>());

    constexpr Int64 kStranger{support::TestClient::kServerId << 6, 32};
    // A friend request takes two steps: first the stranger's state is asked, and only a reply with
    // online 1 leads to the request itself. Offline gives a notice and ends it.
    tap(inRow(2, "friend_btn"));
    EXPECT_EQ(sent<P15116>().rid, kStranger);
    receive(U15117{.rid = kStranger, .online = 0});
    EXPECT_EQ(notices.back(), config::lang[Texts::kOffline]);
    EXPECT_FALSE(hasSent<P15102>());
    // The offline reply has used up the first attempt, so the button is tapped again before the
    // online reply is sent.
    tap(inRow(2, "friend_btn"));
    receive(U15117{.rid = kStranger, .online = 1});
    EXPECT_EQ(sent<P15102>().rid, kStranger) << "an online stranger is asked to be a friend";

    tap(inRow(3, "Panel_1"));
    EXPECT_FALSE(hasSent<P17300>()) << "the player's own row";
    // Another player's row asks for that player's data, and the pop-up with actions opens once the
    // reply has come.
    tap(inRow(2, "Panel_1"));
    EXPECT_EQ(sent<P17300>().rid, kStranger);
    receive(U17302{.rid = kStranger, .name = "远客", .lev = 80});
    settle();
    EXPECT_TRUE(isOpen("FriendMoreUI")) << "the poster's actions";
    support::tapAt({1200, 60});
    settle();
    ASSERT_FALSE(isOpen("FriendMoreUI")) << "a touch beside the pop-up closes it";

    // A stranger's chat button is grey, and still opens the talk.
    peer().clearSent();
    tap(inRow(2, "siliao_btn"));
    // The chat also waits for the reply about the stranger's state; after it the hall closes and
    // the chat takes its place.
    receive(U15117{.rid = kStranger, .online = 1});
    settle();
    EXPECT_FALSE(MarryCtrl::instance->isHallOpen()) << "a private chat closes the hall";
    EXPECT_TRUE(isOpen("ChatUI"));
}

}  // namespace
}  // namespace game
