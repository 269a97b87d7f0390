/*
 * Drives the screen for changing portrait, name and sex, from the role page's button to the
 * request that leaves. Opening asks with P12034, and the screen appears when U12035 answers with
 * the owned and the locked portraits. A confirm button sends P12032, after which the tests play
 * the server's part by setting the changed attribute and look at the pictures and texts that
 * follow it. The last test leaves the screen out and calls the text and cell functions directly on
 * the loaded tables.
 */
#include <gmock/gmock.h>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/RoleChangeData.h"
#include "data/proto/proto_120.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/roleChange/RoleChangeCtrl.h"
#include "game/roleChange/RoleChangeTexts.h"
#include "game/roleChange/RoleChangeView.h"
#include "game/roleChange/RoleHeadItem.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "support/ShippedTables.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using config::lang;
using namespace RoleChangeTexts;
using testing::ElementsAre;

constexpr int kRenameCard = 4000004;
constexpr int kSexCard = 4000005;

// The two lists travel in separate fields, `owns` and `list`, and keep the order given here.
// Either may be empty.
proto::U12035 answerOf(std::vector<uint16_t> owned, std::vector<uint16_t> locked) {
    proto::U12035 answer;
    for (const uint16_t id : owned) answer.owns.push_back({id});
    for (const uint16_t id : locked) answer.list.push_back({id});
    return answer;
}

class RoleChangeScreen : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Registered after the base SetUp, so that notices raised while entering the world are not
        // gathered and a test starts from an empty list.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    /// From the role page's button, as the player opens it.
    void open(const proto::U12035& answer) {
        InterfaceCtrl::instance->showView();
        settle();
        tap("RoleUI/btnRoleChange");
        ASSERT_TRUE(hasSent<proto::P12034>());
        // Forgets the opening request, so that later checks see what the test itself causes.
        peer().clearSent();
        receive(answer);
        settle();
    }
    /// The grid's cells in order.
    std::vector<RoleHeadItem*> cells() {
        std::vector<RoleHeadItem*> shown;
        for (const auto& child : find<engine::ScrollView>("RoleChangeUI/ScrollView").getContainer().getChildren()) {
            // Hidden children are skipped; a cell counts only while it is shown.
            if (child->isVisible()) shown.push_back(&getClass<RoleHeadItem>(*child));
        }
        // The order of the children in the container need not be that of the grid, so the tags
        // decide. The tests' indexes rely on this: cells()[3] is the fourth portrait.
        std::ranges::sort(shown, {}, [](const RoleHeadItem* cell) { return cell->root().getTag(); });
        return shown;
    }
    std::vector<int> cellIds() {
        std::vector<int> ids;
        for (const RoleHeadItem* cell : cells()) ids.push_back(cell->getData()->id);
        return ids;
    }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    engine::Button& headButton() { return find<engine::Button>("RoleChangeUI/head_btn"); }
    // Gives the same number of both cards, in bag places 1 and 2, and settles so that an open
    // screen has taken in the new bag.
    void holdCards(int64_t count) {
        receive(support::bagOf({support::itemEntry(1, kRenameCard, count), support::itemEntry(2, kSexCard, count)}));
        settle();
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(RoleChangeScreen, OpensFromTheRolePageInPlaceOfTheCharacterWindowWithTheOwnedPortraitsFirst) {
    setAttrs({{"vip_lev", 3}, {"role_lev", 215}});
    setAttr("name", "青丘客");
    // Both lists are out of order, 101 before 0 and 205 before 102, so the ascending order found
    // below is the screen's work and not the answer's.
    open(answerOf({101, 0}, {205, 102}));
    ASSERT_TRUE(isOpen("RoleChangeUI"));
    EXPECT_FALSE(InterfaceCtrl::instance->isShown()) << "the jump's gate makes way for the screen";

    EXPECT_THAT(cellIds(), ElementsAre(0, 101, 102, 205));
    const std::vector<RoleHeadItem*> grid = cells();
    EXPECT_FALSE(grid[1]->isLock());
    EXPECT_TRUE(grid[2]->isLock());
    EXPECT_TRUE(grid[3]->isLock());
    EXPECT_TRUE(grid[3]->getNodeByName("lock")->isVisible());
    EXPECT_TRUE(grid[0]->isUse()) << "the role wears portrait 0";
    EXPECT_TRUE(grid[0]->getNodeByName("use")->isVisible());
    EXPECT_EQ(grid[3]->image("item").getPicture().getFrameName(), "1002.png") << "the male frame";

    EXPECT_EQ(textOf("RoleChangeUI/name_txt"), "青丘客");
    EXPECT_EQ(textOf("RoleChangeUI/lvl_txt"), util::Tools::convertStepLev(215));
    EXPECT_EQ(textOf("RoleChangeUI/vipNumber"), "3");
    EXPECT_TRUE(isShown("RoleChangeUI/man_img"));
    EXPECT_FALSE(isShown("RoleChangeUI/lady_img"));
    EXPECT_EQ(frameOf("RoleChangeUI/head_img"), "1008.png");
    EXPECT_TRUE(isShown("RoleChangeUI/head_mc"));
    EXPECT_FALSE(isShown("RoleChangeUI/name_mc"));
    shot("portraits");
}

TEST_F(RoleChangeScreen, PortraitsStandFiveToARowFromTheLeftEdgeAndTheTop) {
    // Ten portraits at five to a row fill exactly two rows.
    open(answerOf({0, 101, 102, 103, 104}, {105, 201, 203, 204, 205}));
    const auto& scroll = find<engine::ScrollView>("RoleChangeUI/ScrollView");
    // Two rows fit in the view, so the content keeps its height.
    const float height = scroll.getInnerContainerSize().height;
    EXPECT_EQ(height, 190);
    const std::vector<RoleHeadItem*> grid = cells();
    ASSERT_EQ(grid.size(), 10u);
    for (size_t k = 0; k < grid.size(); ++k) {
        const auto column = static_cast<float>(k % 5);
        const auto row = static_cast<float>(k / 5);
        const engine::Rect box = grid[k]->root().getBoundingBox();
        EXPECT_EQ(box.minX(), 93 * column) << "cell " << k + 1;
        // y grows upwards, so the first row has the higher value: 190 - 93 + 5 = 102. The seventh
        // cell (k = 6) is in column 1 and row 1, at x = 93 and y = 190 - 186 + 5 = 9.
        EXPECT_EQ(box.minY(), height - 93 * (row + 1) + 5) << "cell " << k + 1;
    }
}

TEST_F(RoleChangeScreen, TheChosenPortraitDecidesTheConfirmButton) {
    open(answerOf({0, 101}, {105, 102}));
    EXPECT_FALSE(headButton().isBright()) << "cell 1 is the portrait in use";
    EXPECT_EQ(textOf("RoleChangeUI/head_btn_txt"), lang[kInUse]);

    // The grid reads 0, 101, 102, 105, so 105 is at index 3 although the answer named it before
    // 102.
    tap(cells()[3]->root());  // 105, locked
    EXPECT_FALSE(isShown("RoleChangeUI/head_btn"));
    EXPECT_EQ(textOf("RoleChangeUI/head_sure_txt"), "成为VIP1");

    tap(cells()[1]->root());  // 101, owned
    ASSERT_TRUE(isShown("RoleChangeUI/head_btn"));
    EXPECT_TRUE(headButton().isBright());
    EXPECT_EQ(textOf("RoleChangeUI/head_btn_txt"), lang[kConfirm]);
    EXPECT_EQ(textOf("RoleChangeUI/head_sure_txt"), "");
    tap("RoleChangeUI/head_btn");
    // The three changes share one message and differ by key: 92 brings a portrait id in `value`,
    // 55 a name in `str`, and 46 a sex in `value`.
    EXPECT_EQ(sent<proto::P12032>().key, 92);
    EXPECT_EQ(sent<proto::P12032>().value, 101);

    peer().clearSent();
    // Plays the server's consent. The chosen portrait thereby becomes the worn one, and the button
    // goes dim again without another tap.
    setAttr("icon", 101);
    EXPECT_TRUE(cells()[1]->isUse()) << "the worn portrait moves with the change";
    EXPECT_FALSE(cells()[0]->isUse());
    EXPECT_FALSE(headButton().isBright());
    EXPECT_EQ(frameOf("RoleChangeUI/head_img"), "1003.png");

    // Takes the centre in the cell's own coordinates through its transform to the screen, where
    // the finger moves.
    const engine::Vec2 from = cells()[0]->root().getNodeToScreen() * cells()[0]->root().getContentSize().center();
    // The finger goes down 30 away and lifts exactly on the first cell. Were that taken for a tap,
    // portrait 0 would be chosen, and as it is no longer worn the button would offer to confirm.
    support::drag(from + engine::Vec2{0, 30}, from);
    settle();
    EXPECT_EQ(textOf("RoleChangeUI/head_btn_txt"), lang[kInUse]) << "a drag that ends on a cell chooses nothing";
}

TEST_F(RoleChangeScreen, AnEmptyNameIsRefusedAndANameIsSentAsTyped) {
    open(answerOf({0}, {}));
    tap("RoleChangeUI/nameTag_n");
    EXPECT_TRUE(isShown("RoleChangeUI/name_mc"));
    EXPECT_FALSE(isShown("RoleChangeUI/head_mc"));
    EXPECT_TRUE(isShown("RoleChangeUI/nameTag_s"));
    EXPECT_EQ(textOf("RoleChangeUI/namemodify_txt"), lang.format(kRenameInterval, "24小时"));
    EXPECT_TRUE(isShown("RoleChangeUI/change_name_need_txt")) << "no rename card: red";
    EXPECT_FALSE(isShown("RoleChangeUI/change_name_need_txt_0"));
    EXPECT_EQ(textOf("RoleChangeUI/change_name_need_txt"), "改名卡*1");

    // Neither a name nor a card is there at this point, and the one notice is about the name;
    // nothing goes to the server.
    tap("RoleChangeUI/name_btn");
    EXPECT_FALSE(hasSent<proto::P12032>());
    EXPECT_THAT(notices, ElementsAre(lang[CommonTexts::kEmptyName]));

    holdCards(1);
    EXPECT_TRUE(isShown("RoleChangeUI/change_name_need_txt_0")) << "a card in the bag: green";
    EXPECT_FALSE(isShown("RoleChangeUI/change_name_need_txt"));
    // An unclosed tag shows up any step that would parse, escape or strip the text on its way to
    // the request or to the label.
    type("RoleChangeUI/userTextField", "<b>云");
    tap("RoleChangeUI/name_btn");
    EXPECT_EQ(sent<proto::P12032>().key, 55);
    EXPECT_EQ(sent<proto::P12032>().str, "<b>云") << "the server judges the name";
    EXPECT_EQ(find<engine::TextField>("RoleChangeUI/userTextField").getString(), "") << "the field is emptied";
    shot("name");

    setAttr("name", "<b>云");
    EXPECT_EQ(find<engine::Text>("RoleChangeUI/name_txt").getString(), "<b>云") << "plain text, never markup";
}

TEST_F(RoleChangeScreen, ASexChangeAsksForTheOtherSexAndTheAnswerSwitchesEveryPicture) {
    open(answerOf({0, 101}, {102}));
    tap("RoleChangeUI/sexTag_n");
    EXPECT_TRUE(isShown("RoleChangeUI/sex_mc"));
    EXPECT_EQ(textOf("RoleChangeUI/change_sex_need_txt"), "性别转换卡*1");
    tap("RoleChangeUI/sex_btn");
    // `value` holds the sex wanted, not the present one: 0 is a woman and 1 a man.
    EXPECT_EQ(sent<proto::P12032>().key, 46);
    EXPECT_EQ(sent<proto::P12032>().value, 0) << "a man becomes a woman";
    shot("sex");

    setAttr("role_sex", 0);
    // Portrait frames start with 1 for a man and 2 for a woman, so the worn head goes from 1008 to
    // 2008 while the portrait itself stays the same.
    EXPECT_EQ(frameOf("RoleChangeUI/head_img"), "2008.png");
    EXPECT_TRUE(isShown("RoleChangeUI/lady_img"));
    EXPECT_FALSE(isShown("RoleChangeUI/man_img"));
    EXPECT_EQ(cells()[2]->image("item").getPicture().getFrameName(), "2016.png");
    EXPECT_EQ(frameOf("MainUI/RolePanelNode/roleIcon"), "2008.png") << "the head on the main screen";
}

TEST_F(RoleChangeScreen, TheGateKeepsItClosedAndALaterAnswerIsDropped) {
    // Puts the needed level at 900, above the role's, to shut the gate of function 2078.
    config::edit(config::FunOpenData).DATA3[2078] = {{config::UnlockType::Level, 900}, 2078, ""};
    RoleChangeCtrl::instance->openView();
    // The answer comes in although openView was refused. It must not open the screen, and the two
    // steps together leave a single notice.
    receive(answerOf({0}, {}));
    settle();
    EXPECT_FALSE(isOpen("RoleChangeUI"));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], lang.format(417, util::Tools::convertStepLev(900)));

    // With the need lowered to 1, the answer alone opens the screen, without another openView: the
    // gate is judged when the answer arrives, too.
    config::edit(config::FunOpenData).DATA3[2078].value = 1;
    receive(answerOf({}, {}));
    settle();
    ASSERT_TRUE(isOpen("RoleChangeUI"));
    EXPECT_TRUE(cells().empty());
    EXPECT_FALSE(isShown("RoleChangeUI/head_btn")) << "nothing to confirm";
    // Two owned portraits would fill the empty grid if a second answer were taken in.
    receive(answerOf({0, 101}, {}));
    settle();
    EXPECT_TRUE(cells().empty()) << "the open screen keeps the answer it opened with";

    tap("RoleChangeUI/btnClose");
    EXPECT_FALSE(isOpen("RoleChangeUI"));
}

TEST(RoleChangeRules, TheIntervalIsInSecondsBelowHalfAnHourAndACostNamesItsItem) {
    // No fixture starts the game here, so the tables that hold the item names, texts and portraits
    // are loaded by hand.
    support::loadShippedTables();
    // From half an hour up the seconds are divided by 3600: 86400 gives 24 and 5400 gives 1.5. The
    // 1200 below stays in seconds.
    EXPECT_EQ(renameIntervalText(86400), "24小时");
    EXPECT_EQ(renameIntervalText(5400), "1.5小时");
    EXPECT_EQ(renameIntervalText(1200), "1200秒");
    EXPECT_EQ(costLabel({4000004, 0, 1}), "改名卡*1");
    // An item id without a row is still named, by the unknown-item text followed by the id, here
    // 42, and the count, 3.
    EXPECT_EQ(costLabel({42, 0, 3}), lang[kUnknownItem] + "42*3");
    // The role is a woman (0) who wears 105. Of the three ids, 202 and 7 have no row, so 105 alone
    // remains, owned and in use.
    const std::vector<RoleHeadCell> cells = roleHeadCells(answerOf({202, 105}, {7}), 0, 105);
    ASSERT_EQ(cells.size(), 1u) << "portraits without a row are left out";
    EXPECT_EQ(cells[0], (RoleHeadCell{.id = 105, .img = 2007, .isLock = false, .isUse = true}));
}

}  // namespace
}  // namespace game
