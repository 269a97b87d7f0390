/*
 * Plays the rune making tab from the contents of the bag to the request sent and the window that
 * shows the gain. A test sets recipes and bag first, then runs the controller's pass, which finds
 * what can be paid for, and then opens the page at that entry. Later passes refresh the open page
 * in place. The recipe table and the bag are the state that the controller and the page share, so
 * an edit shows only after the next pass or choice.
 */
#include <gmock/gmock.h>

#include "data/cfg/CombineData.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "game/common/CommonCtrl.h"
#include "game/equip/ForgeFixture.h"
#include "game/fuwenOver/FuwenMakeView.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"

namespace game {
namespace {

// The first entry's ordinary recipe costs ten fragments; its better recipe costs an essence as
// well.
constexpr int kFragment = 4080001;
constexpr int kEssence = 4080002;
// The second entry of the third group: the third layer's rune of hole 2.
constexpr int kThirdGroupSecond = 22;
// The item that the reply hands over for that entry. The gain window must show its name.
constexpr int kThirdGroupSecondRune = 7220101;
// Recipe ids follow from the entry's gid: entry 22 has the ordinary recipe 10022 and the better
// one 20022.
constexpr int kOrdinaryOf(int gid) {
    return 10000 + gid;
}
constexpr int kBetterOf(int gid) {
    return 20000 + gid;
}

class RuneMakeTab : public ForgeScenario {
protected:
    void SetUp() override {
        boot();
        // Opens the container's tabs from level 1, before the role enters, so that no tab lock
        // interferes. Assigning through the Unlock base replaces only the unlock rule and leaves
        // the other fields of the row as they were.
        for (const config::ContainerTab& tab : config::FunOpenData.DATA5.at("fun_open_fuwen")) {
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
        enterWorld({{"role_lev", 145}});
        // Drops what the login sent, so that later checks see only the requests of the test
        // itself.
        peer().clearSent();
    }

    // Gives the live row for editing; an id without a row gets an empty one.
    static config::CombineTables::RuneRecipe& recipe(int id) { return config::edit(config::CombineData).fuwen[id]; }
    void hold(const std::vector<std::pair<int, int64_t>>& items) {
        std::vector<proto::ItemEntry> entries;
        for (const auto& [baseId, count] : items) {
            // The running size gives the entries distinct first arguments: 100, 101 and so on.
            entries.push_back(support::itemEntry(100 + static_cast<int>(entries.size()), baseId, count));
        }
        holdInBag(std::move(entries));
    }
    /// The controller's red-dot pass, as the function entry's rotation runs it.
    static void pass() { FuwenOverCtrl::instance->updatePop("FuwenMakeView"); }
    void openTab() {
        // The pass has to come first, since it decides which entry the page opens at.
        pass();
        CommonCtrl::instance->openContainer("FuwenMakeView");
        settle();
    }
    static FuwenMakeView& page() { return FuwenOverCtrl::instance->view<FuwenMakeView>(); }
    bool ticked(std::string_view box) { return find<engine::CheckBox>("FuwenMakeUI/" + std::string(box)).isSelected(); }
    /// The cost icons in their row.
    std::vector<engine::Node*> icons() {
        std::vector<engine::Node*> shown;
        for (const auto& child : find<engine::Node>("FuwenMakeUI/itemNode").getChildren()) shown.push_back(child.get());
        return shown;
    }
    // An icon that is not there makes `at` throw, which fails the test instead of reading past the
    // row.
    engine::Text& amounts(size_t icon) { return getClass<FuwenMakeIcon>(*icons().at(icon)).text("stateText"); }
    bool canMake() { return find<engine::Button>("FuwenMakeUI/makeBtn").isEnabled(); }
};

TEST_F(RuneMakeTab, OpensAtTheFirstAffordableRecipeAndMakesItByItsOrdinaryRecipe) {
    // Only the ordinary recipe of the third group's second entry can be paid for.
    recipe(kOrdinaryOf(kThirdGroupSecond)) = {.loss = {{kEssence, 1, 3}}, .ratio = 955};
    hold({{kEssence, 3}});
    openTab();

    EXPECT_EQ(page().shownGid(), kThirdGroupSecond);
    EXPECT_TRUE(ticked("checkBox"));
    EXPECT_FALSE(ticked("checkBox2"));
    // The ratio counts thousandths, so 955 reads as 95.5%.
    EXPECT_EQ(textOf("FuwenMakeUI/descText"), "成功率：95.5%");
    EXPECT_EQ(amounts(0).getString(), "（3 / 3）");
    EXPECT_EQ(amounts(0).getTextColor(), util::ColorTools::ConvertHexToRGB(util::ColorData::ITEM_NUM_COLOR));
    ASSERT_TRUE(canMake());
    shot("affordable");

    tap("FuwenMakeUI/makeBtn");
    EXPECT_EQ(sent<proto::P16120>().id, static_cast<uint32_t>(kOrdinaryOf(kThirdGroupSecond)));

    // A result of 0 is a failed making and opens no window.
    receive(proto::U16121{.res = 0, .list = {}});
    settle();
    EXPECT_FALSE(isOpen("SettlementXunBaoView"));

    receive(proto::U16121{.res = 1, .list = {support::itemEntry(900, kThirdGroupSecondRune, 1)}});
    settle();
    ASSERT_TRUE(isOpen("SettlementXunBaoView"));
    EXPECT_EQ(textOf("SettlementXunBaoView/lblJiFen_1"), "危月符文");
    EXPECT_FALSE(isShown("SettlementXunBaoView/btnBuy"));
    shot("gain");
    // A second success while it shows leaves it as it was.
    receive(proto::U16121{.res = 1, .list = {support::itemEntry(901, kFragment, 1)}});
    settle();
    EXPECT_EQ(textOf("SettlementXunBaoView/lblJiFen_1"), "危月符文");
    tap("SettlementXunBaoView/btnEnter");
    settle();
    EXPECT_FALSE(isOpen("SettlementXunBaoView"));
}

TEST_F(RuneMakeTab, WithNothingAffordableTheFirstEntryShowsItsShortAmountsInRedAndCannotBeMade) {
    hold({{kFragment, 9}});
    openTab();

    // With nothing to pay for, the page falls back to the first entry and its ordinary recipe.
    EXPECT_EQ(page().shownGid(), 1);
    EXPECT_TRUE(ticked("checkBox"));
    EXPECT_EQ(textOf("FuwenMakeUI/descText"), "成功率：80%");
    EXPECT_EQ(amounts(0).getString(), "（9 / 10）");
    EXPECT_EQ(amounts(0).getTextColor(), util::ColorTools::ConvertHexToRGB(util::ColorData::RED_COLOR));
    EXPECT_FALSE(canMake());

    // One more fragment: the next pass brings the amount and the button up to date.
    hold({{kFragment, 10}});
    pass();
    EXPECT_EQ(amounts(0).getString(), "（10 / 10）");
    EXPECT_TRUE(canMake());

    // The third choice does nothing, and its box stays ticked.
    tap("FuwenMakeUI/choose3");
    EXPECT_TRUE(ticked("checkBox3"));
    EXPECT_TRUE(ticked("checkBox"));
}

// The page chooses a recipe anew only when the affordable kind differs from that of the pass
// before. Here it goes from better to ordinary and back, and the second change overrides the
// player's earlier choice.
TEST_F(RuneMakeTab, TheBetterRecipeIsChosenWhileAffordableAndAPassKeepsThePlayersChoiceUntilTheKindChanges) {
    hold({{kFragment, 10}, {kEssence, 1}});
    openTab();
    EXPECT_EQ(page().shownGid(), 1);
    EXPECT_TRUE(ticked("checkBox2"));
    EXPECT_EQ(textOf("FuwenMakeUI/descText"), "成功率：100%");
    EXPECT_EQ(icons().size(), 2u);

    // The ordinary recipe needs no essence, so the row shrinks from two icons to one. The pass
    // that follows must not switch back, although the better recipe can still be paid for.
    tap("FuwenMakeUI/choose1");
    EXPECT_TRUE(ticked("checkBox"));
    EXPECT_EQ(icons().size(), 1u);
    pass();
    EXPECT_TRUE(ticked("checkBox"));

    // Without the essence only the ordinary recipe is affordable; with it again, the better one is chosen anew.
    hold({{kFragment, 10}});
    pass();
    EXPECT_TRUE(ticked("checkBox"));
    hold({{kFragment, 10}, {kEssence, 1}});
    pass();
    EXPECT_TRUE(ticked("checkBox2"));
    tap("FuwenMakeUI/makeBtn");
    EXPECT_EQ(sent<proto::P16120>().id, static_cast<uint32_t>(kBetterOf(1)));
}

TEST_F(RuneMakeTab, ARecipeWithoutCostsKeepsTheIconsShownAndCannotBeMade) {
    // A recipe without costs never counts as affordable, so the page opens at the ordinary one,
    // which the ten fragments cover.
    recipe(kBetterOf(1)).loss.clear();
    hold({{kFragment, 10}});
    openTab();
    ASSERT_TRUE(canMake());
    tap("FuwenMakeUI/choose2");
    EXPECT_TRUE(ticked("checkBox2"));
    // These are still the ordinary recipe's amounts: the box has moved to the better recipe, but
    // without costs there are no icons to replace the old ones. The button goes by the new choice
    // and is disabled.
    EXPECT_EQ(amounts(0).getString(), "（10 / 10）");
    EXPECT_FALSE(canMake());
}

}  // namespace
}  // namespace game
