/*
 * Tests the other dungeon lobbies: advancement, VIP, beauty and experience, with the purchase
 * window and the potion panel that go with them. Each test sets the role's levels and gold, sends
 * entry counts, opens a tab and checks which controls show, what they say and which request a tap
 * sends. The same lobby is often fed new counts while it stays open, which stands for the server's
 * answer to a reset, a purchase or a sweep.
 */
#include "data/cfg/BagConst.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_160.h"
#include "engine/ui/Button.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/jingyan/FuBenJingyanCtrl.h"
#include "game/fuben/meiren2/FuBenMeiren2View.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::FubenEnterCount;
using testing::HasSubstr;

// Dungeon ids of the advancement lobby, used in the counts, as the parameter for opening and in
// the expected requests.
constexpr int kMount = 1;
constexpr int kWeapon = 2;
constexpr int kWings = 16;

class Lobbies : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        auto& tables = config::edit(config::FunOpenData);
        for (const config::ContainerTab& row : tables.DATA5["fun_open_fuben"]) {
            // Every tab opens from level 1, so a test's role level matters for the dungeons in a
            // tab only. The cast replaces the unlock part and leaves the rest of the row.
            static_cast<config::Unlock&>(tables.DATA4[row.tab]) = {config::UnlockType::Level, 1};
        }
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // The listener holds a pointer to the fixture and must be gone before the base shuts the
        // game down.
        scope.end();
        InGame::TearDown();
    }

    // For example entry(kMount, 0, 1, 1, 3): no entry left, one made today, one clear ever and
    // three resets used. What is left out is 0.
    static FubenEnterCount entry(int id, int count, int countDay = 0, int countHis = 0, int reset = 0) {
        return {.id = proto::fit(id),
                .count = proto::fit(count),
                .count_day = proto::fit(countDay),
                .count_his = proto::fit(countHis),
                .reset = proto::fit(reset)};
    }
    // Sends just the dungeons given, with no defaults filled in for others.
    void counts(std::vector<FubenEnterCount> all) {
        receive(proto::U13500{.list = std::move(all)});
        settle();
    }
    void open(std::string_view tab, const Value& param = {}) {
        CommonCtrl::instance->cleanView();
        settle();
        CommonCtrl::instance->openContainer(tab, param);
        settle();
        // Forgets the requests made by opening, so that sent and hasSent tell about the taps that
        // follow.
        peer().clearSent();
    }
    sys::Scope scope;
    std::vector<std::string> notices;

    /// Which of the controls under the centre card show.
    std::vector<std::string> controlsShown(std::initializer_list<std::string_view> names) {
        std::vector<std::string> shown;
        for (std::string_view name : names) {
            // Keeps the order of the names asked for, so the result can be compared with a plain
            // list.
            if (isShown(name)) shown.emplace_back(name);
        }
        return shown;
    }
};

TEST_F(Lobbies, TheAdvancementCarouselOffersTheDungeonsThatTheLevelOpensAndTurnsOneAtATime) {
    setAttr("role_lev", 120);  // opens the mount and weapon dungeons, not the wings'
    // The mount dungeon was entered today and the weapon dungeon was not, so the lobby opens on
    // the weapon dungeon although it is second.
    counts({entry(kMount, 0, 1, 1), entry(kWeapon, 1, 0, 0)});
    open("JinjieFuben");

    // Opened on the first dungeon not entered today, with the one before it at the left.
    EXPECT_EQ(textOf("point3/fristText"), config::lang[FuBenLobbyTexts::kFirstRewards]);
    EXPECT_TRUE(isShown("point2"));
    // Nothing stands at the right because the level hides the wings' dungeon and the weapon
    // dungeon is the last in the list.
    EXPECT_FALSE(isShown("point4"));
    EXPECT_TRUE(isShown("prevBtn"));
    EXPECT_FALSE(isShown("nextBtn"));
    EXPECT_TRUE(isShown("enterBtn"));
    tap("enterBtn");
    EXPECT_EQ(sent<proto::P13501>().id, static_cast<uint32_t>(kWeapon));

    tap("prevBtn");
    // Long enough for the turn to end; the scale of 1 below holds only for a card at rest in the
    // centre.
    advance(0.85);
    // The nodes move with the turn, so the mount dungeon is still read at point2. It was cleared
    // once and therefore shows the usual rewards.
    EXPECT_EQ(textOf("point2/fristText"), config::lang[FuBenLobbyTexts::kPassRewards]);
    EXPECT_EQ(find<engine::Node>("point2").getScale().x, 1);
    EXPECT_FALSE(isShown("prevBtn"));
    EXPECT_TRUE(isShown("nextBtn"));

    // A dungeon that the list leaves out opens the first by order.
    open("JinjieFuben", Value(kWings));
    // The usual rewards in the centre show that this is the mount dungeon, since the weapon
    // dungeon was never cleared.
    EXPECT_EQ(textOf("point3/fristText"), config::lang[FuBenLobbyTexts::kPassRewards]);
    EXPECT_FALSE(isShown("point2"));
}

TEST_F(Lobbies, OnceTodaysEntriesAreUsedTheAdvancementLobbyOffersTheResetThatTheVipLevelAllows) {
    // No gold of either kind, so that the reset offered further down cannot be paid at first.
    setAttrs({{"role_lev", 120}, {"vip_lev", 0}, {"assets_gold", 0}, {"assets_gold_bind", 0}});
    const auto controls = [this] {
        return controlsShown({"enterBtn", "resetBtn", "resetGold", "hasResetImg", "resetImg", "resetVipImg"});
    };
    using V = std::vector<std::string>;
    counts({entry(kMount, 0, 1, 1, 3)});
    open("JinjieFuben", Value(kMount));
    EXPECT_EQ(controls(), (V{"resetImg"}));  // the day's three resets are used

    counts({entry(kMount, 0, 1, 1, 1)});
    EXPECT_EQ(controls(), (V{"resetVipImg"}));  // the second reset needs VIP 2
    EXPECT_EQ(textOf("resetVipText"), "2");

    // With no reset used, the first one needs no VIP level and costs 20.
    counts({entry(kMount, 0, 1, 1, 0)});
    EXPECT_EQ(controls(), (V{"resetBtn", "resetGold", "hasResetImg"}));
    EXPECT_EQ(textOf("resetGoldText"), "20");
    tap("resetBtn");
    settle();
    // Short of gold, the tap opens a message and sends nothing.
    EXPECT_FALSE(hasSent<proto::P13514>());
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    // The message has to go before the lobby can be used again.
    closeOpenedWindows();

    // Bound gold alone is enough to pay; the other kind is still 0.
    setAttr("assets_gold_bind", 20);
    open("JinjieFuben", Value(kMount));
    tap("resetBtn");
    EXPECT_EQ(sent<proto::P13514>().id, static_cast<uint32_t>(kMount));
    // Stands for the server's answer: one entry is back and one reset is used, so the enter button
    // returns.
    counts({entry(kMount, 1, 0, 1, 1)});
    EXPECT_EQ(controls(), (V{"enterBtn"}));
}

TEST_F(Lobbies, TheVipLobbyShowsEveryVipDungeonAndSweepsThoseClearedBefore) {
    setAttrs({{"role_lev", 50}, {"vip_lev", 4}});
    // Dungeon 20 was cleared before and is free today, 21 was entered today but has an entry left,
    // and 22 was never cleared. The sweep takes 20 and 21.
    counts({entry(20, 1, 0, 2), entry(21, 1, 1, 1), entry(22, 1)});
    open("VIPFuben");

    using V = std::vector<std::string>;
    const auto controls = [this] { return controlsShown({"enterBtn", "passImg", "vipLimitImg"}); };
    EXPECT_EQ(controls(), (V{"enterBtn"}));
    EXPECT_EQ(textOf("point3/vipLevel"), "1");
    // Both cleared dungeons with an entry left count, their rewards summed by item.
    const auto& gems = getClass<GameItem>(find<engine::Node>("item1"));
    ASSERT_TRUE(gems.getData());
    EXPECT_EQ(gems.getData()->base_id, 2);
    EXPECT_EQ(gems.getData()->quantity, 300);
    EXPECT_TRUE(isShown("item2"));
    EXPECT_FALSE(isShown("item3"));
    tap("harvestBtn");
    EXPECT_EQ(sent<proto::P13515>().id, 20u);

    tap("nextBtn");
    EXPECT_EQ(controls(), (V{"passImg"}));  // entered today
    // The turn has to end before the next tap.
    advance(0.85);
    tap("nextBtn");
    EXPECT_EQ(controls(), (V{"vipLimitImg"}));  // VIP 7 needed
    // The third dungeon sits two nodes after point3, where the first one started. It needs VIP 7
    // and the role has 4.
    EXPECT_EQ(textOf("point5/vipLevel"), "7");

    // A count update brings the dungeon that it was opened on back to the centre.
    counts({entry(20, 0, 1, 3), entry(21, 0, 1, 1)});
    EXPECT_EQ(controls(), (V{"passImg"}));
    // After the update the centre is still point5 but is filled with the first dungeon again,
    // hence level 1 at this node.
    EXPECT_EQ(textOf("point5/vipLevel"), "1");
    // Neither cleared dungeon has an entry left, so there is nothing to sweep.
    EXPECT_FALSE(isShown("harvestImg"));
}

TEST_F(Lobbies, TheBeautyLobbyShowsTheDungeonOfTheRolesStepAndSellsEntriesByVipLevel) {
    setAttrs({{"role_lev", 201}, {"vip_lev", 2}});
    // Two entries left with one bought. The total is the daily one plus those bought, which gives
    // 2/2; after another purchase it is 3/3.
    counts({entry(502, 2, 0, 0, 1)});
    open("MeiRenFuben2");
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(BEAUTY_FUBEN_BTN.code), findNode("challeng_btn"));
    EXPECT_EQ(textOf("tzNumText"), "2/2");  // one entry of the day and one bought

    // VIP 2 allows one purchase a day, VIP 3 two.
    tap("Button_1_0");
    settle();
    EXPECT_TRUE(isOpen("MeiRenVIPBuyUI"));
    // The one purchase that VIP 2 allows is used up, so no price shows and the button is off.
    EXPECT_EQ(textOf("lossText"), "");
    EXPECT_FALSE(isShown("fristLossText"));
    EXPECT_FALSE(find<engine::Button>("button_1_2").isEnabled());
    EXPECT_EQ(textOf("curVIPNum"), "2");
    EXPECT_EQ(textOf("curNumText"), config::lang.format(FuBenLobbyTexts::kPurchasesLeft, 0, 1));
    EXPECT_EQ(textOf("nextVIPNum"), "3");
    // One purchase is already made, so VIP 3 would leave 1 of its 2.
    EXPECT_EQ(textOf("nextNumText"), config::lang.format(FuBenLobbyTexts::kPurchasesLeft, 1, 2));
    tap("btnClose");
    settle();
    EXPECT_FALSE(isOpen("MeiRenVIPBuyUI"));
    // Closing the window buys nothing.
    EXPECT_FALSE(hasSent<proto::P13514>());

    setAttr("vip_lev", 3);
    tap("Button_1_0");
    settle();
    EXPECT_EQ(textOf("lossText"), config::lang.format(FuBenLobbyTexts::kBuyEntryPrice, 60));  // the second price
    tap("button_1_2");
    settle();
    EXPECT_EQ(sent<proto::P13514>().id, 502u);
    EXPECT_FALSE(isOpen("MeiRenVIPBuyUI"));
    counts({entry(502, 3, 0, 0, 2)});
    EXPECT_EQ(textOf("tzNumText"), "3/3");

    // At the top VIP level there is no next level to show.
    setAttr("vip_lev", 10);
    tap("Button_1_0");
    settle();
    EXPECT_FALSE(isShown("nextImg"));
    EXPECT_FALSE(isShown("arrImg"));
}

TEST_F(Lobbies, TheExperienceLobbyCountsEntriesAndTheWaitAndRefusesAChallengeWithNoneLeft) {
    // The guide finds its target only once the lobby is open.
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(DUG_JINYAN_BTM.code), nullptr);
    open("JingyanFuben");
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(DUG_JINYAN_BTM.code), findNode("buy1_0"));
    EXPECT_EQ(textOf("enterCountText"), "2/2");  // the daily number, before the server has counted
    EXPECT_EQ(textOf("cdText"), "");

    // Here the total is the entries left plus those made today: 2 and 1 give 2/3.
    counts({entry(3, 2, 1)});
    EXPECT_EQ(textOf("enterCountText"), "2/3");
    // The wait is sent as a point in server time, so the cases are built from the present: 65
    // seconds ahead reads 01:05, and a moment already past shows nothing.
    const int64_t now = sys::Time::instance->getServerTime();
    receive(proto::U13532{.id = 3, .time = proto::fit(now + 65)});
    settle();
    EXPECT_THAT(textOf("cdText"), HasSubstr("01:05"));
    receive(proto::U13532{.id = 3, .time = proto::fit(now + 5)});
    // One second more than the new wait of 5, which has replaced the 65.
    advance(6);
    EXPECT_EQ(textOf("cdText"), "");
    receive(proto::U13532{.id = 3, .time = proto::fit(now - 5)});
    settle();
    EXPECT_EQ(textOf("cdText"), "");

    counts({entry(3, 0, 3)});
    tap("buy1_0");
    settle();
    // The refusal comes before any request: the player gets a notice and the server hears nothing.
    EXPECT_FALSE(hasSent<proto::P13501>());
    EXPECT_THAT(notices, testing::ElementsAre(config::lang[FuBenLobbyTexts::kNoEntryLeft]));

    // The experience dungeon's entries are sold by its own column of the VIP table.
    setAttr("vip_lev", 2);
    tap("Button_1_0");
    settle();
    // VIP 2 allows two purchases here, where the beauty dungeon allowed one, and the first costs
    // 20.
    EXPECT_EQ(textOf("curNumText"), config::lang.format(FuBenLobbyTexts::kPurchasesLeft, 2, 2));
    EXPECT_EQ(textOf("lossText"), config::lang.format(FuBenLobbyTexts::kBuyEntryPrice, 20));
}

TEST_F(Lobbies, ThePotionPanelUsesAPotionHeldAndOffersToBuyTheFirstOtherwise) {
    FuBenJingyanCtrl::instance->showJingYanItemView();
    settle();
    ASSERT_TRUE(isOpen("JingyanItemUI"));
    EXPECT_EQ(textOf("exp_text_1"), config::lang.format(FuBenLobbyTexts::kExpBonus, 50));
    EXPECT_EQ(textOf("button_1"), config::lang[FuBenLobbyTexts::kBuy]);
    EXPECT_FALSE(isShown("itemImg2"));
    tap("button_1");
    settle();
    // The data is read right below, so the test must stop if no purchase was opened.
    ASSERT_TRUE(ShopCtrl::instance->quickData());
    EXPECT_EQ(ShopCtrl::instance->quickData()->itemId, 4000001);
    EXPECT_EQ(ShopCtrl::instance->quickData()->need(), 1);

    // Each entry has an id of its own besides the item's. Using the second potion sends entry id
    // 2, not 4000002.
    receive(proto::U16003{config::STORAGETYPE_BAG, {support::itemEntry(1, 4000001), support::itemEntry(2, 4000002)}});
    settle();
    EXPECT_EQ(textOf("button_1"), config::lang[FuBenLobbyTexts::kUse]);
    EXPECT_TRUE(isShown("itemImg2"));
    // The second potion appears only when one is held, while the first is offered for sale even
    // without.
    EXPECT_EQ(textOf("exp_text_2"), config::lang.format(FuBenLobbyTexts::kExpBonus, 100));
    tap("button_2");
    EXPECT_EQ(sent<proto::P16011>().id, 2u);

    support::tapAt({20, 20});  // outside the panel
    settle();
    EXPECT_FALSE(isOpen("JingyanItemUI"));
}

}  // namespace
}  // namespace game
