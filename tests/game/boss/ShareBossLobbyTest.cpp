// The share boss's page of the boss window against a scripted server: what each record shows, the summons with and
// without the item, the call for help's rest, the escape countdown, and the hit log.
#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_203.h"
#include "engine/ui/Button.h"
#include "game/base/NoticeEvent.h"
#include "game/base/PopMsgParam.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/shareBoss/BossShareHisTextItem.h"
#include "game/boss/shareBoss/ShareBossTexts.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/shop/ShopCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::U20301;

// The item id that a summons uses up. The bag records and the expected texts below are built from
// it.
constexpr int kShareBossLobbySummonItem = 4000102;
constexpr std::string_view kPage = "ShareBossUI";

// Runs the share boss's page inside the whole game. SetUp unlocks the tabs and records notices and
// message boxes in vectors, so a test can read what the player would have been told. A test opens
// the page, feeds it U20301 records with receive(), and then reads widgets, the sent requests or
// these vectors.
class ShareBossLobby : public support::InGame {
protected:
    static constexpr uint32_t kBoss = 30001;

    void SetUp() override {
        InGame::SetUp();
        for (const auto& tab : config::FunOpenData.DATA5.at("fun_open_boss")) {
            // The cast assigns just the unlock part of the tab's row and leaves its other fields
            // alone. With level 1 asked for, the role's level never keeps a boss tab shut.
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE, [this](const AtomNotice& notice) { keys.push_back(notice.atom); });
        scope.listen(NoticeEvent::SHOW_POP_PANEL_MSG, [this](const PopMsgParam& box) { boxes.push_back(box); });
    }
    void TearDown() override {
        // The listeners capture this fixture and write to its vectors, so they end before the game
        // is torn down.
        scope.end();
        InGame::TearDown();
    }

    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // A present boss that escapes 600 seconds from now. That is far beyond the few seconds the
    // tests advance, so the countdown ends only where a test sets ts itself.
    static U20301 living(uint32_t hp, uint32_t hpMax = 1000) {
        return {.status = U20301::kPresent,
                .ts = now() + 600,
                .base_id = kBoss,
                .hp = hp,
                .hp_max = hpMax,
                .step = 1,
                .quality = 3};
    }
    void open() {
        CommonCtrl::instance->openContainer(BossTab::kShare);
        settle();
        // Opening the page sends requests of its own. They are dropped here, so the counts in a
        // test start at zero.
        peer().clearSent();
    }
    // Replaces the bag with one stack of the summon item. A count of zero sends an empty bag, not
    // an entry with quantity 0.
    void hold(int64_t count) {
        receive(support::bagOf(count > 0 ? std::vector{support::itemEntry(1, kShareBossLobbySummonItem, count)}
                                         : std::vector<proto::ItemEntry>{}));
    }
    std::string at(std::string_view widget) const { return fmt::format("{}/{}", kPage, widget); }
    bool shown(std::string_view widget) { return isShown(at(widget)); }
    engine::Button& help() { return find<engine::Button>(at("callHelpBtn")); }
    static std::string itemName() { return config::ItemData.DATA1.at(kShareBossLobbySummonItem).name; }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<std::string> keys;
    std::vector<PopMsgParam> boxes;
};

TEST_F(ShareBossLobby, StaysHiddenUntilTheFirstRecordAndPollsOnlyWhileItsTabShows) {
    CommonCtrl::instance->openContainer(BossTab::kShare);
    settle();
    // This test opens the window itself, because open() would clear the very requests counted
    // here.
    EXPECT_EQ(countSent<proto::P20300>(), 1);
    EXPECT_EQ(countSent<proto::P20307>(), 1);
    EXPECT_FALSE(shown("stage"));
    receive(living(1000));
    EXPECT_TRUE(shown("stage"));
    advance(10);
    // One request came from the opening and the second from the poll, which falls due within these
    // ten seconds.
    EXPECT_EQ(countSent<proto::P20300>(), 2);
}

TEST_F(ShareBossLobby, ALivingBossShowsItsHealthAndTheOneButtonThatFits) {
    struct Case {
        uint32_t hp, hpMax;
        std::string percent;
        bool challenge;
    };
    open();
    // The percent is cut to a whole number but does not drop to 0 while the boss has health: 1 of
    // 1000 is 0.1% and shows 1%, 999 of 1000 is 99.9% and shows 99%. With no maximum it reads
    // 100%. The button does not follow that text: 5 of 0 reads 100% and still offers the call for
    // help, since the health differs from the maximum.
    for (const Case& c : {Case{1, 1000, "1%", false}, Case{999, 1000, "99%", false}, Case{1000, 1000, "100%", true},
                          Case{0, 0, "100%", true}, Case{5, 0, "100%", false}}) {
        SCOPED_TRACE(fmt::format("{}/{}", c.hp, c.hpMax));
        receive(living(c.hp, c.hpMax));
        EXPECT_EQ(textOf(at("progressText")), c.percent);
        EXPECT_TRUE(shown("bar_bg"));
        EXPECT_TRUE(shown("flushTime_1"));
        EXPECT_EQ(shown("challenge_btn"), c.challenge);
        EXPECT_EQ(shown("callHelpBtn"), !c.challenge);
        EXPECT_EQ(shown("helpText"), !c.challenge);
        EXPECT_FALSE(shown("callBtn"));
        EXPECT_FALSE(shown("buyBtn"));
        EXPECT_TRUE(shown("nameImg"));
    }
    // The last case left this button hidden, so the red point is looked up on the node and not on
    // the screen.
    EXPECT_TRUE(util::Tools::hasRedPoint(find<engine::Node>(at("challenge_btn"))));
    shot("share-boss-hurt");

    // A boss past its escape time still stands, without its health bar or time.
    U20301 late = living(1000);
    // One second in the past is enough for the escape time to count as over, while status still
    // says that the boss is present.
    late.ts = now() - 1;
    receive(late);
    EXPECT_TRUE(shown("challenge_btn"));
    EXPECT_FALSE(shown("bar_bg"));
    EXPECT_FALSE(shown("flushTime_1"));

    tap(at("challenge_btn"));
    EXPECT_TRUE(hasSent<proto::P20302>());
    EXPECT_FALSE(CommonCtrl::isOpen(BossTab::kShare) && isOpen(kPage));
}

TEST_F(ShareBossLobby, WithoutALivingBossTheSummonsShowsWithItsCountLine) {
    open();
    hold(1);
    // The health, the maximum and the time are left at zero here, so the page has to go by the
    // status alone.
    receive(U20301{.status = U20301::kKilled, .base_id = kBoss});
    EXPECT_TRUE(shown("killedImg"));
    EXPECT_FALSE(shown("runAway"));
    EXPECT_TRUE(shown("callBtn"));
    EXPECT_TRUE(shown("emptyMonImg"));
    EXPECT_FALSE(shown("modelLayer"));
    EXPECT_FALSE(shown("callHelpBtn"));
    EXPECT_TRUE(util::Tools::hasRedPoint(find<engine::Node>(at("callBtn"))));
    // The line reads held/needed: one item in the bag against the one that a summons costs.
    EXPECT_THAT(textOf(kPage), testing::HasSubstr(itemName() + "：1/1"));
    shot("share-boss-killed");

    // The bag changes the line while no boss lives, and leaves it while one does.
    receive(
        proto::U16004{.storage = config::STORAGETYPE_BAG, .items = {{.id = 1, .base_id = kShareBossLobbySummonItem}}});
    // The entry above has the id of the stack that hold(1) sent and gives no quantity, so the held
    // count falls from 1 to 0 and the red point goes with it.
    settle();
    EXPECT_THAT(textOf(kPage), testing::HasSubstr(itemName() + "：0/1"));
    EXPECT_FALSE(util::Tools::hasRedPoint(find<engine::Node>(at("callBtn"))));

    receive(U20301{.status = U20301::kEscaped, .base_id = kBoss});
    EXPECT_TRUE(shown("runAway"));
    EXPECT_FALSE(shown("killedImg"));

    // A role that has never summoned is told of no boss (id 0): the summons shows without a stamp.
    for (const int status : {U20301::kKilled, U20301::kEscaped}) {
        // The loop variable is an int, and braces do not allow it to narrow by itself, hence the
        // cast. No base_id is given, so it stays 0.
        receive(U20301{.status = static_cast<uint8_t>(status)});
        EXPECT_FALSE(shown("runAway"));
        EXPECT_FALSE(shown("killedImg"));
        EXPECT_TRUE(shown("callBtn"));
    }
    shot("share-boss-none");
    receive(living(1000));
    receive(proto::U16003{.storagetype = config::STORAGETYPE_BAG,
                          .items = {support::itemEntry(2, kShareBossLobbySummonItem, 3)}});
    settle();
    // The pattern ends at the colon, so a count line with any number in it would be found.
    EXPECT_THAT(textOf(kPage), testing::Not(testing::HasSubstr(itemName() + "：")));
}

TEST_F(ShareBossLobby, ASummonsShortOfTheItemOffersItForSaleAndAsksNothing) {
    open();
    hold(0);
    receive(U20301{.status = U20301::kEscaped});
    tap(at("callBtn"));
    EXPECT_THAT(notices, testing::Contains(config::lang.format(ShareBossTexts::kSummonItemMissing, itemName())));
    // Asserted rather than expected, because the next lines dereference it.
    ASSERT_TRUE(ShopCtrl::instance->quickData());
    EXPECT_EQ(ShopCtrl::instance->quickData()->itemId, kShareBossLobbySummonItem);
    EXPECT_EQ(ShopCtrl::instance->quickData()->num, 1);
    EXPECT_EQ(ShopCtrl::instance->quickData()->hasNum, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(hasSent<proto::P20304>());
    ShopCtrl::instance->closeQuickView();
    settle();

    hold(1);
    tap(at("callBtn"));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].contens, config::lang.format(ShareBossTexts::kConfirmSummon, 1, itemName()));
    EXPECT_FALSE(hasSent<proto::P20304>());
    // The listener only recorded the box, so its second button is pressed by calling the callback
    // directly. The request goes out from there and not from the tap on the summons.
    boxes[0].btn_callback[1]();
    EXPECT_TRUE(hasSent<proto::P20304>());
}

TEST_F(ShareBossLobby, TheCallForHelpRestsTenSecondsFromTheFirstRecordAndAfterEachCall) {
    open();
    receive(living(500));
    // The first record arms the rest without showing it.
    EXPECT_TRUE(help().isEnabled());
    // The role has no guild, so a tap that got through would add the no-guild notice. An empty
    // list shows that the rest swallowed it although the button looks enabled.
    tap(at("callHelpBtn"));
    EXPECT_TRUE(keys.empty());
    advance(4);
    // A further record within the rest shows what is left of it.
    receive(living(500));
    EXPECT_FALSE(help().isEnabled());
    // Ten seconds of rest less the four that have passed since the first record.
    EXPECT_EQ(help().getTitleText(), "6s");

    // 4 and 7 seconds make 11, which is past the end of the rest that the first record started.
    advance(7);
    EXPECT_TRUE(help().isEnabled());
    EXPECT_EQ(help().getTitleText(), config::lang[ShareBossTexts::kCallHelp]);
    tap(at("callHelpBtn"));
    // Without a guild nothing is asked, and the button rests all the same.
    EXPECT_THAT(keys, testing::ElementsAre("notice_no_guild"));
    EXPECT_FALSE(hasSent<proto::P20306>());
    // The first title is read right after the tap, so ten seconds of ticking give eleven entries:
    // "10s" down to "1s", then the button's own text.
    std::vector<std::string> titles{help().getTitleText()};
    for (int second = 1; second <= 10; ++second) {
        advance(1);
        titles.push_back(help().getTitleText());
    }
    EXPECT_THAT(titles, testing::ElementsAre("10s", "9s", "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s",
                                             config::lang[ShareBossTexts::kCallHelp]));

    setAttr("guild_id", Int64::of(12));
    tap(at("callHelpBtn"));
    EXPECT_EQ(countSent<proto::P20306>(), 1);
    EXPECT_THAT(notices, testing::Contains(config::lang[CommonTexts::kRequestSent]));
}

TEST_F(ShareBossLobby, TheEscapeCountdownAsksOnceForTheRecordWhenItEnds) {
    open();
    U20301 leaving = living(500);
    leaving.ts = now() + 3;
    receive(leaving);
    // The countdown ends after 3 seconds and asks once. The poll is not due before 10 seconds, so
    // the single request is the countdown's.
    advance(5);
    EXPECT_EQ(countSent<proto::P20300>(), 1);
    // This makes 11 seconds in all. The poll adds one request to the countdown's; a countdown that
    // kept asking would give more than two.
    advance(6);
    // Then only the poll asks again.
    EXPECT_EQ(countSent<proto::P20300>(), 2);
}

TEST_F(ShareBossLobby, TheLogListsEveryHitOrShowsItsEmptyPicture) {
    open();
    receive(living(1000));
    EXPECT_TRUE(shown("emptyHisImg"));
    U20301 hit = living(700);
    // The first name carries markup characters, which must appear in the row as plain text. Damage
    // is told in hundredths of a percent, so 1234 shows as 12.34%.
    hit.log = {{.rid = Int64::of(2), .name = "青丘<b>客</b>", .hurt = 1234, .ts = now()},
               {.rid = Int64::of(3), .name = "白泽", .hurt = 300, .ts = now()}};
    receive(hit);
    settle();
    EXPECT_FALSE(shown("emptyHisImg"));
    EXPECT_THAT(textOf(at("challengeHisList/0")), testing::HasSubstr("青丘<b>客</b>"));
    EXPECT_THAT(textOf(at("challengeHisList/0")), testing::HasSubstr("12.34%"));
    EXPECT_THAT(textOf(at("challengeHisList/1")), testing::HasSubstr("白泽"));
    shot("share-boss-log");
}

// The number is hundredths, and zeros at the end of the fraction are dropped together with a bare
// point: 12300 gives 123, 12340 gives 123.4. A value below 100 keeps its leading zeros, so 5 gives
// 0.05.
TEST(ShareBossHitDamage, ShowsHundredthsWithoutTrailingZeros) {
    EXPECT_EQ(hitDamage(0), "0");
    EXPECT_EQ(hitDamage(12300), "123");
    EXPECT_EQ(hitDamage(12340), "123.4");
    EXPECT_EQ(hitDamage(12345), "123.45");
    EXPECT_EQ(hitDamage(5), "0.05");
}

}  // namespace
}  // namespace game
