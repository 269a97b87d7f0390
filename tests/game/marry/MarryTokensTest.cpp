/*
 * Drives the token tab of the marriage hall through a running test client: server messages go in,
 * taps are played, and the widgets' texts, their visibility and the requests sent are read back.
 * The fixture first puts known numbers into the config tables; the cases then open the tab with a
 * marriage type and a bag and feed it a U30921 state with step, experience and intimacy. The tab
 * draws from that state, so the expected values follow from it and from the tables.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/common/CommonTexts.h"
#include "game/friend/FriendWindowTexts.h"
#include "game/marry/MarryHallScenario.h"
#include "game/marry/MarryHallView.h"
#include "game/marry/MarryTokenTexts.h"
#include "game/marry/MarryTokensView.h"
#include "support/Items.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr int kFeed = 4000306;
constexpr int kMarryTokensRose = 4000301;
// The marry_type of spouses; a single player has 0.
constexpr int kMarried = 2;

class MarryTokens : public MarryHallScenario {
protected:
    void SetUp() override {
        MarryHallScenario::SetUp();
        auto& tables = config::edit(config::MarryData);
        // Steps 2 and 3 get fixed attributes because the gains shown on step 2 are the differences
        // between them: 1200 - 650 gives 550 attack, 12000 - 6500 gives 5500 life. Step 1 keeps
        // the attributes of the loaded table.
        tables.tokens[2].attr = {{{"hp_max", 6500}, {"dmg", 650}, {"defence", 320}}};
        tables.tokens[3].attr = {{{"hp_max", 12000}, {"dmg", 1200}, {"defence", 600}}};
        tables.tokens[2].exp = 100;
        tables.tokens[2].item = {{kFeed, 1, 10}, {kMarryTokensRose, 1, 1}};
        tables.DATA14 = {};
        tables.DATA14[1] = {.id = 1, .intimacy = 100, .rate = 10};
        tables.DATA14[2] = {.id = 2, .intimacy = 520, .rate = 25};
        tables.DATA14[3] = {.id = 3, .intimacy = 1314, .rate = 50};
    }

    // Sets the marriage type and the bag before the tab opens, so that its first drawing already
    // finds them, then forgets the requests made by opening: what a case later finds sent comes
    // from its own actions.
    void openTokens(int marryType, std::vector<proto::ItemEntry> bag = {}) {
        setAttr("marry_type", marryType);
        receive(support::bagOf(std::move(bag)));
        openTab(MarryTab::kTokens);
        peer().clearSent();
    }
    static MarryTokensView& tab() { return ctrl().view<MarryTokensView>(); }
    double bar() { return find<engine::LoadingBar>("up_bar_image").getPercent(); }
};

TEST_F(MarryTokens, AskedEachTimeTheTabShowsAndDrawnFromTheStateWithTheMarriedBonus) {
    openTokens(kMarried, {support::itemEntry(1, kFeed, 5)});
    // Nothing of the token shows before its state has come.
    for (const std::string_view part : {"levelNode", "name_text", "power", "attr_1", "mc_node_1", "mc_node_2"}) {
        EXPECT_FALSE(isShown(fmt::format("MarryTokensUI/{}", part))) << part;
    }
    // Going to another tab and back shows the token tab a second time. The request of the first
    // showing was cleared in openTokens, so the one found here belongs to the return.
    ctrl().selectedTab(MarryTab::kOverview);
    ctrl().selectedTab(MarryTab::kTokens);
    EXPECT_EQ(sent<proto::P30920>().type, 1);

    // Intimacy 600 lies between the tiers at 520 and 1314: the rate is 25, written 2.5%, and the
    // count runs towards 1314.
    receive(proto::U30921{.step = 2, .exp = 30, .intimacy = 600});
    EXPECT_EQ(textOf("up_progress_text"), "30/100");
    EXPECT_DOUBLE_EQ(bar(), 30);
    EXPECT_EQ(textOf("level_text"), config::lang.format(FriendWindowTexts::kLevel, 2));
    EXPECT_EQ(textOf("name_text"), config::MarryData.tokens.at(2).name);
    EXPECT_TRUE(isShown("mc_node_2"));
    EXPECT_FALSE(isShown("mc_node_1"));
    EXPECT_EQ(textOf("token_percent"), "2.5%");
    EXPECT_EQ(textOf("intimate_text"), "600/1314");
    // 650 attack, 320 defence and 6500 life make 9070, and the tier adds 2.5%.
    EXPECT_EQ(textOf("power"), "9296");
    // In the order of display, each with what the next step adds.
    EXPECT_EQ(textOf("pro_1"), "攻击：650");
    EXPECT_EQ(textOf("pro_add_1"), "550");
    EXPECT_EQ(textOf("pro_3"), "气血：6500");
    EXPECT_EQ(textOf("pro_add_3"), "5500");
    EXPECT_TRUE(isShown("arr_1"));
    EXPECT_EQ(find<engine::Text>("expText_1").getTextColor(),
              util::ColorTools::getC4bColor(util::ColorTools::GetColorByQuantity(4)));

    // The held item is drawn with its dot; the one not held is grey and has none.
    EXPECT_TRUE(util::Tools::hasRedPoint(find("expItem_1")));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("expItem_2")));
    EXPECT_FALSE(isShown("slot_3"));
}

TEST_F(MarryTokens, AStateThatCameBeforeTheTabOpenedIsDrawnAtOnce) {
    receive(proto::U30921{.step = 2, .exp = 30, .intimacy = 0});
    openTokens(kMarried);
    EXPECT_TRUE(isShown("MarryTokensUI/name_text"));
    EXPECT_EQ(textOf("up_progress_text"), "30/100");
}

TEST_F(MarryTokens, ATouchFeedsOneHeldItemAndAnItemNotHeldIsRefusedWithoutASend) {
    openTokens(kMarried, {support::itemEntry(1, kFeed, 5)});
    receive(proto::U30921{.step = 2, .exp = 30, .intimacy = 0});
    // Panel 1 stands for the first item of step 2, which the bag holds; panel 2 for the rose,
    // which it does not.
    tap("usePanel1");
    EXPECT_EQ(countSent<proto::P30957>(), 1);
    EXPECT_EQ(sent<proto::P30957>().id, static_cast<uint32_t>(kFeed));
    tap("usePanel2");
    EXPECT_EQ(countSent<proto::P30957>(), 1);
    EXPECT_EQ(notices.back(), config::lang[CommonTexts::kNotInBag]);
    // The tab waits for the server: the bag alone changes nothing on it.
    receive(support::bagOf({}));
    EXPECT_TRUE(util::Tools::hasRedPoint(find("expItem_1")));
}

TEST_F(MarryTokens, TheTopStepAndTheTopTierShowTheirMarksInsteadOfProgress) {
    openTokens(kMarried);
    // This takes the steps to be numbered from 1 without gaps, which makes the number of rows the
    // last step.
    const auto top = static_cast<uint32_t>(config::MarryData.tokens.size());
    // Intimacy 2000 is past the last threshold of 1314, where the rate is 50 and no next goal
    // remains to count to.
    receive(proto::U30921{.step = top, .exp = 0, .intimacy = 2000});
    EXPECT_FALSE(isShown("levelNode"));
    EXPECT_TRUE(isShown("topLevImg_2"));
    EXPECT_FALSE(isShown("arr_1"));
    EXPECT_FALSE(isShown("pro_add_1"));
    EXPECT_TRUE(isShown("topLevImg_1"));
    EXPECT_FALSE(isShown("intimate_text"));
    EXPECT_FALSE(isShown("token_add_desc_0"));
    EXPECT_EQ(textOf("token_percent"), "5%");
}

TEST_F(MarryTokens, AStepThatNeedsNoExperienceShowsAFullBar) {
    // With nothing required, 0 of 0 has no quotient, and the bar must read 100 rather than an
    // undefined value.
    config::edit(config::MarryData).tokens[2].exp = 0;
    openTokens(kMarried);
    receive(proto::U30921{.step = 2, .exp = 0, .intimacy = 0});
    EXPECT_DOUBLE_EQ(bar(), 100);
    EXPECT_EQ(textOf("up_progress_text"), "0/0");
}

TEST_F(MarryTokens, ASinglePlayerSeesTheWayToTheWeddingAndIsToldOffTheFlowerLink) {
    openTokens(0);
    receive(proto::U30921{.step = 1, .exp = 0, .intimacy = 50});
    EXPECT_TRUE(isShown("mc_node_1"));
    EXPECT_FALSE(isShown("mc_node_2"));
    // Below the first tier: no bonus, and the progress counts to the first threshold.
    EXPECT_EQ(textOf("intimate_text"), "50/100");
    // The power of step 1's own attributes, not raised, because 50 is short of the tier at 100.
    EXPECT_EQ(textOf("power"), "4200");
    tab().openFlowerView();
    EXPECT_EQ(notices.back(), config::lang[MarryTokenTexts::kNoPartnerForFlowers]);
    EXPECT_FALSE(isOpen("FlowerUI"));
    tap("button_1_2");
    settle();
    EXPECT_EQ(ctrl().view<MarryHallView>().currentTab(), MarryTab::kWedding);
}

TEST_F(MarryTokens, AMarriedPlayersFlowerLinkOpensTheFlowersForThePartner) {
    openTokens(kMarried);
    receive(proto::U30921{.step = 1, .exp = 0, .intimacy = 0});
    // Until the partner's information has come the link does nothing.
    tap("token_percent_0");
    settle();
    EXPECT_FALSE(isOpen("FlowerUI"));
    // U30905 names the partner and U17302 brings the partner's information; with both in, the same
    // tap opens the flowers.
    receive(proto::U30905{.type = kMarried, .object_id = kPartner});
    receive(proto::U17302{.rid = kPartner, .name = "白", .sex = 1});
    peer().clearSent();
    tap("token_percent_0");
    settle();
    EXPECT_TRUE(isOpen("FlowerUI"));
    EXPECT_EQ(sent<proto::P30950>().rid, kPartner);
}

TEST_F(MarryTokens, TheFigureStaysForTheSameModelAndIsReplacedForAnother) {
    auto& tables = config::edit(config::MarryData);
    tables.tokens[1].mon_cid = 7001;
    tables.tokens[2].mon_cid = 7001;
    tables.tokens[3].mon_cid = 7002;
    openTokens(kMarried);
    receive(proto::U30921{.step = 1, .exp = 0, .intimacy = 0});
    // The address is kept just to compare: the same node after the next state means the figure was
    // not rebuilt.
    const engine::Node* first = find("modelNode").getChildren().front().get();
    receive(proto::U30921{.step = 2, .exp = 0, .intimacy = 0});
    EXPECT_EQ(find("modelNode").getChildren().front().get(), first);
    receive(proto::U30921{.step = 3, .exp = 0, .intimacy = 0});
    EXPECT_EQ(tab().figureId(), 7002);
    // One child means that the old figure left when the new one came.
    EXPECT_EQ(find("modelNode").getChildrenCount(), 1u);
}

}  // namespace
}  // namespace game
