/*
 * These tests drive the VIP window through the attributes and gift lists a server would send, and
 * read back the level shown, the claim button, the progress line and the red dots. The own level
 * and the claimed gifts together decide which level the window opens on and whether a dot is due.
 * Claim lists add to what the client already knows, so the order of the messages within a test
 * matters. The last tests check the progress rule without a running game, and the requests made at
 * login.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/VipData.h"
#include "data/proto/proto_124.h"
#include "data/proto/proto_306.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/vip/VipCtrl.h"
#include "game/vip/VipProgress.h"
#include "game/vip/VipTexts.h"
#include "game/vip/VipView.h"
#include "support/InGame.h"
#include "support/ShippedTables.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;

class VipWindow : public support::InGame {
protected:
    /// Seconds in which the main screen's round of red-dot checks reaches every function.
    static constexpr double kDotRounds = 5;

    // Each pair is a level and its status, 1 for claimed. Levels left out keep the status they
    // had: after {1, 3, 4, 5}, a list with just 2 leaves all five claimed.
    void claimed(std::initializer_list<std::pair<int, int>> statuses) {
        proto::U12401 list;
        for (const auto& [level, status] : statuses) {
            list.list.push_back({static_cast<int8_t>(level), static_cast<int8_t>(status)});
        }
        receive(list);
    }
    void open() {
        VipCtrl::instance->openView();
        runUntil([] { return isOpen("VipUI"); });
    }
    // Levels start at 1, so 0 stands for no window and cannot be mistaken for a level.
    static int shown() {
        VipView* window = VipCtrl::instance->shown<VipView>();
        return window ? window->shownLevel() : 0;
    }
    // List items count from 0 and levels from 1, so level 2 is listVip/1.
    static std::string button(int level) { return "listVip/" + std::to_string(level - 1); }
    engine::Button& claim() { return find<engine::Button>("btnReceive"); }
};

TEST_F(VipWindow, OpensOnTheFirstWaitingGiftAndAClaimMovesOnOnceTheClaimedListHasCome) {
    setAttr("vip_lev", 5);
    claimed({{1, 1}, {3, 1}, {4, 1}, {5, 1}});
    open();
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(isShown(button(2) + "/select"));
    EXPECT_TRUE(isShown(button(2) + "/red_point"));
    EXPECT_FALSE(isShown(button(3) + "/red_point"));
    EXPECT_FALSE(isShown(button(6) + "/red_point")) << "not reached";
    EXPECT_EQ(textOf("name_txt"), config::VipData.DATA1.at(2).desc);
    tap("btnReceive");
    EXPECT_EQ(sent<proto::P12402>().lev, 2);

    // The outcome alone changes nothing: the level is claimed only by the list the server sends first.
    receive(proto::U12403{.res = proto::U12403::kDone});
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(isShown("btnReceive"));
    claimed({{2, 1}});
    receive(proto::U12403{.res = proto::U12403::kDone});
    EXPECT_EQ(shown(), 6) << "nothing up to 5 waits";
    EXPECT_FALSE(isShown(button(2) + "/red_point"));

    // Beyond the own level the button shows, dimmed and inert; a claim from elsewhere is refused by a notice.
    EXPECT_TRUE(isShown("btnReceive"));
    EXPECT_FALSE(claim().isEnabled());
    EXPECT_FALSE(claim().isBright());
    peer().clearSent();
    std::vector<std::string> notices;
    sys::Scope scope;
    scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                 [&](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    // Calls the controller directly, since the dimmed button cannot make this request. The own
    // level is 5, so asking for 6 must end in the notice, with nothing sent.
    VipCtrl::instance->sendReceiveGiftReq(6);
    EXPECT_THAT(notices, ElementsAre(config::lang[VipTexts::kLevelTooLow]));
    EXPECT_FALSE(hasSent<proto::P12402>());

    tap(button(2));
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(isShown("reward_img"));
    EXPECT_FALSE(isShown("btnReceive"));
    shot("claimed");
}

TEST_F(VipWindow, TheLevelShownAtOpeningFollowsTheOwnLevelAndItsClaims) {
    const int top = static_cast<int>(config::VipData.DATA1.size());
    struct Case {
        int own;
        std::vector<int> claimedLevels;
        int shown;
    };
    // The own level wins while its gift waits; otherwise the lowest waiting level shows, and with
    // none waiting the next level. So at level 5 no claims give 5, a claim of 5 gives 1, and
    // claims of 1 to 5 give 6. Level 0 has no gift and gives 1, and a level past the table is held
    // at the top.
    const std::vector<Case> cases{
        {0, {}, 1},     {5, {}, 5},         {5, {5}, 1}, {5, {1, 3, 4, 5}, 2}, {5, {1, 2, 3, 4, 5}, 6},
        {top, {}, top}, {top + 5, {}, top},
    };
    std::vector<std::pair<int, int>> everyLevel;
    for (const Case& one : cases) {
        setAttr("vip_lev", one.own);
        proto::U12401 list;
        for (int level = 1; level <= top; ++level) {
            const bool isClaimed = std::ranges::count(one.claimedLevels, level) > 0;
            // Unclaimed levels are sent too, with status 0, to wipe what the previous case
            // claimed; left out, they would stay claimed.
            list.list.push_back({static_cast<int8_t>(level), static_cast<int8_t>(isClaimed ? 1 : 0)});
        }
        receive(list);
        open();
        EXPECT_EQ(shown(), one.shown) << "VIP " << one.own;
        EXPECT_EQ(claim().isEnabled(), one.own >= one.shown) << "VIP " << one.own;
    }
    // Every gift claimed at the top: the top shows, stamped, and the list is paged so that it stands ninth.
    setAttr("vip_lev", top);
    proto::U12401 all;
    for (int level = 1; level <= top; ++level) all.list.push_back({static_cast<int8_t>(level), 1});
    receive(all);
    open();
    EXPECT_EQ(shown(), top);
    EXPECT_TRUE(isShown("reward_img"));
    const auto& list = find<engine::ListView>("listVip");
    // The list is shifted left by the items before the first visible one. With a top of 12, for
    // example, that is three item widths, which puts item 12 in ninth place.
    EXPECT_FLOAT_EQ(list.getInnerContainerPosition().x,
                    -static_cast<float>(top - 9) * list.getItem(0)->getContentSize().width);
}

TEST_F(VipWindow, TheProgressLineFollowsTheLevelTheRechargeAndTheExperienceUpToTheTop) {
    // Recharge and experience add up: 1000 + 234 = 1234. Of 5000 that is 24.68 percent, cut to 24,
    // and 5000 - 1234 = 3766 remains.
    setAttrs({{"vip_lev", 4}, {"charge", 1000}, {"vip_exp", 234}});
    open();
    EXPECT_EQ(textOf("textProgress"), "1234/5000");
    EXPECT_EQ(find<engine::LoadingBar>("vip_bar").getPercent(), 24);
    EXPECT_EQ(textOf("need_gold_txt"), "3766");
    EXPECT_EQ(textOf("textNextLevel"), "5");
    // The recharge alone moves it too.
    setAttr("charge", 2000);
    EXPECT_EQ(textOf("textProgress"), "2234/5000");
    // A total past the next level before the server raises the level: a negative remainder and a full bar.
    setAttr("charge", 6000);
    EXPECT_EQ(textOf("need_gold_txt"), "-1234");
    EXPECT_EQ(find<engine::LoadingBar>("vip_bar").getPercent(), 100);

    const config::VipRow& top = config::VipData.DATA1.at(static_cast<int>(config::VipData.DATA1.size()));
    setAttr("vip_lev", top.lev);
    EXPECT_FALSE(isShown("need_mc"));
    EXPECT_FALSE(isShown("imgRightVip"));
    EXPECT_EQ(textOf("max_txt"), config::lang[VipTexts::kTopLevel]);
    // At the top the line shows the top row's own sum on both sides, not the 6234 actually
    // reached.
    EXPECT_EQ(textOf("textProgress"), std::to_string(top.gold) + "/" + std::to_string(top.gold));
    EXPECT_EQ(find<engine::LoadingBar>("vip_bar").getPercent(), 100);

    // A next level that asks for nothing, with nothing recharged, is a full bar.
    config::edit(config::VipData).DATA1[1].gold = 0;
    setAttrs({{"vip_lev", 0}, {"charge", 0}, {"vip_exp", 0}});
    EXPECT_EQ(find<engine::LoadingBar>("vip_bar").getPercent(), 100);
    EXPECT_EQ(textOf("textProgress"), "0/0");
}

TEST_F(VipWindow, TheRechargeButtonCarriesTheDotOfAReachedGiftEvenBeforeTheClaimsAreKnown) {
    // Empty until the event arrives. An empty optional equals neither true nor false, so the
    // comparison in check() also fails if no event was fired.
    std::optional<bool> dot;
    sys::Scope scope;
    scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [&](const std::string& atom, bool shownDot) {
        if (atom == "fun_open_charge") dot = shownDot;
    });
    const auto check = [&] {
        dot.reset();
        const bool waiting = VipCtrl::instance->checkRedPoint();
        EXPECT_EQ(dot, waiting);
        return waiting;
    };
    EXPECT_FALSE(check());
    setAttr("vip_lev", 2);
    EXPECT_TRUE(check());
    // Level 1 is claimed but level 2 still waits, so the dot stays. The next list names just level
    // 2, and the dot goes out because level 1 is still remembered as claimed.
    claimed({{1, 1}});
    EXPECT_TRUE(check());
    claimed({{2, 1}});
    EXPECT_FALSE(check());
}

TEST_F(VipWindow, TheMainScreensRoundOfDotsPutsTheWaitingGiftsDotOnTheRechargeButton) {
    const auto dotted = [this] { return util::Tools::hasRedPoint(find("fun_open_charge")); };
    advance(kDotRounds);
    EXPECT_FALSE(dotted());
    setAttr("vip_lev", 1);
    advance(kDotRounds);
    EXPECT_TRUE(dotted());
    claimed({{1, 1}});
    advance(kDotRounds);
    EXPECT_FALSE(dotted());
}

TEST_F(VipWindow, TheRechargeScreenAndTheWindowOpenEachOtherOnceAndEitherReturnClosesBoth) {
    open();
    tap("btnRecharge");
    runUntil([] { return isOpen("ChargeUI"); });
    // Both windows have a button of this name, so the path names the window whose button is meant.
    tap("ChargeUI/btnRecharge");
    runUntil([] { return isOpen("VipUI"); });
    EXPECT_TRUE(isOpen("ChargeUI"));
    tap("VipUI/titleFrameNode/returnButton");
    EXPECT_FALSE(isOpen("VipUI"));
    EXPECT_FALSE(isOpen("ChargeUI"));

    // The second round leaves by the recharge screen's return button, where the first used the VIP
    // window's; both have to close the pair.
    open();
    tap("btnRecharge");
    runUntil([] { return isOpen("ChargeUI"); });
    tap("ChargeUI/titleFrameNode/returnButton");
    EXPECT_FALSE(isOpen("VipUI"));
    EXPECT_FALSE(isOpen("ChargeUI"));
}

TEST_F(VipWindow, ShowsEachLevelsRewardWithoutFault) {
    setAttrs({{"vip_lev", 3}, {"charge", 1500}});
    open();
    for (const auto& [level, row] : config::VipData.DATA1) {
        // Scrolls the entry into view before it is tapped, as the list can be longer than its
        // visible part.
        find<engine::ListView>("listVip").jumpToItem(level - 1, {0, 0}, {0, 0});
        tap(button(level));
        EXPECT_EQ(shown(), level);
        EXPECT_EQ(textOf("change_vip_txt"), std::to_string(level));
        EXPECT_EQ(isShown("itemReward8"), row.gain.size() >= 8) << level;
        EXPECT_EQ(isShown("vip_img"), !row.img_id.empty()) << level;
        if (level == 1 || level == 6) shot("level" + std::to_string(level));
    }
}

TEST(VipProgressRule, NumbersAServerMaySendStayInRange) {
    support::loadShippedTables();
    const VipModel model;
    const int top = model.getMaxVipLevel();
    // The largest int has no successor, so looking for the next level must not overflow. Without a
    // next level the needed sum falls back to the top row's.
    const VipProgress past = vipProgress(model, std::numeric_limits<int>::max(), 5);
    EXPECT_FALSE(past.nextLevel);
    EXPECT_EQ(past.needed, config::VipData.DATA1.at(top).gold);
    const VipProgress below = vipProgress(model, -3, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(below.nextLevel) << "no level -2";
    // Subtracting the smallest 64-bit number from any sum of zero or more would overflow, so the
    // remainder stops at the largest value and the percentage at 0. The opposite extreme below
    // must likewise end at 100.
    const VipProgress broke = vipProgress(model, 0, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(broke.percent, 0);
    EXPECT_EQ(broke.remaining, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(vipProgress(model, 0, std::numeric_limits<int64_t>::max()).percent, 100);
}

// Built on the plain scenario, so that the test itself boots and enters the world and the requests
// counted are those of a single login.
class VipLogin : public support::Scenario {};

TEST_F(VipLogin, TheLoginAsksForTheGiftsAndTheCardOnce) {
    boot();
    enterWorld();
    EXPECT_EQ(countSent<proto::P12400>(), 1);
    EXPECT_EQ(countSent<proto::P30600>(), 1);
}

}  // namespace
}  // namespace game
