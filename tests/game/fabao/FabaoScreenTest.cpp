/*
 * Plays the artefact screen against messages that the tests send as the server. Records arrive as
 * U21302 or U21304, essence through the bag, the worn artefact through the faqi_id attribute and
 * purchases as U12104; the checks read widgets by name and count the requests sent. The first half
 * covers what the screen draws for a feed, an unclaimed artefact, a top and a high step. The
 * second half covers the automatic feeding loop, its purchases, and the claim popup.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_121.h"
#include "data/proto/proto_213.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagScenario.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/fabao/FabaoCtrl.h"
#include "game/fabao/FabaoTexts.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopEvent.h"
#include "support/Unlocks.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::U21302;
using proto::U21304;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFabaoScreenEssence = 4110801;
constexpr int kFabaoScreenGourd = 1;
constexpr int kFabaoScreenMirror = 2;
constexpr int kGoldShop = 1;

// Searches depth first, starting with the node itself, and returns the first match in child order,
// or null when there is none.
const engine::Node* descendant(const engine::Node& from, std::string_view name) {
    if (from.getName() == name) return &from;
    for (const auto& child : from.getChildren()) {
        if (const engine::Node* found = descendant(*child, name)) return found;
    }
    return nullptr;
}

class FabaoScreen : public support::BagScenario {
protected:
    // Runs the start-up steps itself instead of calling BagScenario::SetUp. The functions are
    // unlocked before the world is entered, and the role starts with 1000 gold, which the purchase
    // tests spend from.
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld({{"role_lev", 510}, {"assets_gold", 1000}});
        advance(10);
        // Drops the requests sent while entering, so that countSent and hasSent see only what a
        // test causes.
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, [this](const ChannelNotice& notice) {
            // Other notice styles are ignored, so risen holds just the texts that a test compares,
            // in order.
            if (notice.show_style == NoticeChannel::BTN_NOTICE) risen.push_back(notice.contens);
        });
    }
    void openScreen() {
        CommonCtrl::instance->openContainer("Fabao2");
        settle();
    }
    void holdEssence(int64_t count) {
        receive(support::bagOf(count > 0 ? std::vector{support::itemEntry(1, kFabaoScreenEssence, count)}
                                         : std::vector<proto::ItemEntry>{}));
    }
    // Rows count from 1 and list items from 0. The tests pass artefact ids as rows, since gourd
    // and mirror stand first and second. The cast only removes the const that descendant adds; the
    // holder itself is not const.
    engine::Node& cell(int row) {
        engine::Node* holder = find<engine::ListView>("list").getItem(row - 1);
        if (!holder) engine::fail("the list has no row {}", row);
        return const_cast<engine::Node&>(*descendant(*holder, "Button"));
    }
    // Writes the ten slots as one string, an asterisk for a lit star and a dot for any other
    // frame, so two stars read "**........".
    std::string starFrames() {
        std::string lit;
        for (int slot = 1; slot <= 10; ++slot) {
            lit += find<engine::ImageView>(fmt::format("star{}", slot)).getPicture().getFrameName() == "star1.png"
                       ? '*'
                       : '.';
        }
        return lit;
    }
    std::string autoTitle() { return find<engine::Button>("autoButton").getTitleText(); }
    void tickCheck() { find<engine::CheckBox>("check").setSelected(true); }

    sys::Scope scope;
    std::vector<std::string> risen;
};

TEST_F(FabaoScreen, AFeedThatLightsAStarShowsTheStarsTheBarAndTheGain) {
    // Star 2 with 8 experience, in a row that holds 10, and a feed that costs one essence: hence
    // 8/10 on the bar and (2/1) on the count.
    receive(U21302{{{kFabaoScreenGourd, 1, 2, 8}}});
    holdEssence(2);
    openScreen();
    EXPECT_EQ(textOf("nameText"), "赤\n霄\n葫\n芦");
    EXPECT_EQ(starFrames(), "**........");
    EXPECT_EQ(textOf("barTxt"), "8/10");
    EXPECT_EQ(textOf("itemNum"), "(2/1)");
    EXPECT_TRUE(util::Tools::hasRedPoint(find("autoButton")));

    tap("startButton");
    EXPECT_EQ(sent<proto::P21303>().id, kFabaoScreenGourd);
    // The outcome of a feed comes as two messages, the smaller bag and the new record, and the
    // screen has to follow both.
    holdEssence(1);
    receive(U21304{kFabaoScreenGourd, 1, 3, 1});
    settle();
    EXPECT_EQ(starFrames(), "***.......");
    EXPECT_EQ(textOf("barTxt"), "1/12");
    EXPECT_EQ(textOf("itemNum"), "(1/1)");
    EXPECT_EQ(find<engine::Text>("itemNum").getTextColor(), (engine::Color{0x97, 0xff, 0x69, 255}));
    // Two experience filled the row of star 2 and one was left over for star 3, which makes the 3
    // announced.
    EXPECT_THAT(risen, ElementsAre("法器经验+3"));
    EXPECT_EQ(find<engine::Sprite>("effImg").getPicture().getFrameName(), "success_star.png");
    // The numbers of the row of star 3.
    EXPECT_EQ(textOf("attrNum1"), "142");
}

TEST_F(FabaoScreen, AnUnclaimedArtefactShowsItsFirstRowAndWhatClaimsIt) {
    receive(U21302{{{kFabaoScreenGourd, 1, 0, 0}}});
    openScreen();
    EXPECT_TRUE(isShown("stepSpr"));
    // The list named only the gourd, so the mirror has no record and counts as unclaimed.
    tap(cell(kFabaoScreenMirror));
    EXPECT_FALSE(isShown("stepSpr"));
    EXPECT_FALSE(isShown("huanhuaSpr"));
    EXPECT_TRUE(isShown("notAct"));
    EXPECT_EQ(textOf("actTxt"), "等级达到五转5级");
    EXPECT_EQ(textOf("attrNum1"), "125");
    EXPECT_EQ(textOf("stepTxt"), "一阶战场加成");
}

TEST_F(FabaoScreen, AnArtefactAtItsTopShowsTheMarkInsteadOfTheFeeding) {
    receive(U21302{{{kFabaoScreenGourd, 10, 10, 0}}});
    holdEssence(5);
    openScreen();
    EXPECT_TRUE(isShown("max"));
    EXPECT_FALSE(isShown("stepSpr"));
    // Five essence are in the bag, so the missing dot comes from the top and not from a shortage.
    EXPECT_FALSE(util::Tools::hasRedPoint(cell(kFabaoScreenGourd)));
}

TEST_F(FabaoScreen, AStepAboveTenIsWrittenInTheTensGlyphThenTheUnits) {
    // No shipped artefact climbs past step 10, so these records stand beyond the table.
    for (const auto& [step, glyphs] : std::vector<std::pair<int, std::vector<std::string>>>{
             {25, {"dx_1_2.png", "dx_1_5.png"}},
             {30, {"dx_1_3.png", "dx_1_10.png"}},
         }) {
        // Each pass overwrites the gourd's record before opening. Step 25 draws glyph 2 and then
        // 5; step 30 draws glyph 3 and then 10, as a zero in the units is written with the glyph
        // for ten.
        receive(U21302{{{kFabaoScreenGourd, static_cast<uint8_t>(step), 0, 0}}});
        openScreen();
        std::vector<std::string> drawn;
        for (const auto& child : find("step").getChildren())
            drawn.push_back(dynamic_cast<const engine::Sprite&>(*child).getPicture().getFrameName());
        EXPECT_EQ(drawn, glyphs) << "step " << step;
        // Closes the screen so that the next pass opens it anew with its own step.
        CommonCtrl::instance->cleanView();
        settle();
    }
}

TEST_F(FabaoScreen, EveryOpeningStartsOnTheFirstArtefact) {
    receive(U21302{{{kFabaoScreenGourd, 1, 0, 0}, {kFabaoScreenMirror, 1, 0, 0}}});
    openScreen();
    tap(cell(kFabaoScreenMirror));
    // The choice is kept in the controller and can be read without the screen, so opening has to
    // set it back to the first artefact.
    EXPECT_EQ(FabaoCtrl::instance->curId(), kFabaoScreenMirror);
    CommonCtrl::instance->cleanView();
    settle();
    openScreen();
    EXPECT_EQ(FabaoCtrl::instance->curId(), kFabaoScreenGourd);
    // The chosen cell is the disabled one, and the others stay enabled.
    EXPECT_FALSE(dynamic_cast<engine::Button&>(cell(kFabaoScreenGourd)).isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::Button&>(cell(kFabaoScreenMirror)).isEnabled());
}

TEST_F(FabaoScreen, AutomaticFeedingFeedsEachSecondUntilAStarComes) {
    receive(U21302{{{kFabaoScreenGourd, 1, 2, 1}}});
    holdEssence(20);
    openScreen();
    tap("autoButton");
    // The first feed goes out with the tap itself, not a second later.
    EXPECT_EQ(countSent<proto::P21303>(), 1);
    EXPECT_EQ(autoTitle(), config::lang[FabaoTexts::kStopFeed]);
    // Slightly more than one second, so that the second feed is surely due but the third is not.
    advance(1.05);
    // It does not wait for the reply.
    EXPECT_EQ(countSent<proto::P21303>(), 2);
    receive(U21304{kFabaoScreenGourd, 1, 2, 7});  // experience only: it goes on
    advance(1);
    EXPECT_EQ(countSent<proto::P21303>(), 3);
    // Star 3 ends the loop: the title changes back at once, and three more seconds add no request.
    receive(U21304{kFabaoScreenGourd, 1, 3, 0});
    EXPECT_EQ(autoTitle(), config::lang[FabaoTexts::kAutoFeed]);
    advance(3);
    EXPECT_EQ(countSent<proto::P21303>(), 3);
}

TEST_F(FabaoScreen, WithTheBoxTickedAShortCostIsBoughtAndFedUntilTheShopFails) {
    // The shop list has to be there before anything is bought, since it gives the essence its
    // price. The bag stays empty throughout, so every feed is short of its cost.
    receive(proto::U12101{kGoldShop, {{.base_id = kFabaoScreenEssence, .price = 20}}});
    receive(U21302{{{kFabaoScreenGourd, 1, 2, 1}}});
    openScreen();
    tickCheck();
    tap("autoButton");
    EXPECT_EQ(int(sent<proto::P12103>().base_id), kFabaoScreenEssence);
    // The feed is sent on the successful answer alone; no bag message has arrived yet.
    receive(proto::U12104{.res = 1});
    EXPECT_EQ(countSent<proto::P21303>(), 1);
    peer().clearSent();
    // The loop's next turn is short again, and therefore buys again before it feeds.
    advance(1.05);
    EXPECT_EQ(countSent<proto::P12103>(), 1);
    // A refused purchase feeds nothing and stops the loop.
    receive(proto::U12104{.res = 2});
    EXPECT_FALSE(hasSent<proto::P21303>());
    EXPECT_EQ(autoTitle(), config::lang[FabaoTexts::kAutoFeed]);
    advance(2);
    EXPECT_EQ(countSent<proto::P12103>(), 1);

    // The shop cannot sell at all: the loop stops at once.
    setAttr("assets_gold", 0);
    tap("autoButton");
    EXPECT_EQ(autoTitle(), config::lang[FabaoTexts::kAutoFeed]);
    advance(2);
    EXPECT_FALSE(hasSent<proto::P21303>());
}

TEST_F(FabaoScreen, AnotherPurchaseAnsweredMeanwhileFeedsNothing) {
    receive(proto::U12101{kGoldShop, {{.base_id = kFabaoScreenEssence, .price = 20}}});
    receive(U21302{{{kFabaoScreenGourd, 1, 2, 1}}});
    openScreen();
    // This purchase does not come from the screen, though it is for the same item and gets the
    // same answer. The screen must feed only on answers to purchases it started itself.
    ShopCtrl::instance->quickAutoPurchase({.itemId = kFabaoScreenEssence, .num = 1});
    receive(proto::U12104{.res = 1});
    EXPECT_FALSE(hasSent<proto::P21303>());

    // Bought for the gourd, answered once the unclaimed mirror shows: no claim goes out.
    tickCheck();
    tap("startButton");
    // The selection changes between the purchase and its answer, so the answer no longer belongs
    // to the artefact shown.
    tap(cell(kFabaoScreenMirror));
    receive(proto::U12104{.res = 1});
    EXPECT_FALSE(hasSent<proto::P21303>());
}

TEST_F(FabaoScreen, WithTheBoxUntickedAShortCostOpensThePurchasePanelOnceAndStops) {
    receive(proto::U12101{kGoldShop, {{.base_id = kFabaoScreenEssence, .price = 20}}});
    receive(U21302{{{kFabaoScreenGourd, 1, 2, 1}}});
    openScreen();
    tap("autoButton");
    settle();
    EXPECT_TRUE(isOpen("QuickPurchaseUI"));
    // The loop has already ended while the panel is open, so no further turn can open a second
    // one.
    EXPECT_EQ(autoTitle(), config::lang[FabaoTexts::kAutoFeed]);
    EXPECT_FALSE(hasSent<proto::P21303>());
    EXPECT_FALSE(hasSent<proto::P12103>());
}

TEST_F(FabaoScreen, AClaimShowsThePopupAndWearingItMovesTheWornMark) {
    receive(U21302{{{kFabaoScreenGourd, 1, 0, 0}}});
    // The worn mark follows this attribute of the role, not the artefact records.
    setAttr("faqi_id", kFabaoScreenGourd);
    openScreen();
    EXPECT_TRUE(isShown("huanhua"));
    // A reply for an artefact that had no record is taken as a claim: it opens the popup and, as
    // the empty risen list below shows, announces no experience.
    receive(U21304{kFabaoScreenMirror, 1, 0, 0});
    settle();
    ASSERT_TRUE(isOpen("FabaoActUI"));
    EXPECT_EQ(textOf("FabaoActUI/name"), "玄冰镜");
    EXPECT_EQ(textOf("FabaoActUI/attrNum1"), "125");
    EXPECT_EQ(textOf("FabaoActUI/attrNum3"), "1500");
    EXPECT_THAT(risen, IsEmpty());
    // A second claim meanwhile leaves it on the first.
    receive(U21304{3, 1, 0, 0});
    settle();
    EXPECT_EQ(textOf("FabaoActUI/name"), "玄冰镜");
    // The claim is recorded even though no popup showed it.
    EXPECT_TRUE(FabaoCtrl::instance->isAct(3));

    tap("FabaoActUI/dressButton");
    settle();
    EXPECT_EQ(sent<proto::P21305>().id, kFabaoScreenMirror);
    EXPECT_FALSE(isOpen("FabaoActUI"));
    // The button only sends the request and closes the popup. The mark moves once the role's
    // attribute changes, which the test does here in the server's place.
    setAttr("faqi_id", kFabaoScreenMirror);
    settle();
    EXPECT_FALSE(descendant(*find<engine::ListView>("list").getItem(0), "tag")->isVisible());
    EXPECT_TRUE(descendant(*find<engine::ListView>("list").getItem(1), "tag")->isVisible());
}

}  // namespace
}  // namespace game
