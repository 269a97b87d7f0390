/*
 * Plays the child and toy pages of the hall's activity tab against server messages and the bag. A
 * list message (U31401 for children, U31801 for toys) fills the heads and the chosen entry, U31408
 * answers the condition request P31407, and bag changes refresh costs and red dots. Taps are
 * checked by the request they send; levels, looks and conditions then move with the server's
 * answers.
 */
#include "data/cfg/ChildData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/ToyData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/common/CommonTexts.h"
#include "game/marry/MarryHallScenario.h"
#include "game/marry/MarryTexts.h"
#include "game/marry/child/NurtureView.h"
#include "support/Items.h"
#include "util/ColorTools.h"

namespace game {
namespace {

constexpr int kChildItem = 4000331;
constexpr uint32_t kChildSkin = 5801;

class NurturePages : public MarryHallScenario {
protected:
    // Leaves two pages in the tab's table, both at level 1, so the cases do not depend on the
    // loaded rows; openPage chooses between them by key. The bag starts empty.
    void SetUp() override {
        MarryHallScenario::SetUp();
        auto& rows = config::edit(config::MarryData).DATA13;
        rows = {};
        rows[1] = {.key = "child", .level = 1};
        rows[2] = {.key = "toy", .level = 1};
        receive(support::bagOf({}));
    }

    void openPage(std::string_view key) {
        openTab(MarryTab::kActivity, key);
        peer().clearSent();
    }
    // Replaces the whole bag by one stack under entry id 1, the id that takeItemAway names.
    void holdItems(int64_t count) { receive(support::bagOf({support::itemEntry(1, kChildItem, count)})); }
    /// A change of the bag that the pages hear.
    void takeItemAway() {
        receive(proto::U16004{.storage = config::STORAGETYPE_BAG, .items = {{.id = 1, .base_id = kChildItem}}});
    }
    void addOtherItem() {
        // Entry 9 holds a different item, so the bag changes while the count of kChildItem stays
        // as it was.
        receive(proto::U16003{.storagetype = config::STORAGETYPE_BAG, .items = {support::itemEntry(9, 4000302)}});
    }

    engine::Color colourOf(std::string_view path) { return find<engine::Text>(path).getTextColor(); }
    static engine::Color hex(std::string_view colour) { return util::ColorTools::getC4bColor(colour); }
    bool enabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }
};

TEST_F(NurturePages, ALockedChildShowsItsFirstLevelAsGainsAndItsConditionsColouredByTheirCounts) {
    // Opened without openPage, which would clear the list request checked next.
    openTab(MarryTab::kActivity, "child");
    EXPECT_TRUE(hasSent<proto::P31400>());
    peer().clearSent();
    receive(proto::U31401{});
    EXPECT_EQ(sent<proto::P31407>().id, 0);
    EXPECT_TRUE(isShown("lockNode"));
    EXPECT_FALSE(isShown("unLockNode"));
    EXPECT_EQ(textOf("nameText"), "嘟嘟");
    EXPECT_EQ(textOf("pro_1"), "攻击：0");
    // A locked child counts as having nothing, so the gains are the whole of level 1: 100, 50 and
    // 1200.
    EXPECT_EQ(textOf("pro_add_1"), "100");
    EXPECT_EQ(textOf("pro_add_2"), "50");
    EXPECT_EQ(textOf("pro_add_3"), "1200");
    EXPECT_EQ(textOf("power"), "0");

    // The two conditions come from different messages: the first counts the token's step, the
    // second the level in U31408. At 60 and 59 of 60 one is short, which is enough to keep the
    // button disabled.
    receive(proto::U30921{.step = 60});
    receive(proto::U31408{.id = 0, .lev = 59});
    EXPECT_EQ(textOf("condValue1"), "(60/60)");
    EXPECT_EQ(colourOf("condValue1"), hex("#97ff69"));
    EXPECT_EQ(textOf("condValue2"), "(59/60)");
    EXPECT_EQ(colourOf("condValue2"), hex("#ff3600"));
    EXPECT_FALSE(enabled("activeBtn"));
    receive(proto::U31401{});
    EXPECT_FALSE(isShown("headList/0/redPoint"));

    receive(proto::U31408{.id = 0, .lev = 60});
    EXPECT_TRUE(enabled("activeBtn"));
    // The list is sent again because the dots on the heads are checked after a fresh list; the
    // button above reacted to U31408 alone.
    receive(proto::U31401{});
    EXPECT_TRUE(isShown("headList/0/redPoint"));
    tap("activeBtn");
    EXPECT_EQ(sent<proto::P31402>().id, 1);
}

TEST_F(NurturePages, AnUnlockedChildShowsItsLevelGainsPowerAndCostAndTrainsWhateverTheBagHolds) {
    holdItems(1);
    openPage("child");
    receive(proto::U31401{.list = {{.id = 1, .lev = 1}}});
    EXPECT_TRUE(isShown("unLockNode"));
    EXPECT_EQ(textOf("levelNum"), "LV.1");
    EXPECT_EQ(textOf("pro_1"), "攻击：100");
    EXPECT_EQ(textOf("pro_add_1"), "6");
    EXPECT_EQ(textOf("pro_add_2"), "3");
    EXPECT_EQ(textOf("pro_add_3"), "72");
    EXPECT_EQ(textOf("power"), "1500");
    EXPECT_EQ(textOf("itemNum"), "(1/1)");
    EXPECT_EQ(colourOf("itemNum"), hex("#216204"));
    EXPECT_TRUE(isShown("headList/0/redPoint"));

    takeItemAway();
    EXPECT_EQ(textOf("itemNum"), "(0/1)");
    EXPECT_EQ(colourOf("itemNum"), hex("#ff3600"));
    EXPECT_FALSE(isShown("headList/0/redPoint"));
    // The request goes out with 0 of 1 items held: the page does not hold it back for the bag, and
    // the decision is left to the server.
    tap("trainBtn");
    EXPECT_EQ(sent<proto::P31406>().id, 1);

    // The top level shows its seal and no training, arrows or gains.
    const auto& train = config::ChildData.train;
    // Climbs from level 1 while the row exists and still has a cost; the first level without a
    // cost is the top one.
    uint16_t top = 1;
    while (train.contains(fmt::format("1_{}", top)) && !train.at(fmt::format("1_{}", top)).loss.empty()) ++top;
    receive(proto::U31403{.id = 1, .lev = top});
    EXPECT_TRUE(isShown("topLevelImg"));
    EXPECT_FALSE(isShown("trainNode"));
    EXPECT_FALSE(isShown("arr_1"));
    EXPECT_FALSE(isShown("pro_add_1"));

    // A level that the table lacks shows neither the training nor the seal, and nothing breaks.
    receive(proto::U31403{.id = 1, .lev = 999});
    EXPECT_EQ(textOf("levelNum"), "LV.999");
    EXPECT_FALSE(isShown("trainNode"));
    EXPECT_FALSE(isShown("topLevelImg"));
    EXPECT_EQ(textOf("power"), "0");
}

TEST_F(NurturePages, WearingAndNamingGoThroughTheServerAndAnEmptyOrUnchangedNameSendsNothing) {
    setAttr("child_name", "嘟嘟");
    openPage("child");
    receive(proto::U31401{.list = {{.id = 1, .lev = 3}}});
    EXPECT_EQ(find<engine::TextField>("nameInput").getString(), "嘟嘟");
    EXPECT_TRUE(isShown("huanhuaBtn"));
    tap("huanhuaBtn");
    EXPECT_EQ(sent<proto::P31404>().child_skin, kChildSkin);
    receive(proto::U31405{.child_skin = kChildSkin});
    EXPECT_TRUE(isShown("huanhuaImg"));
    EXPECT_FALSE(isShown("huanhuaBtn"));

    type("nameInput", "");
    tap("nameChangeBtn");
    EXPECT_EQ(notices.back(), config::lang[CommonTexts::kEmptyName]);
    type("nameInput", "嘟嘟");
    tap("nameChangeBtn");
    // Covers both taps so far: neither the empty name nor the unchanged one reached the server.
    EXPECT_FALSE(hasSent<proto::P31409>());
    type("nameInput", "团团");
    tap("nameChangeBtn");
    EXPECT_EQ(sent<proto::P31409>().name, "团团");
    receive(proto::U31410{.name = "团团"});
    EXPECT_EQ(notices.back(), config::lang[MarryTexts::kRenamed]);
}

TEST_F(NurturePages, ARefreshChoosesTheFirstDottedHeadAndPutsThePresentNameBack) {
    auto& children = config::edit(config::ChildData).children;
    // The pair {1, 5} asks for child 1 at level 5, which the list below meets exactly.
    children[2] = {.id = 2, .name = "小月", .skin_id = kChildSkin, .condition = {1, 5}};
    setAttr("child_name", "嘟嘟");
    openPage("child");
    receive(proto::U31401{.list = {{.id = 1, .lev = 5}}});
    // Child 1 has no item to train with, child 2 can be unlocked by child 1's level.
    EXPECT_FALSE(isShown("headList/0/redPoint"));
    EXPECT_TRUE(isShown("headList/1/redPoint"));
    EXPECT_EQ(textOf("nameText"), "小月");
    EXPECT_EQ(sent<proto::P31407>().id, 1);
    // The answer says level 0, yet the row reads 5/5: the count for a condition on a child comes
    // from the child list.
    receive(proto::U31408{.id = 1, .lev = 0});
    EXPECT_EQ(textOf("condDesc1"), "") << "a child's condition on another child has one row";
    EXPECT_EQ(textOf("condValue2"), "(5/5)");
    tap("headList/0");
    EXPECT_EQ(textOf("nameText"), "嘟嘟");
    // An unsent name, which the refresh must throw away in favour of child_name.
    type("nameInput", "乱写");
    addOtherItem();
    EXPECT_EQ(textOf("nameText"), "小月") << "a bag change moves the choice to the dotted head";
    EXPECT_EQ(find<engine::TextField>("nameInput").getString(), "嘟嘟");
}

TEST_F(NurturePages, AToyNeedsItsChildsLevelAndTheConditionLevelOfThatChild) {
    openTab(MarryTab::kActivity, "toy");
    EXPECT_TRUE(hasSent<proto::P31800>());
    // The child list fills the first condition, child 1 at level 50; U31408 fills the second. Both
    // need 50, and 49 in one of them keeps the toy locked.
    receive(proto::U31401{.list = {{.id = 1, .lev = 50}}});
    receive(proto::U31801{});
    EXPECT_EQ(sent<proto::P31407>().id, 1);
    receive(proto::U31408{.id = 1, .lev = 49});
    EXPECT_EQ(textOf("condValue1"), "(50/50)");
    EXPECT_EQ(colourOf("condValue1"), hex("#97ff69"));
    EXPECT_EQ(textOf("condValue2"), "(49/50)");
    EXPECT_EQ(colourOf("condValue2"), hex("#ff3600"));
    EXPECT_FALSE(enabled("activeBtn"));
    EXPECT_FALSE(isShown("headList/0/redPoint"));
    receive(proto::U31408{.id = 1, .lev = 50});
    EXPECT_TRUE(enabled("activeBtn"));
    receive(proto::U31801{});
    EXPECT_TRUE(isShown("headList/0/redPoint"));

    receive(proto::U31801{.list = {{.id = 1, .lev = 1}}});
    EXPECT_EQ(textOf("power"), "7500");
    EXPECT_EQ(textOf("pro_add_1"), "48");
}

}  // namespace
}  // namespace game
