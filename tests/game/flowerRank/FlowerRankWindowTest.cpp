/*
 * Tests the flower ranking, first its pure rules for rows, digits and titles, then the window as a
 * player uses it. The window tests set the activity's data on the controller, deliver rank pages
 * as server messages, tap widgets by path and read back texts, pictures and button states. The
 * order of activity data, opening and pages matters, since the window has a defined look for each
 * stage that is still waiting for data.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_167.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/NoticeEvent.h"
#include "game/flowerRank/FlowerRankCtrl.h"
#include "game/flowerRank/FlowerRankRules.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/rank/RankModel.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;
namespace Rules = FlowerRankRules;

constexpr int kMen = RankListType::kFlowerMen;
constexpr int kWomen = RankListType::kFlowerWomen;
constexpr int kIconAttr = 92;
constexpr int64_t kDay = FlowerRankCtrl::kSecondsPerDay;

// The same rank always yields the same id, so a friend entry, a rank record and an expected
// request can refer to one person.
Int64 roleOf(int rank) {
    return {support::TestClient::kServerId << 6, static_cast<uint32_t>(500 + rank)};
}

// The score falls as the rank number grows: rank 1 has 4999.
proto::RankRecord place(int rank, uint32_t portrait = 101) {
    return {.rid = roleOf(rank),
            .name = fmt::format("花{}", rank),
            .rank = static_cast<uint16_t>(rank),
            .val1 = static_cast<uint32_t>(5000 - rank),
            .plat_list = {{.plat_type = kIconAttr, .plat_value = portrait}}};
}

proto::U16701 page(int type, std::vector<int> ranks) {
    proto::U16701 message{.type = static_cast<uint8_t>(type), .page = 1};
    for (const int rank : ranks) message.rank_list.push_back(place(rank));
    return message;
}

FlowerBoard boardOf(std::vector<int> ranks) {
    FlowerBoard board;
    for (const int rank : ranks) board[rank] = place(rank);
    return board;
}

/// The ranks of a row, 0 for an empty slot.
std::vector<int> ranksOf(const Rules::FlowerRow& row) {
    std::vector<int> ranks;
    for (const auto& slot : row.places) ranks.push_back(slot ? slot->rank : 0);
    return ranks;
}

TEST(FlowerRankRules, FillsRowsOfThreeUpToTheFirstMissingRank) {
    // Rank 1 never appears in a row because it has the card at the top; a board with that place
    // alone has no rows. In the last case six places remain after it, which makes two rows,
    // although the gap at 4 ends the filling after rank 3.
    const struct {
        std::vector<int> ranks;
        std::vector<std::vector<int>> rows;
    } cases[] = {
        {{}, {}},
        {{1}, {}},
        {{1, 2, 3, 4, 5}, {{2, 3, 4}, {5, 0, 0}}},
        // A gap leaves every later slot empty, though the row count still counts the places held.
        {{1, 2, 3, 5, 6, 7, 8}, {{2, 3, 0}, {0, 0, 0}}},
    };
    for (const auto& each : cases) {
        std::vector<std::vector<int>> rows;
        for (const Rules::FlowerRow& row : Rules::rowsOf(boardOf(each.ranks), Rules::kMenIndex)) {
            rows.push_back(ranksOf(row));
            EXPECT_EQ(row.index, Rules::kMenIndex);
        }
        EXPECT_EQ(rows, each.rows) << testing::PrintToString(each.ranks);
    }
}

TEST(FlowerRankRules, DrawsRanksInTheirDigitSlotsAndTitlesTiers) {
    using Slots = std::array<std::optional<std::string>, 3>;
    // A single digit goes into the middle slot, while two digits fill the first two slots and
    // leave the third empty. A rank of four digits has no picture at all.
    EXPECT_EQ(Rules::rankDigits(7), (Slots{std::nullopt, "7.png", std::nullopt}));
    EXPECT_EQ(Rules::rankDigits(42), (Slots{"4.png", "2.png", std::nullopt}));
    EXPECT_EQ(Rules::rankDigits(10), (Slots{"1.png", "0.png", std::nullopt}));
    EXPECT_EQ(Rules::rankDigits(123), (Slots{"1.png", "2.png", "3.png"}));
    EXPECT_EQ(Rules::rankDigits(1000), Slots{});
    EXPECT_EQ(Rules::tierTitle({.sr = 1, .er = 1}), "第1名奖励");
    EXPECT_EQ(Rules::tierTitle({.sr = 4, .er = 10}), "第4-10名奖励");
}

class FlowerRankWindow : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Collects the notices shown to the player, so that a test can see why a request was
        // refused.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    static FlowerRankCtrl& ctrl() { return *FlowerRankCtrl::instance; }
    static int64_t now() { return sys::Time::instance->getServerTime(); }

    /// An activity whose boards close `seconds` from now.
    void runActivity(int64_t seconds) {
        // The boards close one day before the activity ends, because showday below is 1. The extra
        // day in the end time leaves exactly the given number of seconds on the countdown.
        ctrl().setActData({{.id = 4501, .start_time = now() - kDay, .end_time = now() + kDay + seconds}});
        // Only the women's board gets tiers, three of them, for ranks 1, 2 to 3 and 4 to 10. Tests
        // use the men's board as the one without rewards.
        ctrl().setAwardData({.model = {{.type = kWomen, .model_id = "{1,1,0}", .pos_x = 5, .pos_y = 40, .scale = 50}},
                             .reword = {{.type = kWomen,
                                         .sr = 1,
                                         .er = 1,
                                         .gain = {{4030101, 1, 1}, {4010201, 1, 2}, {4000002, 0, 5}, {3400003, 0, 3}}},
                                        {.type = kWomen, .sr = 2, .er = 3, .gain = {{4010201, 1, 1}, {4000002, 0, 3}}},
                                        {.type = kWomen, .sr = 4, .er = 10, .gain = {{4000001, 0, 5}}}},
                             .showday = 1});
        ctrl().setMyData({.id = 4501, .end_time = now() + kDay + seconds, .values = {1520}});
    }

    void open() {
        FuncOpenConfig::open("fun_open_flower_rank");
        settle();
    }

    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    /// The cards have an "Image_5" of their own.
    bool emptyPictureShown() {
        // Looks at direct children only, so that a picture of the same name inside a card isn't
        // taken for this one.
        for (const auto& child : find("well").getChildren()) {
            if (child->getName() == "Image_5") return child->isVisible();
        }
        return false;
    }
    bool isEnabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(FlowerRankWindow, OpensOnTheWomensBoardWithTheFirstPlaceOnACardAndTheOthersThreeToARow) {
    runActivity(600);
    // Makes rank 2 a friend before the window opens; rank 3 stays a stranger for the flower checks
    // at the end.
    receive(proto::U15101{.friend_ = {{.rid = roleOf(2), .name = "花2"}}});
    settle();
    // Forgets earlier requests, so that the page request checked below must come from the tap.
    peer().clearSent();
    // The event's own icon on the main screen, which its first record brought.
    tap("activityNode/4501/button");
    settle();
    EXPECT_EQ(sent<proto::P16700>().type, kWomen);
    EXPECT_EQ(sent<proto::P16700>().page, 1);
    EXPECT_FALSE(isShown("Top_node"));
    EXPECT_TRUE(emptyPictureShown());
    EXPECT_FALSE(isShown("Node_1"));
    EXPECT_EQ(textOf("Text_Num"), "1520");
    EXPECT_EQ(textOf("Text_25"), config::lang.format(3625, "10分0秒"));

    proto::U16701 women = page(kWomen, {1, 2, 3, 4, 5});
    // The first place becomes the player, who can't send flowers to themselves.
    women.rank_list[0].rid = MainRoleVo::instance->id;
    receive(women);
    settle();
    EXPECT_EQ(textOf("Top_node/Text_9"), "花1");
    EXPECT_EQ(textOf("Top_node/Text_num"), "4999");
    EXPECT_EQ(frameOf("Top_node/Image_3"), "top_rank_1.png");
    EXPECT_FALSE(isEnabled("Top_node/Button_5")) << "the player's own place";
    EXPECT_FALSE(emptyPictureShown());
    EXPECT_TRUE(isShown("ListView_1/0/FileNode_3"));
    EXPECT_TRUE(isEnabled("ListView_1/0/FileNode_1/Button_1"));
    // Row two: rank 5 alone, in the middle digit slot, and the women's image of its portrait.
    EXPECT_EQ(textOf("ListView_1/1/FileNode_1/Text_2"), "花5");
    EXPECT_FALSE(isShown("ListView_1/1/FileNode_2"));
    EXPECT_EQ(frameOf("ListView_1/1/FileNode_1/Image_2"), "5.png");
    EXPECT_FALSE(isShown("ListView_1/1/FileNode_1/Image_1"));
    EXPECT_EQ(frameOf("ListView_1/1/FileNode_1/head_icon"), "2012.png");

    // The own place's portrait offers nothing; another's opens the action panel beside its card.
    tap("Top_node/head_bg");
    EXPECT_FALSE(isShown("operatePanel"));
    tap("ListView_1/0/FileNode_1/head_bg");
    EXPECT_TRUE(isShown("operatePanel"));
    shot("actions");
    // Card and panel have different parents, so their positions are comparable only in world
    // space. The panel opens 100 to the right of the card.
    const engine::Vec2 card = find("ListView_1/0/FileNode_1").convertToWorldSpace({});
    EXPECT_EQ(find("operatePanel/Panel_1").convertToWorldSpace({}), (card + engine::Vec2{100, 0}));
    tap("addFriendBtn");
    EXPECT_EQ(sent<proto::P15102>().rid, roleOf(2));
    EXPECT_FALSE(isShown("operatePanel"));

    // Flowers: rank 2 is a friend, whose answer says offline; rank 3 is none.
    tap("ListView_1/0/FileNode_1/Button_1");
    // For a friend the client first asks whether they are online, and the refusal comes with the
    // answer. For a stranger the refusal follows the tap directly, which gives the order of the
    // two notices.
    EXPECT_EQ(sent<proto::P15116>().rid, roleOf(2));
    receive(proto::U15117{.rid = roleOf(2), .online = 0});
    settle();
    tap("ListView_1/0/FileNode_2/Button_1");
    EXPECT_THAT(notices, ElementsAre(config::lang[5207], config::lang[5208]));
}

TEST_F(FlowerRankWindow, ShowsTheBoardOfItsButtonOnceItsPageArrivesAndStartsOnTheWomensBoardEachTime) {
    open();
    receive(page(kWomen, {1}));
    tap("board/Button_1");
    EXPECT_EQ(sent<proto::P16700>().type, kMen);
    receive(page(kMen, {1, 2}));
    // The page for the women's board arrives while the men's is on screen. It has to update the
    // stored data without redrawing the window.
    receive(page(kWomen, {1, 2, 3}));
    settle();
    // The women's page replaced their board, and the men's stays on screen.
    EXPECT_EQ(ctrl().getWomanRankData().size(), 3u);
    EXPECT_EQ(frameOf("Image_66"), "award_title_2.png");
    EXPECT_EQ(frameOf("Top_node/Image_3"), "top_rank_2.png");
    EXPECT_EQ(frameOf("Top_node/head_icon"), "1003.png");
    // The men's board has two places, so the row holds rank 2 alone. If the women's page had been
    // drawn, rank 3 would be in this slot.
    EXPECT_FALSE(isShown("ListView_1/0/FileNode_2"));

    tap("Button_14");
    open();
    EXPECT_EQ(frameOf("Image_66"), "award_title_1.png");
    // Rank 3 is shown without a new page being delivered, so the reopened window draws from the
    // data the controller kept.
    EXPECT_EQ(textOf("ListView_1/0/FileNode_2/Text_2"), "花3");
}

TEST_F(FlowerRankWindow, BeforeAnyRecordTheBoardHasEndedAndNoFlowersCanBeSent) {
    // Its icon in the main screen's rows is there before the event's own data.
    tap("fun_open_flower_rank");
    settle();
    ASSERT_TRUE(isOpen("FlowerRankUI"));
    receive(page(kWomen, {1, 2}));
    settle();
    // Missing activity data counts as an end that has passed: the places are shown, but sending is
    // disabled.
    EXPECT_EQ(textOf("Text_25"), "活动已结束");
    EXPECT_FALSE(isEnabled("Top_node/Button_5"));
    EXPECT_FALSE(isEnabled("ListView_1/0/FileNode_1/Button_1"));
    EXPECT_EQ(textOf("Text_Num"), "0");
    // Without tiers the reward button opens nothing.
    tap("Button_15");
    EXPECT_FALSE(isOpen("DescTipUI"));
}

TEST_F(FlowerRankWindow, ReachingTheCloseWhileOpenDisablesEverySendButtonForGood) {
    runActivity(3);
    open();
    receive(page(kWomen, {1, 2}));
    settle();
    EXPECT_TRUE(isEnabled("Top_node/Button_5"));
    // Passes the close, three seconds after the start, while the window stays open, so the
    // countdown itself has to disable the buttons.
    advance(4);
    EXPECT_EQ(textOf("Text_25"), "活动已结束");
    EXPECT_FALSE(isEnabled("Top_node/Button_5"));
    EXPECT_FALSE(isEnabled("ListView_1/0/FileNode_1/Button_1"));
    // Cards drawn after the close must come up disabled too, not just those that were on screen at
    // that moment.
    tap("board/Button_1");
    receive(page(kMen, {1, 2}));
    settle();
    EXPECT_FALSE(isEnabled("Top_node/Button_5"));
    // The countdown must stay finished as time goes on and not start to show a negative rest.
    advance(2);
    EXPECT_EQ(textOf("Text_25"), "活动已结束");
}

TEST_F(FlowerRankWindow, TheRewardPopUpFillsTheTiersThatThereAreAndOpensOnce) {
    runActivity(600);
    open();
    tap("Button_15");
    settle();
    ASSERT_TRUE(isOpen("DescTipUI"));
    shot("rewards");
    EXPECT_EQ(textOf("DescTipUI/Text_2"), "第1名奖励");
    EXPECT_EQ(textOf("DescTipUI/Text_3"), "第2-3名奖励");
    EXPECT_EQ(textOf("DescTipUI/Text_4"), "第4-10名奖励");
    // One child for each of the first tier's four rewards.
    EXPECT_EQ(find("DescTipUI/Node_1").getChildrenCount(), 4u);
    // There are three tiers, so the widgets kept for a further one are hidden.
    EXPECT_FALSE(isShown("DescTipUI/Text_5"));
    EXPECT_FALSE(isShown("DescTipUI/Node_5"));
    // The men's board has no tiers. If this call refilled the open pop-up, the first title would
    // be lost.
    ctrl().openDescView(ctrl().getAwardData(kMen));
    settle();
    EXPECT_EQ(textOf("DescTipUI/Text_2"), "第1名奖励") << "an open pop-up keeps its tiers";
    tap("btnClose");
    EXPECT_FALSE(isOpen("DescTipUI"));
}

}  // namespace
}  // namespace game
