// The share boss's result screen as the boss controller opens it from the server's result: the banner, captions and
// assist line of each kind of result, the count with and without a held dungeon count, and the button that leaves.
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_203.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonTexts.h"
#include "game/settlement/SettlementShareBossView.h"
#include "game/settlement/SettlementTexts.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

// The widgets are looked up under this window name, and the same name serves isOpen, so both
// follow one constant.
constexpr std::string_view kShareBossResultScreen = "SettlementShareBossView";

class ShareBossResult : public support::InGame {
protected:
    std::string at(std::string_view widget) { return fmt::format("{}/{}", kShareBossResultScreen, widget); }
    bool bannerShown(std::string_view widget) { return isShown(at(widget)); }
};

TEST_F(ShareBossResult, EachKindShowsItsBannerCaptionAndAssistLine) {
    // reward and helpLabel hold what the screen should read; helpLabel is empty where the assist
    // line must carry no text at all.
    struct Case {
        uint8_t type;
        bool success, settlement;
        int reward;
        std::string helpLabel;
    };
    const std::string helps = config::lang[SettlementTexts::kShareBossHelpsLeft];
    // Type 9 is the case outside the three with a banner or assist line: neither banner shows, and
    // the reward caption is the same as for types 1 and 2.
    for (const Case& c : {Case{1, true, false, SettlementTexts::kShareBossHurtReward, ""},
                          Case{2, false, true, SettlementTexts::kShareBossHurtReward, ""},
                          Case{3, false, true, SettlementTexts::kShareBossHelpReward, helps},
                          Case{9, false, false, SettlementTexts::kShareBossHurtReward, ""}}) {
        SCOPED_TRACE(c.type);
        // help_count is 4 in each round, so a hidden helpTime comes from the type and not from a
        // zero count.
        receive(proto::U20305{.type = c.type, .dmg_per = 37, .help_count = 4});
        settle();
        ASSERT_TRUE(isOpen(kShareBossResultScreen));
        EXPECT_EQ(bannerShown("Panel_1/successImg"), c.success);
        EXPECT_EQ(bannerShown("Panel_1/settlementImg"), c.settlement);
        EXPECT_EQ(textOf(at("Panel_1/rewardText")), config::lang[c.reward]);
        EXPECT_EQ(textOf(at("Panel_1/helpText")), c.helpLabel);
        EXPECT_EQ(isShown(at("Panel_1/helpTime")), c.type == 3);
        EXPECT_EQ(textOf(at("Panel_1/hurtText")), "37%");
        // A later screen of the same kind starts clean: the assist line of a helper's result does not linger.
        tap(at("Panel_1/Button_1"));
        EXPECT_FALSE(isOpen(kShareBossResultScreen));
    }
    // The count runs over the whole loop: four rounds, each left by one tap on Button_1, give four
    // messages.
    EXPECT_EQ(countSent<proto::P13502>(), 4);
}

TEST_F(ShareBossResult, AHelpersResultWithoutASceneCountClosesAfterSixSecondsSendingNothing) {
    // dmg_per is 0 on purpose: the hurt text must read "0%" and not stay empty.
    receive(
        proto::U20305{.type = 3,
                      .dmg_per = 0,
                      .help_count = 4,
                      .list = {{.base_id = 3010001, .bind = 1, .quantity = 2}, {.base_id = 9000013, .quantity = 1}}});
    settle();
    ASSERT_TRUE(isOpen(kShareBossResultScreen));
    EXPECT_EQ(find<engine::ImageView>(at("Panel_1/settlementImg")).getPicture().getFrameName(), "settlement_4.png");
    EXPECT_EQ(textOf(at("Panel_1/helpTime")), "4");
    EXPECT_EQ(textOf(at("Panel_1/hurtText")), "0%");
    EXPECT_TRUE(isShown(at("Panel_1/item_2")));
    // The list has two rewards, so the third slot stays hidden.
    EXPECT_FALSE(isShown(at("Panel_1/item_3")));
    shot("share-boss-result");
    std::vector<std::string> shown;
    // Each round reads the caption before it advances the clock by a second. The bound of 10 ends
    // the loop even if the screen never closes, and the check on isOpen below then fails.
    for (int second = 0; second < 10 && isOpen(kShareBossResultScreen); ++second) {
        shown.push_back(textOf(at("Panel_1/timeText")));
        advance(1);
    }
    const auto closesIn = [](int n) { return config::lang.format(CommonTexts::kClosesIn, n); };
    // Six readings mean six seconds open. The first two both read 5, so the countdown drops from
    // the second advance on, and the screen is gone after the reading of 1, without showing 0.
    EXPECT_THAT(shown,
                testing::ElementsAre(closesIn(5), closesIn(5), closesIn(4), closesIn(3), closesIn(2), closesIn(1)));
    EXPECT_FALSE(isOpen(kShareBossResultScreen));
    // Running out differs from tapping Button_1, which sends P13502.
    EXPECT_FALSE(hasSent<proto::P13502>());
}

TEST_F(ShareBossResult, AHeldCountIsFollowedOnAnyMap) {
    // The end time must arrive before the result, since the screen takes its countdown from the
    // held count when it opens. An end 8 seconds ahead reads 7 on opening, where a result without
    // a held count starts at 5.
    receive(proto::U13503{.id = 1,
                          .type = proto::U13503::kEnd,
                          .end_ts = static_cast<uint32_t>(sys::Time::instance->getServerTime() + 8)});
    receive(proto::U20305{.type = 1, .dmg_per = 10});
    settle();
    ASSERT_TRUE(isOpen(kShareBossResultScreen));
    EXPECT_EQ(textOf(at("Panel_1/timeText")), config::lang.format(CommonTexts::kClosesIn, 7));
}

}  // namespace
}  // namespace game
