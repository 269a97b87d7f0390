/*
 * Exercises the couple dungeon's page on the hall's activity tab, and the question window that a
 * U13523 message opens without the page. Each test feeds in server messages, taps controls by
 * their path, and then checks texts, notices, red points and the messages the client sent. The
 * page's counts come from U13529 and U13528, and anything aimed at the partner goes through an
 * online check first. Expected prices and limits are read from the config tables, so the tests
 * follow the data.
 */
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMarryData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_153.h"
#include "engine/ui/Button.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/marry/MarryDeclarationTexts.h"
#include "game/marry/MarryHallScenario.h"
#include "game/marry/fuben/MarryFubenTexts.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using namespace MarryFubenTexts;

constexpr uint32_t kDungeon = 400;

class CoupleDungeonPage : public MarryHallScenario {
protected:
    void SetUp() override {
        MarryHallScenario::SetUp();
        // The table is emptied first, so "fuben" is its one row and no other activity can be
        // chosen in its place.
        auto& rows = config::edit(config::MarryData).DATA13;
        rows = {};
        rows[1] = {.key = "fuben", .level = 1};
    }
    // Everything the page reads is in place before the tab opens: the marriage type, the partner's
    // data, one entry left and no purchase made. What opening the tab sends is then cleared, so a
    // test sees only what its own taps send.
    void openPage(int marryType) {
        setAttr("marry_type", marryType);
        ctrl().getModel().setTargetData(proto::U17302{.rid = kPartner});
        receive(proto::U13529{.id = kDungeon, .count = 1, .reset = 0});
        openTab(MarryTab::kActivity, "fuben");
        peer().clearSent();
    }
    bool enabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }
    // Looked up on each call, so it follows a test's edit of resetTime. At reset 0 the page shows
    // this whole number as the buys left, and at a reset equal to it, 0.
    static int buyMaximum() { return config::DungeonData.resetTime.at(kDungeon).count; }
};

TEST_F(CoupleDungeonPage, TheCountsShowAndASinglePlayerIsToldInsteadOfSending) {
    openPage(0);
    EXPECT_EQ(textOf("fbTimesText"), config::lang.format(kEntriesLeft, 1));
    EXPECT_EQ(textOf("selfBuyText"), config::lang.format(kOwnBuysLeft, buyMaximum()));
    // One entry is left here as in the married tests, so it is marriage type 0 alone that keeps
    // the point off.
    EXPECT_FALSE(util::Tools::hasRedPoint(find("startBtn"))) << "single";
    // The order of the taps is the order of the expected notices: buying, asking the partner,
    // inviting. The whole list is compared, so an extra notice fails too.
    for (const std::string_view button : {"button_1_2", "button_1_2_0", "selfBuyText_0"}) tap(button);
    EXPECT_EQ(notices, (std::vector<std::string>{config::lang[kSingleCannotBuy], config::lang[kNoPartner],
                                                 config::lang[kNoPartner]}));
    EXPECT_TRUE(peer().sentIds().empty());
}

TEST_F(CoupleDungeonPage, AMarriedPlayerBuysAtThePriceOfTheNextRowAndNothingPastThePricedRows) {
    openPage(2);
    EXPECT_TRUE(util::Tools::hasRedPoint(find("startBtn")));
    const auto& prices = config::DungeonData.resetLoss.at(kDungeon);
    // No purchase has been made, so reset is 0 and the next price is row 0.
    tap("button_1_2");
    ASSERT_TRUE(isOpen("PopMsgUI"));
    EXPECT_THAT(textOf("PopMsgUI"), testing::HasSubstr(config::lang.format(kBuyPrice, prices[0].loss[0].num)));
    tap("PopMsgUI/sureBtn");
    EXPECT_EQ(sent<proto::P13514>().id, kDungeon);

    receive(proto::U13529{.id = kDungeon, .count = 0, .reset = static_cast<uint8_t>(buyMaximum())});
    EXPECT_FALSE(enabled("button_1_2"));
    EXPECT_EQ(textOf("selfBuyText"), config::lang.format(kOwnBuysLeft, 0));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("startBtn")));

    // With a higher daily most than there are prices, a purchase past them sends and shows nothing.
    config::edit(config::DungeonData).resetTime[kDungeon].count = static_cast<int>(prices.size()) + 3;
    // With 2 prices the daily most becomes 5 and the resets tried are 2 and 3. Both leave buys, so
    // the button stays enabled, yet both index past the last price.
    for (const size_t reset : {prices.size(), prices.size() + 1}) {
        receive(proto::U13529{.id = kDungeon, .count = 0, .reset = static_cast<uint8_t>(reset)});
        ASSERT_TRUE(enabled("button_1_2"));
        peer().clearSent();
        tap("button_1_2");
        EXPECT_FALSE(isOpen("PopMsgUI")) << reset;
        EXPECT_TRUE(peer().sentIds().empty()) << reset;
    }
}

TEST_F(CoupleDungeonPage, TheRequestAndTheInviteGoOnlyToAnOnlinePartner) {
    openPage(2);
    receive(proto::U13528{.num = 0});
    EXPECT_FALSE(enabled("button_1_2_0"));
    EXPECT_EQ(textOf("otherBuyText"), config::lang.format(kPartnerBuys, 0));
    receive(proto::U13528{.num = 1});
    ASSERT_TRUE(enabled("button_1_2_0"));

    // The tap sends only the online check P15116. What follows depends on the U15117 answer:
    // offline gives a notice, online sends P13525.
    tap("button_1_2_0");
    EXPECT_EQ(sent<proto::P15116>().rid, kPartner);
    receive(proto::U15117{.rid = kPartner, .online = 0});
    EXPECT_EQ(notices.back(), config::lang[MarryDeclarationTexts::kOffline]);
    EXPECT_FALSE(hasSent<proto::P13525>());

    tap("button_1_2_0");
    receive(proto::U15117{.rid = kPartner, .online = 1});
    EXPECT_TRUE(hasSent<proto::P13525>());
    EXPECT_EQ(notices.back(), config::lang[CommonTexts::kRequestSent]);

    // The invite below uses the same online check, so earlier messages must go before the order of
    // ids is read.
    peer().clearSent();
    tap("selfBuyText_0");
    receive(proto::U15117{.rid = kPartner, .online = 1});
    // Both searches run over one local vector, because their iterators are compared with each
    // other below.
    const std::vector<int> ids = peer().sentIds();
    const auto create = std::ranges::find(ids, int{proto::P15308::kName.id});
    const auto invite = std::ranges::find(ids, int{proto::P15314::kName.id});
    // Without these checks a missing invite would be the end iterator, and the order test would
    // still pass.
    ASSERT_NE(create, ids.end());
    ASSERT_NE(invite, ids.end());
    EXPECT_LT(create, invite);
    EXPECT_EQ(sent<proto::P15314>().rid, kPartner);
}

TEST_F(CoupleDungeonPage, StartingEntersTheDungeonAndClosesTheHallEvenIfTheServerRefuses) {
    openPage(2);
    tap("startBtn");
    EXPECT_EQ(sent<proto::P13501>().id, kDungeon);
    // No reply arrives between the tap and the check, so closing the hall cannot depend on the
    // server's answer.
    settle();
    EXPECT_FALSE(ctrl().isHallOpen());
}

TEST_F(CoupleDungeonPage, TheQuestionShowsEachChoicesItemAndAnswersWithTheChosenId) {
    receive(proto::U13523{.list = {{.id = 3}, {.id = 7}, {.id = 12}}});
    ASSERT_TRUE(isOpen("MarryFubenSelectUI"));
    // The expected item is 9060000 plus the choice's id, so id 7 shows 9060007. Places count from
    // 1.
    for (const auto& [place, item] : {std::pair{1, 9060003}, std::pair{2, 9060007}, std::pair{3, 9060012}}) {
        const auto& cell = getClass<GameItem>(find(fmt::format("MarryFubenSelectUI/item_{}", place)));
        ASSERT_TRUE(cell.getData());
        EXPECT_EQ(cell.getData()->base_id, item);
    }
    // This button belongs to the second choice, and the answer carries that choice's id, 7, not
    // its place.
    tap("MarryFubenSelectUI/equipButton_0");
    EXPECT_EQ(sent<proto::P13524>().id, 7);
    EXPECT_FALSE(isOpen("MarryFubenSelectUI"));

    // The P13524 sent above must be cleared, or the last check would find it.
    peer().clearSent();
    receive(proto::U13523{.list = {{.id = 1}}});
    EXPECT_FALSE(isShown("MarryFubenSelectUI/choice_2"));
    tap("MarryFubenSelectUI/closeBtn");
    EXPECT_FALSE(isOpen("MarryFubenSelectUI"));
    EXPECT_FALSE(hasSent<proto::P13524>());
}

}  // namespace
}  // namespace game
