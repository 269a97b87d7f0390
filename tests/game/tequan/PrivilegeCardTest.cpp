/*
 * Tests the window of the privilege card in its two states, inactive and active, as set by the
 * server's U30601 packet. Its first number says whether the card is active and its second whether
 * today's gift is claimed. Taps only send requests: the window keeps its state until the next
 * packet arrives. The red dot is checked in the window, in the event sent to the main screen and
 * on the main screen's button.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/TequanData.h"
#include "data/proto/proto_306.h"
#include "engine/ui/Button.h"
#include "game/base/Hud.h"
#include "game/common/CommonTexts.h"
#include "game/tequan/TequanCtrl.h"
#include "game/tequan/TequanTexts.h"
#include "support/InGame.h"
#include "util/tools/Attributes.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class PrivilegeCard : public support::InGame {
protected:
    void open() {
        TequanCtrl::instance->openView();
        // Waits for the window to be open, so the lookups that follow find its nodes.
        runUntil([] { return isOpen("TequanUI"); });
    }
    engine::Button& gift() { return find<engine::Button>("reward_btn"); }
    /// What the main screen is told of the card's dot.
    bool hudDot() {
        // Starts empty so that "no event" differs from "no dot": value() throws if checkRedPoint
        // did not report this card. The name filter is needed because the event carries the name
        // of the button it is meant for.
        std::optional<bool> dot;
        sys::Scope scope;
        scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [&](const std::string& atom, bool shown) {
            if (atom == "fun_open_tequan") dot = shown;
        });
        TequanCtrl::instance->checkRedPoint();
        return dot.value();
    }
};

TEST_F(PrivilegeCard, AnInactiveCardOffersItsPriceAndBuysOnlyWithEnoughUnboundGold) {
    EXPECT_FALSE(TequanCtrl::instance->getTequanStatus()) << "unknown counts as inactive";
    // One short of the price of 8888, with far more than enough bound gold, which must not count.
    setAttrs({{"assets_gold", 8887}, {"assets_gold_bind", 50000}});
    open();
    receive(proto::U30601{0, 0});
    EXPECT_TRUE(isShown("activa_btn"));
    EXPECT_EQ(textOf("need_price_txt"), "8888");
    EXPECT_EQ(textOf("no_already_txt"), config::lang[TequanTexts::kNotActivated]);
    EXPECT_FALSE(isShown("already_txt"));
    EXPECT_FALSE(isShown("red_point"));
    EXPECT_FALSE(gift().isEnabled());
    EXPECT_EQ(gift().getTitleText(), config::lang[TequanTexts::kClaim]);
    EXPECT_FALSE(hudDot());
    // The outfit that comes with the card, and its power.
    const config::OutlookRow& outfit = config::OutlookData.DATA1.at(config::TequanData.tequan.cloth.value);
    EXPECT_THAT(textOf("TequanUI/power"), HasSubstr(std::to_string(util::Tools::calcPower(outfit.attr))));
    // Exactly one child, the outfit on show.
    EXPECT_THAT(find("fashion_container").getChildren(), SizeIs(1));
    shot("inactive");

    tap("activa_btn");
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    tap("cancelButton");
    EXPECT_FALSE(hasSent<proto::P30602>());

    // Exactly the price is enough: the same tap now asks for confirmation instead of reporting a
    // shortage.
    setAttr("assets_gold", 8888);
    tap("activa_btn");
    EXPECT_THAT(screenText(), HasSubstr(config::lang.format(TequanTexts::kAskActivation, 8888)));
    tap("confirmButton");
    EXPECT_EQ(countSent<proto::P30602>(), 1);
    EXPECT_TRUE(isShown("activa_btn")) << "the window waits for the new state";
}

TEST_F(PrivilegeCard, AnActiveCardClaimsTodaysGiftOnceAndShowsItClaimedUntilTheServerSaysOtherwise) {
    open();
    receive(proto::U30601{1, 0});
    EXPECT_TRUE(TequanCtrl::instance->getTequanStatus());
    EXPECT_FALSE(isShown("activa_btn"));
    EXPECT_TRUE(isShown("activa_img"));
    EXPECT_TRUE(isShown("red_point"));
    EXPECT_TRUE(gift().isEnabled());
    EXPECT_TRUE(hudDot());
    shot("waiting");
    tap("reward_btn");
    // The tap sends the claim once; the button turns to claimed only after the packet with a
    // second 1 below.
    EXPECT_EQ(countSent<proto::P30603>(), 1);

    // The main screen's round of red-dot checks puts the dot on the card's button.
    advance(5);
    EXPECT_TRUE(util::Tools::hasRedPoint(find("MainUI/fun_open_tequan")));

    receive(proto::U30601{1, 1});
    // The dot on the main screen changes with its next round of checks and not with the packet
    // itself, hence the wait.
    advance(5);
    EXPECT_FALSE(util::Tools::hasRedPoint(find("MainUI/fun_open_tequan")));
    EXPECT_EQ(gift().getTitleText(), config::lang[TequanTexts::kClaimed]);
    EXPECT_FALSE(gift().isEnabled());
    EXPECT_FALSE(isShown("red_point"));
    EXPECT_FALSE(hudDot());

    // Opening again changes nothing.
    TequanCtrl::instance->openView();
    EXPECT_EQ(gift().getTitleText(), config::lang[TequanTexts::kClaimed]);
    tap("btnClose");
    EXPECT_FALSE(isOpen("TequanUI"));
}

}  // namespace
}  // namespace game
