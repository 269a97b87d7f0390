// The result screens of the modes other than the dungeons, driven as their modes' replies would drive them: what each
// shows, when its count closes it, and what its buttons and its count's end send.
#include "data/cfg/Lang.h"
#include "data/proto/proto_325.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/GameItem.h"
#include "game/settlement/SettlementCtrl.h"
#include "game/settlement/SettlementEvent.h"
#include "game/settlement/SettlementLadderView.h"
#include "game/settlement/SettlementTexts.h"
#include "support/InGame.h"

namespace game {
namespace {

constexpr int kReward = 4110101;

class ModeResultScreens : public support::InGame {
protected:
    static std::string closesIn(int64_t seconds) { return config::lang.format(SettlementTexts::kClosesIn, seconds); }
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
        for (int second = 0; second < 30 && isOpen(layout); ++second) {
            shown.push_back(textOf(label));
            advance(1);
        }
        return shown;
    }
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
        sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
        settle();
        EXPECT_FALSE(isOpen("SettlementLadderView"));
    }
    EXPECT_FALSE(hasSent<proto::P32507>());
}

TEST_F(ModeResultScreens, ALadderResultWithoutRewardsDropsItsLineAndItsCountSendsNothing) {
    receive(proto::U32513{.res = 1, .gain_list = entries(2)});
    settle();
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
    EXPECT_EQ(countUntilClosed("SettlementLadderView"), countFrom(SettlementLadderView::kCloseSeconds));
    EXPECT_FALSE(hasSent<proto::P32507>());
}

TEST_F(ModeResultScreens, TheLadderButtonLeavesTheFightAndTheFirstThreeRewardsShowCentred) {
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

}  // namespace
}  // namespace game
