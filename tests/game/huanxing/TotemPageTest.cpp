/*
 * Drives the totem page with server lists and taps, and reads back what its widgets show. The
 * fixture unlocks the function at level 1 and enters the world; a test then delivers a U20201 list
 * of skin id and level pairs, opens a page and checks texts, buttons and sent packets. Two pages
 * are covered: the container page opened through CommonCtrl, and TotemWholeView, which asks for
 * its list itself and stays hidden until that comes. Both are searched by the same widget names,
 * so a test that uses both closes the first before it opens the second.
 */
#include <gmock/gmock.h>

#include "data/cfg/FabaoData.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_202.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagScenario.h"
#include "game/common/CommonCtrl.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/huanxing/TotemView.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::TotemEntry;
using proto::U20201;

constexpr int kSpiritStone = 4020110;
/// The table's list: 翼 6003, 狐 6002, 木 6001, 水 6005, 狼 6004. The fox's levels add 24 defence each up to the
/// fourth, 48 from the fifth.
constexpr int kFoxRow = 2;

class TotemPage : public support::BagScenario {
protected:
    void SetUp() override {
        boot();
        // Set after boot() and before enterWorld(), so the condition is already in place when the
        // role comes in.
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["FaBao"]) = {config::UnlockType::Level, 1};
        enterWorld();
        // Drops what entering the world sent, so that hasSent() and sent() see only what the test
        // itself causes.
        peer().clearSent();
    }
    // A skin id as parameter chooses that totem's row; the empty default leaves the first row
    // chosen.
    void openTotems(const Value& param = {}) {
        CommonCtrl::instance->openContainer("FaBao", param);
        settle();
    }
    void closeTotems() {
        closeOpenedWindows();
        sys::fire(View::CLOSE_VIEW);
        settle();
    }
    /// The second page, once the list it waits for has come.
    TotemWholeView& openWholePage(const U20201& list) {
        // The list is delivered only after open() has settled, so the page really goes through its
        // wait. The caller closes the page that is returned.
        auto& page = HuanXingCtrl::instance->view<TotemWholeView>();
        page.open();
        settle();
        receive(list);
        return page;
    }
    void holdStones(int64_t count) { receive(support::bagOf({support::itemEntry(1, kSpiritStone, count)})); }
    // Rows are tagged from 1 in the table's order, so row 1 is 6003 and row 3 is 6001. The page
    // must be open, for a missing child would be dereferenced.
    engine::Node& row(int position) {
        return *find<engine::ScrollView>("TotemUI/ScrollView").getContainer().findChildByTag(position);
    }
    engine::Button& rowButton(int position) {
        return dynamic_cast<engine::Button&>(*row(position).findChild("Button"));
    }
    void tapRow(int position) { tap(rowButton(position)); }
};

TEST_F(TotemPage, AnUnlitTotemTellsWhereItIsObtained) {
    openTotems();
    // The first row is chosen; the others can be.
    EXPECT_FALSE(rowButton(1).isEnabled());
    EXPECT_TRUE(rowButton(2).isEnabled());
    // The name stands upright, with a line break between its characters.
    EXPECT_EQ(textOf("nameText"), "翼\n图\n腾");
    EXPECT_TRUE(isShown("activateNode"));
    EXPECT_FALSE(isShown("upgradeNode"));
    EXPECT_EQ(textOf("activateDesc"), "主线任务");
    EXPECT_TRUE(isShown("notActivateText"));
    EXPECT_FALSE(isShown("illusionButton"));
    EXPECT_EQ(textOf("attrText_1"), "攻    击：    200");
    EXPECT_EQ(textOf("skillLevelText"), "1");
}

TEST_F(TotemPage, ALitTotemShowsItsLevelsWhatTheNextCostsAndRaisesOnItsSkinId) {
    receive(U20201{{{6002, 2}}});
    holdStones(1);
    openTotems();
    // One stone is held and level 3 costs one, so the row has its dot before it is tapped.
    EXPECT_TRUE(util::Tools::hasRedPoint(row(kFoxRow)));
    tapRow(kFoxRow);
    EXPECT_FALSE(rowButton(kFoxRow).isEnabled());
    EXPECT_TRUE(rowButton(1).isEnabled());
    EXPECT_EQ(textOf("upgradeLevelText"), "2级");
    // At 24 a level, level 2 gives 2 * 24 = 48 and the next 3 * 24 = 72.
    EXPECT_EQ(textOf("upgradeAttrText"), "48点防御");
    EXPECT_EQ(textOf("upgradeNextText"), "下一级：72点防御");
    EXPECT_EQ(textOf("upgradeNeedText"), "图腾灵石");
    EXPECT_EQ(textOf("upgradeHasText"), "拥有：1/1");
    EXPECT_EQ(find<engine::Text>("upgradeHasText").getTextColor(), (engine::Color{0x97, 0xff, 0x69, 255}));
    EXPECT_TRUE(util::Tools::hasRedPoint(find("upgradeButton")));
    tap("upgradeButton");
    EXPECT_EQ(sent<proto::P20202>().skin_id, 6002);

    // One short: red, and the button cannot be pressed.
    holdStones(0);
    // The page stays open; the new list alone redraws it, now at level 3 with no stone left.
    receive(U20201{{{6002, 3}}});
    EXPECT_EQ(textOf("upgradeLevelText"), "3级");
    EXPECT_EQ(textOf("upgradeHasText"), "拥有：0/1");
    EXPECT_FALSE(find<engine::Button>("upgradeButton").isEnabled());
    EXPECT_FALSE(util::Tools::hasRedPoint(find("upgradeButton")));

    // At the top nothing more costs; the templates serve again for a totem below it.
    receive(U20201{{{6002, 10}, {6003, 1}}});
    // The fox is still the chosen row, so it is its texts that change at level 10.
    EXPECT_EQ(textOf("upgradeNextText"), "已达到最高等级");
    EXPECT_FALSE(isShown("upgradeButton"));
    EXPECT_FALSE(isShown("upgradeHasText"));
    tapRow(1);
    EXPECT_EQ(textOf("upgradeNextText"), "下一级：40点防御");
    EXPECT_TRUE(isShown("upgradeButton"));
}

TEST_F(TotemPage, ATopTotemDrawnFirstLeavesTheTemplatesToTheTotemsBelow) {
    receive(U20201{{{6002, 10}, {6003, 1}}});
    // Opens straight on the totem at its top, so the very first drawing is the one that hides the
    // cost widgets. The row tapped next must get them back.
    openTotems(Value(6002));
    EXPECT_EQ(textOf("upgradeNextText"), "已达到最高等级");
    tapRow(1);
    EXPECT_EQ(textOf("upgradeNextText"), "下一级：40点防御");
    closeTotems();
    TotemWholeView& page = openWholePage(U20201{{{6002, 10}, {6003, 1}}});
    tapRow(kFoxRow);
    EXPECT_EQ(textOf("upgradeNextText"), "已达到最高等级");
    tapRow(1);
    EXPECT_THAT(textOf("upgradeNextText"), testing::StartsWith("下一级："));
    page.close();
}

TEST_F(TotemPage, ALevelWithNoCostStandsAsTheTop) {
    auto& levels = config::edit(config::FabaoData).DATA1[6002];
    // Level 3 loses its cost while higher levels remain in the table. A totem at level 3 must then
    // read as finished on both pages, so the top is told by the missing cost and not by the last
    // level.
    levels[3].loss.clear();
    receive(U20201{{{6002, 3}}});
    openTotems(Value(6002));
    EXPECT_EQ(textOf("upgradeNextText"), "已达到最高等级");
    EXPECT_FALSE(isShown("upgradeButton"));
    closeTotems();
    TotemWholeView& page = openWholePage(U20201{{{6002, 3}}});
    tapRow(kFoxRow);
    EXPECT_EQ(textOf("upgradeNextText"), "已达到最高等级");
    page.close();
}

TEST_F(TotemPage, TheParameterChoosesItsTotemAndOneOfNoTotemTheFirst) {
    receive(U20201{{{6001, 1}}});
    openTotems(Value(6001));
    EXPECT_FALSE(rowButton(3).isEnabled());
    EXPECT_EQ(textOf("nameText"), "木\n图\n腾");
    closeTotems();
    // No row has the id 9999, so the choice falls back to row 1, which is 6003.
    openTotems(Value(9999));
    EXPECT_FALSE(rowButton(1).isEnabled());
    // A later list redraws the chosen totem.
    receive(U20201{{{6001, 1}, {6003, 0}}});
    // Level 0 in the list is not the same as being absent from it: the totem shows its level line,
    // with nothing added yet.
    EXPECT_EQ(textOf("upgradeLevelText"), "0级");
    EXPECT_EQ(textOf("upgradeAttrText"), "0点防御");
}

TEST_F(TotemPage, WearingMovesTheWornMarks) {
    receive(U20201{{{6002, 1}, {6003, 1}}});
    setAttr("skin_fabao", 6003);
    // The page opens on the fox while 6003 is worn, so the mark and the chosen row are on
    // different rows.
    openTotems(Value(6002));
    EXPECT_TRUE(row(1).findChild("tag")->isVisible());
    EXPECT_TRUE(isShown("illusionButton"));
    tap("illusionButton");
    EXPECT_EQ(sent<proto::P20203>().skin_id, 6002);
    // The tap only sends the request. Changing the attribute plays the server's answer, and the
    // marks follow that.
    setAttr("skin_fabao", 6002);
    EXPECT_TRUE(isShown("illusionedText"));
    EXPECT_FALSE(isShown("illusionButton"));
    EXPECT_FALSE(row(1).findChild("tag")->isVisible());
    EXPECT_TRUE(row(kFoxRow).findChild("tag")->isVisible());
}

TEST_F(TotemPage, TheWholePageWaitsForItsListAndSendsSkinIds) {
    // Opened by hand and not through openWholePage(), because the state between opening and the
    // list is what is checked.
    auto& page = HuanXingCtrl::instance->view<TotemWholeView>();
    page.open();
    settle();
    EXPECT_TRUE(hasSent<proto::P20200>());
    EXPECT_FALSE(page.root().isVisible());
    receive(U20201{{{6002, 2}}});
    EXPECT_TRUE(page.root().isVisible());
    tapRow(kFoxRow);
    // What level 2 adds, and what level 3 holds.
    EXPECT_EQ(textOf("upgradeAttrText"), "24点防御");
    // For the same level the container page shows the totals, 48 and 72; this page shows the step
    // of 24.
    EXPECT_EQ(textOf("upgradeNextText"), "下一级：24点防御");
    EXPECT_TRUE(find<engine::Button>("upgradeButton").isEnabled());
    tap("upgradeButton");
    EXPECT_EQ(sent<proto::P20202>().skin_id, 6002);
    page.close();
}

}  // namespace
}  // namespace game
