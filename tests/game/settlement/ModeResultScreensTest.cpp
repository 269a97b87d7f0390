// The result screens of the modes other than the dungeons, driven as their modes' replies would drive them: what each
// shows, when its count closes it, and what its buttons and its count's end send.
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_169.h"
#include "data/proto/proto_303.h"
#include "data/proto/proto_325.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/convoy/ConvoyTexts.h"
#include "game/crossSrv/ladder/SettlementLadderView.h"
#include "game/pantao/SettlementPantaoView.h"
#include "game/settlement/SettlementActivityViews.h"
#include "game/settlement/SettlementTexts.h"
#include "support/InGame.h"

namespace game {
namespace {

// Must have a row in ItemData.DATA1, because the treasure test looks the item's name up there.
constexpr int kReward = 4110101;

class ModeResultScreens : public support::InGame {
protected:
    static std::string closesIn(int64_t seconds) { return config::lang.format(CommonTexts::kClosesIn, seconds); }
    // Quantities run from 1 to count, so entries(3) holds 1, 2 and 3 of the same item; 0 gives an
    // empty list.
    static std::vector<proto::ItemEntry> entries(int count) {
        std::vector<proto::ItemEntry> list;
        for (int i = 0; i < count; ++i)
            list.push_back({.base_id = kReward, .bind = 1, .quantity = static_cast<int64_t>(i + 1)});
        return list;
    }
    /// The count label at each second from opening until the screen has gone.
    std::vector<std::string> countUntilClosed(std::string_view layout) {
        std::vector<std::string> shown;
        const std::string label = fmt::format("{}/timeText", layout);
        // The label is read before the clock moves, so the first element is the text shown on
        // opening. A screen that is not open gives an empty list, and the bound of 30 makes one
        // that stays open fail the comparison instead of looping forever.
        for (int second = 0; second < 30 && isOpen(layout); ++second) {
            shown.push_back(textOf(label));
            advance(1);
        }
        return shown;
    }
    // Builds what countUntilClosed should return for a count that opens at start. The first value
    // stands twice, since the opening text and the first tick both show it: countFrom(3) gives 3,
    // 3, 2, 1, one reading for each of the four seconds the screen is open.
    static std::vector<std::string> countFrom(int start) {
        std::vector<std::string> expected{closesIn(start)};
        // The tick that shows 0 closes the screen, start + 1 seconds after it opened.
        for (int left = start; left >= 1; --left) expected.push_back(closesIn(left));
        return expected;
    }
    float yOf(std::string_view path) { return findNode(path)->getPosition().y; }
    float xOf(std::string_view path) { return findNode(path)->getPosition().x; }
    std::string titleOf(std::string_view path) { return find<engine::Button>(path).getTitleText(); }
};

// Ladder ------------------------------------------------------------------------------------------------------------

TEST_F(ModeResultScreens, ALadderResultShowsItsVerdictAndTheSignOfThePointsAlone) {
    // res decides the verdict, 1 being a win and 0 and 2 a loss, while state decides the sign, 1
    // giving plus and 0 and 2 minus. The first two cases cross them: a won fight can show -12 and
    // a lost one +12.
    struct Case {
        uint8_t res;
        uint8_t state;
        bool won;
        std::string points;
    };
    for (const Case& c :
         {Case{1, 0, true, "-12"}, Case{0, 1, false, "+12"}, Case{1, 1, true, "+12"}, Case{2, 2, false, "-12"}}) {
        receive(proto::U32513{.res = c.res, .state = c.state, .jifen = 12, .gain_list = entries(1)});
        settle();
        ASSERT_TRUE(isOpen("SettlementLadderView"));
        EXPECT_EQ(isShown("SettlementLadderView/successImg"), c.won);
        EXPECT_EQ(isShown("SettlementLadderView/failedImg"), !c.won);
        const int text = c.won ? SettlementTexts::kLadderWon : SettlementTexts::kLadderLost;
        EXPECT_EQ(textOf("SettlementLadderView/descText"), config::lang.format(text, c.points));
        // Closing between cases lets each verdict be read from a newly opened screen. It also
        // feeds the check after the loop: a close-all must send no P32507.
        sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
        settle();
        EXPECT_FALSE(isOpen("SettlementLadderView"));
    }
    EXPECT_FALSE(hasSent<proto::P32507>());
}

TEST_F(ModeResultScreens, ALadderResultWithoutRewardsDropsItsLineAndItsCountSendsNothing) {
    receive(proto::U32513{.res = 1, .gain_list = entries(2)});
    settle();
    // Measured while the screen with two rewards is open, as the reference for the result without
    // any, which comes after this screen has closed.
    const float withRewards = yOf("SettlementLadderView/descText");
    EXPECT_TRUE(isShown("SettlementLadderView/item_2"));
    EXPECT_FALSE(isShown("SettlementLadderView/item_3"));
    shot("ladder-won");
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    settle();

    receive(proto::U32513{.res = 1, .state = 0, .jifen = 12});
    settle();
    EXPECT_FLOAT_EQ(yOf("SettlementLadderView/descText"), withRewards - SettlementLadderView::kNoRewardDrop);
    EXPECT_FALSE(isShown("SettlementLadderView/item_1"));
    shot("ladder-no-rewards");
    // The count running out closes the screen but, unlike a tap on Button_1, sends no P32507.
    EXPECT_EQ(countUntilClosed("SettlementLadderView"), countFrom(SettlementLadderView::kCloseSeconds));
    EXPECT_FALSE(hasSent<proto::P32507>());
}

TEST_F(ModeResultScreens, TheLadderButtonLeavesTheFightAndTheFirstThreeRewardsShowCentred) {
    // Four rewards arrive, but the row is laid out as three cells, each taking kSize plus a gap of
    // 23. The x of item_2 plus half such a step is then the middle of the row, which must be the
    // middle of the band: 497 + 150 = 647.
    receive(proto::U32513{.res = 0, .state = 0, .jifen = 3, .gain_list = entries(4)});
    settle();
    EXPECT_TRUE(isShown("SettlementLadderView/item_3"));
    // Each cell counts with the gap after it, so the row's middle, half a gap right of the middle cell's centre, is
    // the band's.
    EXPECT_FLOAT_EQ(xOf("SettlementLadderView/item_2") + (GameItem::kSize + 23) / 2, 497 + 300 / 2.0);
    EXPECT_EQ(titleOf("SettlementLadderView/Button_1"), config::lang[2251]);
    tap("SettlementLadderView/Button_1");
    settle();
    EXPECT_EQ(countSent<proto::P32507>(), 1);
    EXPECT_FALSE(isOpen("SettlementLadderView"));
}

// Daily plays -------------------------------------------------------------------------------------------------------

TEST(EscortExperience, ShowsTheSumOrTheSumWithTheCardsFifthKeepingItsFraction) {
    struct Case {
        int64_t exp;
        int64_t extra;
        bool card;
        std::string shown;
    };
    // The fifth is taken from exp and extra together, so 100 and 3 with the card give 103 / 5 =
    // 20.6. A whole fifth prints without a decimal point, 100 / 5 as 20, and a small one is not
    // cut to 0, 1 / 5 being 0.2.
    for (const Case& c : {Case{100, 3, false, "103"}, Case{100, 3, true, config::lang.format(2125, 103, "20.6")},
                          Case{100, 0, true, config::lang.format(2125, 100, "20")},
                          Case{1, 0, true, config::lang.format(2125, 1, "0.2")}}) {
        EXPECT_EQ(escortExpValue(c.exp, c.extra, c.card), c.shown) << c.exp << "+" << c.extra;
    }
}

TEST_F(ModeResultScreens, AnEscortResultShowsItsExperienceAndContinuingTakesAnotherEscort) {
    receive(proto::U16909{.escort_result = proto::U16909::kAbandoned, .exp = 100});
    settle();
    EXPECT_FALSE(isOpen("SettlementConvoyView"));

    // Unlike an abandoned escort, a result of 2 does open the screen, only without the success
    // image.
    receive(proto::U16909{.escort_result = 2, .exp = 100, .exp_ex = 3});
    settle();
    ASSERT_TRUE(isOpen("SettlementConvoyView"));
    EXPECT_FALSE(isShown("SettlementConvoyView/successImg"));
    EXPECT_EQ(textOf("SettlementConvoyView/expText"), config::lang.format(SettlementTexts::kEscortExp, "103"));
    EXPECT_EQ(countUntilClosed("SettlementConvoyView"), countFrom(SettlementActivityView::kCloseSeconds));
    EXPECT_FALSE(hasSent<proto::P16900>());

    receive(proto::U16909{.escort_result = proto::U16909::kSucceeded, .exp = 100, .exp_ex = 3});
    settle();
    EXPECT_TRUE(isShown("SettlementConvoyView/successImg"));
    shot("escort");
    tap("SettlementConvoyView/continueBtn");
    EXPECT_EQ(countSent<proto::P16900>(), 1);
    EXPECT_FALSE(isOpen("SettlementConvoyView"));

    // With the day's escorts used up, the server's record stops a continue.
    std::vector<std::string> notices;
    sys::Scope scope;
    scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                 [&](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    receive(proto::U16902{.play_times = 3});
    receive(proto::U16909{.escort_result = proto::U16909::kSucceeded, .exp = 100});
    settle();
    tap("SettlementConvoyView/continueBtn");
    EXPECT_THAT(notices, testing::ElementsAre(config::lang[ConvoyTexts::kEscortsUsedUp]));
    // Still 1, from the tap before: the refused continue puts up the notice instead of sending a
    // request, yet closes the screen as an accepted one does.
    EXPECT_EQ(countSent<proto::P16900>(), 1);
    EXPECT_FALSE(isOpen("SettlementConvoyView"));
    // The listener writes into the local vector by reference, so it has to end before the vector
    // is destroyed.
    scope.end();
}

TEST_F(ModeResultScreens, ThePeachGardenShowsTheEventsExperienceAndLeavesOnlyFromItsScene) {
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::pantao, .others = PeachResult{.exp = 5200}});
    settle();
    ASSERT_TRUE(isOpen("SettlementPantaoView"));
    EXPECT_EQ(textOf("SettlementPantaoView/expText"), config::lang.format(SettlementTexts::kPeachExp, 5200));
    shot("peach");
    // On a field map the end of the count leaves nothing.
    EXPECT_EQ(countUntilClosed("SettlementPantaoView"), countFrom(SettlementActivityView::kCloseSeconds));
    EXPECT_FALSE(hasSent<proto::P13014>());
}

TEST_F(ModeResultScreens, TheTreasureRowShowsTheFirstFourWithTheirNamesAndHidesWhenEmpty) {
    const auto open = [this](int count) {
        // All gains are copies of one item, so whichever four are shown, name_txt_4 must carry
        // that item's name.
        config::Gains gains(count, {kReward, 1, 2});
        sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
                  SettlementRecord{.viewType = SettlementType::treasure, .list = gains});
        settle();
    };
    open(6);
    ASSERT_TRUE(isOpen("SettlementTreasuremapView"));
    EXPECT_TRUE(isShown("SettlementTreasuremapView/Panel_1/item_4"));
    EXPECT_EQ(textOf("SettlementTreasuremapView/Panel_1/name_txt_4"), config::ItemData.DATA1.at(kReward).name);
    shot("treasure");
    tap("SettlementTreasuremapView/continueBtn");
    EXPECT_FALSE(isOpen("SettlementTreasuremapView"));

    // With one gain the second cell and its name must be hidden together, and the pair left over
    // moves to 440 / 2 = 220. Bounding boxes are compared rather than positions, so the anchors
    // and sizes of cell and label do not matter.
    open(1);
    EXPECT_FALSE(isShown("SettlementTreasuremapView/Panel_1/item_2"));
    EXPECT_FALSE(isShown("SettlementTreasuremapView/Panel_1/name_txt_2"));
    // The lone cell stands in the middle of the panel, and its name right under it.
    const float cellMiddle = findNode("SettlementTreasuremapView/Panel_1/item_1")->getBoundingBox().center().x;
    EXPECT_FLOAT_EQ(cellMiddle, 440 / 2.0);
    EXPECT_FLOAT_EQ(findNode("SettlementTreasuremapView/Panel_1/name_txt_1")->getBoundingBox().center().x, cellMiddle);
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    settle();

    open(0);
    EXPECT_FALSE(isShown("SettlementTreasuremapView/Panel_1"));
}

TEST_F(ModeResultScreens, TheGodOfWealthLeavesHisSceneAtTheEndOfTheCountButNotOnTheCloseAll) {
    const auto open = [this](std::vector<proto::U30309::Gain> list) {
        sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
                  SettlementRecord{.viewType = SettlementType::mammon, .others = proto::U30309{.hurt = list}});
        settle();
    };
    open({});
    ASSERT_TRUE(isOpen("SettlementMammonView"));
    EXPECT_FALSE(isShown("SettlementMammonView/Panel_1"));
    // The leave goes out with the tick that closes the screen, the eleventh: nothing is sent after
    // ten seconds, and P30301 is after one more.
    advance(10);
    EXPECT_FALSE(hasSent<proto::P30301>());
    advance(1);
    EXPECT_FALSE(isOpen("SettlementMammonView"));
    EXPECT_EQ(sent<proto::P30301>().type, proto::P30301::kLeave);

    // Forgets the leave just sent, so that the checks below count from zero.
    peer().clearSent();
    open({{kReward, 1, 3}, {kReward, 0, 1}});
    EXPECT_TRUE(isShown("SettlementMammonView/Panel_1/item_2"));
    EXPECT_FALSE(isShown("SettlementMammonView/Panel_1/item_3"));
    shot("mammon");
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    // Twelve seconds outlast the eleven of a full count, so a count still running after the
    // close-all would betray itself by sending a leave.
    advance(12);
    EXPECT_FALSE(hasSent<proto::P30301>());

    open({});
    tap("SettlementMammonView/continueBtn");
    EXPECT_EQ(countSent<proto::P30301>(), 1);
}

TEST_F(ModeResultScreens, TheBoardGameCountsFromFiveAndTakesTheOfflineCaptionUnderItsOtherType) {
    const config::Gains gains{{kReward, 1, 1}};
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::monopoly, .list = gains});
    settle();
    ASSERT_TRUE(isOpen("SettlementMonopolyView"));
    // The layout's own caption, the reward of a cleared run.
    EXPECT_EQ(textOf("SettlementMonopolyView/titleBar/Text_4"), config::lang[1062]);
    // Compared with this view's own kCloseSeconds, not the one the escort and peach screens use.
    // Running it out also closes the screen, so the next type opens a new one instead of meeting
    // this one.
    EXPECT_EQ(countUntilClosed("SettlementMonopolyView"), countFrom(SettlementMonopolyView::kCloseSeconds));

    // The same screen serves this type too, and the gains are the same, so the changed caption can
    // come only from viewType.
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::outLineHook, .list = gains});
    settle();
    EXPECT_EQ(textOf("SettlementMonopolyView/titleBar/Text_4"), config::lang[SettlementTexts::kOfflineCaption]);
    shot("board");
    tap("SettlementMonopolyView/Button_1");
    EXPECT_FALSE(isOpen("SettlementMonopolyView"));
}

}  // namespace
}  // namespace game
