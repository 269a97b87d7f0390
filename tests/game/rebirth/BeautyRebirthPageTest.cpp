#include <gmock/gmock.h>

#include "data/cfg/LevStepData.h"
#include "data/proto/proto_207.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/common/CommonCtrl.h"
#include "game/rebirth/BeautyRebirthPreviewView.h"
#include "game/rebirth/BeautyRebirthView.h"
#include "game/rebirth/RebirthCtrl.h"
#include "game/rebirth/RoleRebirthItem.h"
#include "support/Finger.h"
#include "support/Scenario.h"
#include "support/Unlocks.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::LuckyTaskProgress;
using proto::RebirthMilestone;
using proto::U20701;
using proto::U20707;

constexpr engine::Color kCovered{0x97, 0xff, 0x69, 255};
constexpr engine::Color kShort{0xff, 0x36, 0x00, 255};
/// Step 0's levels cost 300 but the tenth, 400; step 1 opens at level 101 and step 2, the last, at 201.
constexpr int kLastStep = 2;

class BeautyRebirthPage : public support::Scenario {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryTabOf("fun_open_rebirth");
        enterWorld({{"assets_jiyuan", 1000}});
        peer().clearSent();
    }
    void openTab() {
        CommonCtrl::instance->openContainer("RebirthBeauty");
        settle();
    }
    static U20701 state(int step, int stepLev, uint32_t value = 0, std::vector<RebirthMilestone> list = {}) {
        return {.step = static_cast<uint8_t>(step),
                .step_lev = static_cast<uint8_t>(stepLev),
                .value = value,
                .list = std::move(list)};
    }
    engine::Button& upgrade() { return find<engine::Button>("BeautyRebirthUI/reincarnationButton"); }
    bool upgradeOffered() { return upgrade().isEnabled() && util::Tools::hasRedPoint(upgrade()); }
    std::string title() { return upgrade().getTitleText(); }
    engine::Node& cell(int slot) { return find(fmt::format("BeautyRebirthUI/reward_item_{}", slot)); }
    static BeautyRebirthView& page() { return RebirthCtrl::instance->view<BeautyRebirthView>(); }
};

TEST_F(BeautyRebirthPage, ALevelThatCanBePaidShowsItsPriceInGreenAndIsBought) {
    receive(state(0, 9));
    openTab();
    EXPECT_EQ(textOf("numText"), "(1000/400)");
    EXPECT_EQ(find<engine::Text>("numText").getTextColor(), kCovered);
    EXPECT_TRUE(upgradeOffered());
    EXPECT_EQ(title(), "提升");
    EXPECT_FALSE(isShown("condText"));
    tap("reincarnationButton");
    EXPECT_TRUE(hasSent<proto::P20702>());

    // Short of it: red, and nothing can be sent.
    setAttr("assets_jiyuan", 399);
    EXPECT_EQ(textOf("numText"), "(399/400)");
    EXPECT_EQ(find<engine::Text>("numText").getTextColor(), kShort);
    EXPECT_FALSE(upgrade().isEnabled());
    EXPECT_FALSE(util::Tools::hasRedPoint(upgrade()));
}

TEST_F(BeautyRebirthPage, TheTopOfAStepAsksForTheNextStepsLevelWithoutAPrice) {
    setAttr("role_lev", 100);
    receive(state(0, 10));
    openTab();
    EXPECT_EQ(title(), "突破");
    EXPECT_FALSE(isShown("numText"));
    EXPECT_FALSE(isShown("numText_0"));
    EXPECT_FALSE(upgradeOffered());
    EXPECT_EQ(textOf("condText"), "需要玩家等级达到一转1级");
    // Hearts all lit.
    EXPECT_TRUE(isShown("heartNode"));
    EXPECT_FALSE(isShown("all_activate_tips"));

    setAttr("role_lev", 101);
    receive(state(0, 10));
    EXPECT_TRUE(upgradeOffered());
    EXPECT_FALSE(isShown("condText"));

    // A step that asks no level opens at any.
    config::edit(config::LevStepData).DATA2[kLastStep][0].conds.clear();
    receive(state(kLastStep - 1, 10));
    EXPECT_TRUE(upgradeOffered());
}

TEST_F(BeautyRebirthPage, ACompleteLineShowsNeitherPriceNorConditionAndCannotBeRaised) {
    receive(state(kLastStep, 10));
    openTab();
    EXPECT_TRUE(isShown("all_activate_tips"));
    EXPECT_FALSE(isShown("heartNode"));
    EXPECT_FALSE(upgrade().isEnabled());
    EXPECT_FALSE(util::Tools::hasRedPoint(upgrade()));
    EXPECT_EQ(title(), "突破");
    EXPECT_FALSE(isShown("numText"));
    EXPECT_FALSE(isShown("condText"));

    // A step past the table is as complete, with nothing to list.
    receive(state(kLastStep + 5, 3));
    EXPECT_FALSE(upgrade().isEnabled());
    EXPECT_FALSE(isShown("text_name_1"));
}

TEST_F(BeautyRebirthPage, MilestonesClaimShowTheirTipOrNothingByTheirStatus) {
    receive(state(1, 2, 650, {{300, 2}, {600, 1}, {1000, 0}, {1500, 0}}));
    openTab();
    EXPECT_TRUE(isShown("received_1"));
    EXPECT_FALSE(isShown("received_2"));
    EXPECT_FALSE(util::Tools::hasRedPoint(cell(1)));
    EXPECT_TRUE(util::Tools::hasRedPoint(cell(2)));
    EXPECT_EQ(textOf("reward_num_3"), "1000点");
    // Between the second mark and the third: 46 + 50 / 400 of the 23 between them.
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("bar").getPercent(), 46 + 50.0f / 400 * 23);

    tap(cell(1));
    EXPECT_FALSE(hasSent<proto::P20711>());
    tap(cell(2));
    EXPECT_EQ(sent<proto::P20711>().type, 600u);
    // It stays claimable until the server says otherwise.
    EXPECT_TRUE(util::Tools::hasRedPoint(cell(2)));
    peer().clearSent();
    tap(cell(3));
    EXPECT_FALSE(hasSent<proto::P20711>());
    EXPECT_THAT(describeScreen(), testing::HasSubstr("TipUI"));
    closeOpenedWindows();

    // Two milestones leave two slots empty; a fifth and sixth have no place.
    receive(state(1, 2, 100, {{300, 0}, {600, 0}}));
    EXPECT_FALSE(isShown("reward_item_3"));
    EXPECT_FALSE(isShown("reward_num_4"));
    receive(state(1, 2, 9000, {{300, 2}, {600, 2}, {1000, 2}, {1500, 1}, {2000, 1}, {3000, 1}}));
    EXPECT_TRUE(util::Tools::hasRedPoint(cell(4)));
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("bar").getPercent(), 100);
}

TEST_F(BeautyRebirthPage, BeforeTheLinesStateTheTabKeepsItsLayoutAndOffersNothing) {
    openTab();
    EXPECT_TRUE(isOpen("BeautyRebirthUI"));
    EXPECT_FALSE(upgrade().isEnabled());
    EXPECT_FALSE(isShown("reward_item_1"));
    EXPECT_FALSE(isShown("text_name_1"));
    // The strip waits for its progress, which the tab asks for.
    EXPECT_TRUE(hasSent<proto::P20706>());
    EXPECT_FALSE(isShown("ScrollView"));

    receive(state(0, 3, 0, {{300, 0}}));
    EXPECT_TRUE(upgradeOffered());
    EXPECT_TRUE(isShown("reward_item_1"));
    EXPECT_THAT(textOf("text_name_1"), testing::HasSubstr("："));
}

TEST_F(BeautyRebirthPage, TheStripListsOpenTasksFirstAndADragRunsNoCard) {
    receive(state(0, 3));
    openTab();
    // The daily task (1) is open; the sect task (2) needs a guild, the experience dungeon (5) a task not yet done; the
    // beauty dungeon (13) is done for the day, and 40 is in no catalogue.
    receive(U20707{{{5, 0, 2}, {13, 2, 2}, {2, 0, 3}, {40, 0, 1}, {1, 0, 3}}});
    ASSERT_TRUE(isShown("ScrollView"));
    shot("strip");
    const auto& cards = find<engine::ScrollView>("ScrollView").getContainer().getChildren();
    std::vector<int> ids;
    std::vector<float> xs;
    for (const auto& card : cards) {
        ids.push_back(getClass<RoleRebirthItem>(*card).getParam().id);
        xs.push_back(card->getPosition().x);
    }
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 5, 13));
    EXPECT_THAT(xs, testing::ElementsAre(18, 108, 198, 288));

    // Switching back asks again and hides the strip until the answer.
    peer().clearSent();
    page().showCallback();
    EXPECT_TRUE(hasSent<proto::P20706>());
    EXPECT_FALSE(isShown("ScrollView"));
    receive(U20707{{{1, 0, 3}}});

    // Down on the daily task's card, and up there again after a move of more than 30: the card runs nothing.
    engine::Node& daily = *find<engine::ScrollView>("ScrollView").getContainer().getChildren().front();
    const engine::Vec2 at = daily.getNodeToScreen() * daily.getContentSize().center();
    support::touches().press(at);
    support::touches().move(at + engine::Vec2{0, 40});
    EXPECT_TRUE(page().touchMoved());
    support::touches().release(at + engine::Vec2{0, 40});
    settle();
    EXPECT_FALSE(page().touchMoved());
    EXPECT_TRUE(isOpen("BeautyRebirthUI"));
    // A tap runs the task, which closes the window.
    support::tapAt(at);
    settle();
    EXPECT_FALSE(isOpen("BeautyRebirthUI"));
}

TEST_F(BeautyRebirthPage, AnOwnStepUpShowsWhatItGrantedCentred) {
    auto& line = config::edit(config::LevStepData).DATA2;
    line[1][0].loss = {{4010101, 1, 1}, {4010102, 1, 1}};
    line[1][0].conds.clear();
    receive(state(0, 10));
    openTab();
    tap("reincarnationButton");
    receive(state(1, 0));
    ASSERT_TRUE(isShown("drawNode"));
    shot("stepUp");
    const auto& cells = find("drawItemNode").getChildren();
    ASSERT_EQ(cells.size(), 2u);
    const auto middleOf = [](const engine::Node& cell) {
        return (cell.getNodeToScreen() * cell.getContentSize().center()).x;
    };
    EXPECT_NEAR((middleOf(*cells[0]) + middleOf(*cells[1])) / 2, 640, 1);
    tap("starUpBtn");
    EXPECT_FALSE(isShown("drawNode"));
    EXPECT_TRUE(find("drawItemNode").getChildren().empty());

    // A new step that the player did not ask for opens nothing.
    receive(state(1, 0));
    EXPECT_FALSE(isShown("drawNode"));
}

TEST_F(BeautyRebirthPage, ThePreviewShowsTheBeautyAfterTheStepUpToTheTenth) {
    auto& beauties = config::edit(config::LevStepData).DATA7;
    beauties[1].scale = 40;
    beauties[10].scale = 70;
    const auto shownScale = [&](int step) {
        auto& preview = RebirthCtrl::instance->addView<BeautyRebirthPreviewView>();
        preview.open(step);
        settle();
        shot(fmt::format("preview{}", step));
        const auto& figures = find("PreviewPanel/showNode").getChildren();
        const float scale = figures.empty() ? 0 : figures.front()->getScale().x;
        tap("PreviewPanel/block");
        settle();
        EXPECT_FALSE(isOpen("PreviewPanel"));
        return scale;
    };
    EXPECT_FLOAT_EQ(shownScale(0), 0.4f);
    EXPECT_FLOAT_EQ(shownScale(9), 0.7f);
    EXPECT_FLOAT_EQ(shownScale(30), 0.7f);
    EXPECT_FLOAT_EQ(shownScale(-5), 0);
}

}  // namespace
}  // namespace game
