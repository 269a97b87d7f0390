/*
 * Exercises the window in which a player picks one reward out of a gift: where the rows stand,
 * what a tap sends and what closes the window. The bag starts with entry 4, two pieces of kGift,
 * and rewards() can rewrite a gift's list before open() shows it. A tap on a row's button sends
 * P16020, and further taps are held back until U16021 arrives or kAnswerSeconds have passed.
 */
#include "data/cfg/ItemData.h"
#include "data/proto/proto_160.h"
#include "engine/ui/ScrollView.h"
#include "game/selectGift/SelectGiftCtrl.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

constexpr int kGift = 5000003;
constexpr int kOtherGift = 5000004;

class SelectGift : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        receive(support::bagOf({support::itemEntry(4, kGift, 2)}));
    }
    void open(int gift = kGift) {
        SelectGiftCtrl::instance->openView(gift);
        runUntil([] { return isOpen("SelectGiftUI"); });
    }
    // Has to run before open(), which builds the rows from this list. The amounts 1, 2, 3 and so
    // on tell the rewards apart.
    static void rewards(int gift, size_t count) {
        config::Gains gains;
        for (size_t i = 0; i < count; ++i) gains.push_back({support::kMaterialItem, 1, static_cast<int64_t>(i + 1)});
        config::edit(config::ItemData).DATA3[gift].gain = gains;
    }
    engine::Node& choose(size_t row) {
        return *find<engine::ScrollView>("scroll").getContainer().getChildren().at(row)->findChild("btn");
    }
    std::vector<engine::Vec2> rowPlaces() {
        std::vector<engine::Vec2> places;
        for (const auto& row : find<engine::ScrollView>("scroll").getContainer().getChildren()) {
            places.push_back(row->getPosition());
        }
        return places;
    }
};

TEST_F(SelectGift, ListsTheRewardsTwoALineFromTheTopAndScrollsOnlyBeyondSix) {
    struct Case {
        size_t rewards;
        std::vector<engine::Vec2> places;
        float innerHeight;
    };
    // Lines are 100 high and the second column starts at 385. Seven rewards need four lines, and 4
    // * 100 = 400 exceeds the minimum height of 350. The first line stands 95 below the top: 400 -
    // 95 = 305, or 350 - 95 = 255 for a short list.
    const std::vector<Case> cases{
        {1, {{0, 255}}, 350},
        {3, {{0, 255}, {385, 255}, {0, 155}}, 350},
        {7, {{0, 305}, {385, 305}, {0, 205}, {385, 205}, {0, 105}, {385, 105}, {0, 5}}, 400},
    };
    for (const Case& one : cases) {
        rewards(kGift, one.rewards);
        open();
        EXPECT_EQ(rowPlaces(), one.places) << one.rewards;
        EXPECT_EQ(find<engine::ScrollView>("scroll").getInnerContainerSize().height, one.innerHeight) << one.rewards;
        if (one.rewards == 7) shot("seven");
    }
}

TEST_F(SelectGift, AChoiceSendsTheGiftsBagIdOnceUntilTheAnswerClosesTheWindow) {
    open();
    EXPECT_THAT(textOf("SelectGiftUI"), HasSubstr("自选礼包"));
    EXPECT_THAT(rowPlaces(), SizeIs(config::ItemData.DATA3.at(kGift).gain.size()));
    tap(choose(1));
    const proto::P16020 choice = sent<proto::P16020>();
    // The message names the bag entry, not the item number, and counts rewards from 1, so row 1
    // goes out as 2.
    EXPECT_EQ(choice.id, 4);
    EXPECT_EQ(choice.index, 2);
    // A second tap before the answer would open a second gift.
    tap(choose(1));
    tap(choose(0));
    EXPECT_EQ(countSent<proto::P16020>(), 1);
    // A tap beside the panel does nothing.
    support::tapAt({30, 30});
    settle();
    EXPECT_TRUE(isOpen("SelectGiftUI"));
    EXPECT_EQ(countSent<proto::P16020>(), 1);

    receive(proto::U16021{4, 2});
    EXPECT_FALSE(isOpen("SelectGiftUI"));
    // A repeated answer finds the window closed and must not open it again.
    receive(proto::U16021{4, 2});
    EXPECT_FALSE(isOpen("SelectGiftUI"));

    // A choice that the server never answered may be made again after a while.
    open();
    tap(choose(0));
    advance(SelectGiftCtrl::kAnswerSeconds + 0.5);
    tap(choose(0));
    EXPECT_EQ(countSent<proto::P16020>(), 3);
}

TEST_F(SelectGift, ANewGiftReplacesTheRowsAndAGiftNoLongerHeldSendsNothing) {
    rewards(kOtherGift, 1);
    open();
    // The first gift's window is still open, so openView() has to replace its rows in place.
    open(kOtherGift);
    EXPECT_THAT(rowPlaces(), SizeIs(1));
    tap(choose(0));
    EXPECT_FALSE(hasSent<proto::P16020>()) << "the bag holds none of that gift";
    EXPECT_TRUE(isOpen("SelectGiftUI"));
    tap("SelectGiftUI/Button_15");
    EXPECT_FALSE(isOpen("SelectGiftUI"));
}

}  // namespace
}  // namespace game
