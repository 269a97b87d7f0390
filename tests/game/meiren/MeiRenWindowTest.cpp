/*
 * Drives the beauties' window with taps and server packets and reads back what it shows: the panel
 * in use, button states, the figure, prices, gains and stars. The usual path is list for the owned
 * beauties, hold for the bag, open for one beauty, then checks once the frames have settled. What
 * the role owns and holds is given before opening, because it decides the selection and which
 * buttons are enabled. The action buttons send requests, and the redraw comes with the reply that
 * the test then receives.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/cfg/LevStepData.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_164.h"
#include "data/proto/proto_207.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/meiren/MeiRenCtrl.h"
#include "support/InGame.h"
#include "support/Ink.h"
#include "support/Items.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

// One of these pays for beauty 1's first breakthrough; two of the star stones below pay for beauty
// 2's second star.
constexpr int kMeiRenWindowLoveBean = 4010101;
constexpr int kMeiRenWindowStarStone = 4010301;
// Holding this token is what makes beauty 3 ready to be activated.
constexpr int kThirdToken = 4010203;

proto::MeiRenEntry beautyEntry(int id, int step, int lev, int star = 0) {
    return {.id = proto::fit(id), .step = proto::fit(step), .lev = proto::fit(lev), .star = proto::fit(star)};
}

class BeautyWindow : public support::InGame {
protected:
    void list(std::vector<proto::MeiRenEntry> entries) {
        receive(proto::U20721{.list = std::move(entries)});
        settle();
    }
    void hold(std::vector<std::pair<int, int64_t>> items) {
        std::vector<proto::ItemEntry> entries;
        int cell = 1;
        for (const auto& [baseId, count] : items) entries.push_back(support::itemEntry(cell++, baseId, count));
        receive(support::bagOf(std::move(entries)));
        settle();
    }
    void open(int id = 0) {
        MeiRenCtrl::instance->openView(id);
        settle();
    }
    bool enabled(std::string_view button) { return find<engine::Button>(button).isEnabled(); }
    std::string selectedName() { return textOf("nameText"); }
    // Looked up afresh at each call, because selecting another beauty puts another figure under
    // showNode. The figure must be the node's first child.
    engine::SkeletonAnimation& model() {
        return engine::checkedCast<engine::SkeletonAnimation>(*findNode("showNode")->getChildren().at(0));
    }
    /// The cell of the beauty at that place of the list, from 1.
    engine::Node& cell(int place) {
        // Places are the tags of the container's children. The place must be one that the list
        // has, 1 to 10 with the shipped catalogue, since the child found is dereferenced directly.
        return *find<engine::ScrollView>("ScrollView").getContainer().findChildByTag(place);
    }
    bool cellDotted(int place) { return util::Tools::hasRedPoint(*cell(place).findChild("Button")); }
};

TEST_F(BeautyWindow, OpenedWithoutABeautyItSelectsTheFirstWithSomethingToDoAndActivatesHerWithHerToken) {
    list({});
    hold({{kThirdToken, 1}});
    FuncOpenConfig::open("fun_open_meiRen");
    settle();
    ASSERT_TRUE(isOpen("MeiRenUI"));
    // No id was passed, so the window chose beauty 3, the one whose token is held. The label sets
    // one character on each line, hence the line break in the expected name.
    EXPECT_EQ(selectedName(), "素\n月");
    EXPECT_TRUE(cellDotted(3));
    EXPECT_FALSE(cellDotted(1));

    // Not owned: the grey, still figure, the badge, the preview button, and no power or stars.
    EXPECT_TRUE(isShown("notActiveNode"));
    EXPECT_TRUE(isShown("lookoutBtn"));
    EXPECT_FALSE(isShown("showStarBtn"));
    EXPECT_FALSE(isShown("power"));
    EXPECT_EQ(textOf("actText"), "美人激活");
    EXPECT_TRUE(model().isGrey());
    EXPECT_FALSE(model().isPlaying());
    shot("notOwned");

    ASSERT_TRUE(enabled("goButton"));
    tap("goButton");
    // Activation is the use of an item: the request names the token's base id and not the beauty.
    EXPECT_EQ(sent<proto::P16011>().base_id, uint32_t{kThirdToken});

    // Plays both results of the activation, first the token leaving the bag and then the list that
    // names her as owned. The open window redraws itself from these packets without being opened
    // again.
    hold({});
    list({beautyEntry(3, 1, 0)});
    EXPECT_TRUE(isShown("upgradeNode"));
    EXPECT_FALSE(isShown("notActiveNode"));
    EXPECT_FALSE(model().isGrey());
    EXPECT_TRUE(model().isPlaying());
    auto& name = engine::checkedCast<engine::Text>(*cell(3).findChild("Text"));
    EXPECT_EQ(name.getTextColor(), (engine::Color{255, 255, 255, 255})) << "her name turns white";
}

// Each stands in a figure of her own, grey until she is owned: none wears another's skeleton, and every one is built.
TEST_F(BeautyWindow, EachBeautyStandsInAFigureOfHerOwn) {
    // Owns just the even ids, so in the loop a figure has to be grey exactly when the id is odd.
    list({beautyEntry(2, 1, 0), beautyEntry(4, 1, 0), beautyEntry(6, 1, 0), beautyEntry(8, 1, 0),
          beautyEntry(10, 1, 0)});
    std::set<std::string> skeletons;
    for (const auto& [id, row] : config::LevStepData.DATA7) {
        open(id);
        EXPECT_EQ(model().isGrey(), id % 2 == 1) << row.name;
        // The set refuses a model_id that it already has, so a shared skeleton fails here with the
        // name of the second beauty to wear it. The size check after the loop also notices a
        // catalogue that has lost a row.
        EXPECT_TRUE(skeletons.insert(row.model_id).second) << row.name << " wears " << row.model_id;
        shot(fmt::format("beauty{}", id));
    }
    EXPECT_EQ(skeletons.size(), 10);
}

TEST_F(BeautyWindow, TheLookOutShowsTheBeautyRebirthsPreviewOfHerLine) {
    list({});
    // The empty list leaves beauty 7 not owned, the state in which the preview button is offered.
    open(7);
    tap("lookoutBtn");
    settle();
    EXPECT_TRUE(isOpen("PreviewPanel"));
}

TEST_F(BeautyWindow, AtTheTopOfAStageTheBreakthroughShowsItsChanceAndItsEffectOnlyPastTheFirstStage) {
    // Level 10 is the last of a stage, so the window offers the breakthrough instead of a
    // level-up. From stage 1 the target reads "2", and one bean held against one needed reads
    // "(1/1)".
    list({beautyEntry(1, 1, 10)});
    hold({{kMeiRenWindowLoveBean, 1}});
    open(1);
    EXPECT_TRUE(isShown("breakNode"));
    EXPECT_FALSE(isShown("upgradeNode"));
    EXPECT_EQ(textOf("text_tips_break"), "突破成功率：87%");
    EXPECT_EQ(textOf("stage_break_num"), "2");
    EXPECT_EQ(textOf("text_item_break"), "(1/1)");
    ASSERT_TRUE(enabled("breakButton"));
    shot("breakthrough");

    tap("breakButton");
    EXPECT_EQ(sent<proto::P20723>().id, 1);
    // The reply moves the window on, not the tap. Stage 2 at level 0 brings the upgrade panel
    // back.
    receive(proto::U20722{.id = 1, .step = 2, .lev = 0});
    settle();
    EXPECT_TRUE(isShown("upgradeNode"));
    EXPECT_EQ(textOf("stage_step_num"), "2");
    EXPECT_EQ(find<engine::Sprite>("effImg").getPicture().getFrameName(), "breach_success.png");
}

TEST_F(BeautyWindow, TheCostCellStandsOnItsLabelsRowClearOfTheItemsName) {
    struct Panel {
        proto::MeiRenEntry entry;
        std::string_view label, cell, name;
    };
    // Level 3 brings up the upgrade panel and level 10 the breakthrough panel; both must pass the
    // same layout checks with their own node names.
    for (const Panel& panel : {Panel{beautyEntry(1, 1, 3), "Text_46", "item_upgrade", "text_item_upgrade_name"},
                               Panel{beautyEntry(1, 1, 10), "Text_46_0", "item_break", "text_item_break_name"}}) {
        list({panel.entry});
        hold({{kMeiRenWindowLoveBean, 1}});
        open(1);
        const engine::Rect label = support::screenRectOf(find(panel.label));
        const engine::Rect cell = support::screenRectOf(find(panel.cell));
        const engine::Rect name = support::screenRectOf(find(panel.name));
        // The centres may differ by one pixel in height. From left to right the order is label,
        // cell, name, and the strict comparisons fail even when two edges merely touch.
        EXPECT_NEAR(cell.center().y, label.center().y, 1) << panel.cell << " leaves the row of " << panel.label;
        EXPECT_LT(cell.maxX(), name.minX()) << panel.cell << " covers " << panel.name;
        EXPECT_GT(cell.minX(), label.maxX()) << panel.cell << " covers " << panel.label;
        // Closes the window, so the second panel is laid out in a new one rather than over the
        // first.
        CommonCtrl::instance->cleanView();
        settle();
    }
}

TEST_F(BeautyWindow, EachGainStandsOnTheRowOfItsOwnLabel) {
    // The level rows give attack and life; her star gives defence, which sorts between them.
    auto& line = config::edit(config::LevStepData).DATA8[1];
    // The arrows show the next level less the current one: 130 - 100 gives 30 for attack and 1200
    // - 1000 gives 200 for life. Defence comes from the star alone, 40, which no level changes.
    line["1_3"].attr = {{"dmg", 100}, {"hp_max", 1000}};
    line["1_4"].attr = {{"dmg", 130}, {"hp_max", 1200}};
    config::edit(config::OutlookData).starStep[meiren::outlookId(1)][2].attr = {{"defence", 40}};
    list({beautyEntry(1, 1, 3, 2)});
    open(1);
    EXPECT_EQ(textOf("value_1"), "100");
    EXPECT_EQ(textOf("value_2"), "40");
    EXPECT_EQ(textOf("value_3"), "1000");
    EXPECT_EQ(textOf("value_up_1"), "30");
    // Gains are matched by attribute and not filled in from the top: with none for row 2, the 200
    // of life must stay on row 3.
    EXPECT_FALSE(isShown("value_arrow_2")) << "the star's label has no gain";
    EXPECT_TRUE(isShown("value_arrow_3"));
    EXPECT_EQ(textOf("value_up_3"), "200");
}

TEST_F(BeautyWindow, TheLastLevelOfTheLastStageShowsEveryPipAndTheTopMark) {
    list({beautyEntry(1, 3, 10, config::MEIREN_MAX_STAR)});
    open(1);
    // Level 10 normally calls up the breakthrough panel, but stage 3 has no stage after it. The
    // upgrade panel stays, with maxNode in place of normalNode.
    EXPECT_TRUE(isShown("upgradeNode"));
    EXPECT_TRUE(isShown("maxNode"));
    EXPECT_FALSE(isShown("normalNode"));
    EXPECT_EQ(find<engine::ImageView>("step_lev_10").getPicture().getFrameName(), "stage_point_n.png");
    for (int star = 1; star <= config::MEIREN_MAX_STAR; ++star) EXPECT_TRUE(isShown(fmt::format("star{}", star)));

    // The star panel still opens at the highest star; it shows the flag instead of a price, and
    // its button is disabled.
    tap("showStarBtn");
    EXPECT_TRUE(isShown("starMaxFlag"));
    EXPECT_FALSE(isShown("starCostNode"));
    EXPECT_FALSE(enabled("starUpBtn"));
}

TEST_F(BeautyWindow, AStarIsRaisedThroughTheCollectionAndItsReplyRedrawsOnlyItsOwnBeauty) {
    list({beautyEntry(2, 1, 4, 1)});
    hold({{kMeiRenWindowStarStone, 2}});
    open(2);
    tap("showStarBtn");
    EXPECT_EQ(textOf("starTitleText"), "绯烟·升星");
    EXPECT_TRUE(isShown("starCostNode"));
    ASSERT_TRUE(enabled("starUpBtn"));
    shot("starPanel");
    tap("starUpBtn");
    // Stars belong to the outlook collection, so the request is P16407 with the MEIREN group and
    // her outlook id, which outlookId derives from the beauty's own id.
    const auto request = sent<proto::P16407>();
    EXPECT_EQ(request.group, config::OUTLOOK::MEIREN);
    EXPECT_EQ(request.id, meiren::outlookId(2));

    // A reply for beauty 3 with five stars comes first. If the window applied it to the selected
    // beauty, the second star of beauty 2 would light up here.
    receive(proto::U16408{.group = config::OUTLOOK::MEIREN, .id = proto::fit(meiren::outlookId(3)), .lev = 5});
    settle();
    EXPECT_FALSE(isShown("star2"));
    receive(proto::U16408{.group = config::OUTLOOK::MEIREN, .id = proto::fit(meiren::outlookId(2)), .lev = 2});
    settle();
    EXPECT_TRUE(isShown("star2"));
    EXPECT_TRUE(isShown("starNode")) << "an update of her own keeps the panel open";

    // Selecting through the list changes the beauty in place, and the star panel must not stay
    // open with the former one's price.
    tap(*cell(1).findChild("Button"));
    EXPECT_FALSE(isShown("starNode")) << "another beauty closes it";
    EXPECT_EQ(selectedName(), "青\n璃");
}

}  // namespace
}  // namespace game
