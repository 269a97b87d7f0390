/*
 * Drives the lobby pages of three boss realms by feeding them made-up server messages and checking
 * what they show and send. Pure checks of the floor choice come first, through RealmBossView's
 * static functions; the other tests open a page, let it send its requests, answer with a list,
 * settle and read the nodes. The lists come from the shipped tables or are built by hand, and end
 * times are set against the server clock that the countdowns follow. The role's level decides
 * which floors appear, so a test sets it before opening a page.
 */
#include "data/cfg/BelongBossData.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_310.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/miJing/MijingBossHeadIcon.h"
#include "game/boss/miJing/MijingBossHisTextItem.h"
#include "game/boss/miJing/MijingView.h"
#include "game/boss/miJing/RealmTexts.h"
#include "game/boss/moJing/MojingView.h"
#include "game/common/CommonCtrl.h"
#include "game/crossSrv/CrossSrvCtrl.h"
#include "game/crossSrv/huanjing/HuanJingView.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::RealmBossEntry;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The bag item that the page's Button_1_0 needs: without it a tap gives a notice, with it the
// batch panel opens.
constexpr int kMijingItem = 4000103;

// An end time of 0, or one not later than the server's present time, makes a boss that is up; a
// later one makes a dead boss that counts down.
RealmBossEntry boss(int floor, int id, int64_t endTime = 0, std::vector<proto::BossKill> kills = {}) {
    return {.floor = proto::fit(floor), .id = proto::fit(id), .end_time = proto::fit(endTime), .kill_his = kills};
}

/// Every boss of the shipped table on the given floors, in the table's order.
std::vector<RealmBossEntry> floors(const config::BelongBossTables::Realm& rows, std::initializer_list<int> wanted) {
    std::vector<RealmBossEntry> list;
    // Floors come out in the order asked for, so {5, 3, 4} gives an unsorted list, which one case
    // below uses to show that the tabs are sorted all the same.
    for (const int floor : wanted) {
        // Boss numbers are taken to run from 1 without a gap: the first missing key ends the
        // floor, and a floor that the table lacks adds nothing.
        for (int id = 1; rows.find(config::realmKey(floor, id)); ++id) list.push_back(boss(floor, id));
    }
    return list;
}

// The fixture plays the server by hand: a test sets the role's attributes, calls open, passes in
// replies with receive, and settles before it looks at the page.
class RealmLobbies : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Each boss tab is made to unlock at level 1, so that the levels chosen in the tests bear
        // on the floors and not on whether the tab opens.
        for (const auto& tab : config::FunOpenData.DATA5.at("fun_open_boss")) {
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[tab.tab]) = {config::UnlockType::Level,
                                                                                              1};
        }
        // The handler captures this and writes to notices, so it must not outlive the fixture;
        // TearDown ends the scope for that reason.
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // The listener goes first, while the game it is attached to is still up.
        scope.end();
        InGame::TearDown();
    }

    // Closes whatever is open and lets that finish before the record of sent messages is emptied.
    // What hasSent and sent find afterwards therefore comes from this opening, not from an earlier
    // page.
    void open(std::string_view tab) {
        CommonCtrl::instance->cleanView();
        settle();
        peer().clearSent();
        CommonCtrl::instance->openContainer(tab);
        settle();
    }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // Returned as the base type, so that the helpers below serve the pages of the other realms as
    // well.
    static RealmBossView& mijing() { return BossMainCtrl::instance->view<MijingView>(); }

    /// The floor and number of each head in the open floor tab, and whether it is selected.
    static std::vector<std::string> heads(const RealmBossView& page) {
        // Gives strings such as "4_1*" for floor 4, boss 1, selected. One comparison thus checks
        // the heads, their order and the selection.
        std::vector<std::string> shown;
        for (const auto& item : page.nested<CommonHorizonTab>("tabList").getAllBtn()) {
            const auto& icon = engine::checkedCast<MijingBossHeadIcon>(*item);
            const auto& entry = icon.getBossData();
            shown.push_back(config::realmKey(entry.floor, entry.id) + (icon.isSelected() ? "*" : ""));
        }
        return shown;
    }
    // The index counts heads from 0 within the open floor tab, so index 1 is the second head
    // whatever its boss number; an index past the end throws.
    static MijingBossHeadIcon& head(const RealmBossView& page, size_t index) {
        return engine::checkedCast<MijingBossHeadIcon>(*page.nested<CommonHorizonTab>("tabList").getAllBtn().at(index));
    }
    // The index is the tab's place from 0, not the floor: with floors 3, 4 and 5 on show, index 2
    // opens floor 5. The tap goes to the tab's inner node.
    void tapFloorTab(const RealmBossView& page, size_t index) {
        const auto& tabs = page.nested<CommonHorizonTab>("tabList").node("tabNode").getChildren();
        tap(*tabs.at(index)->findChild("layerout"));
    }

    sys::Scope scope;
    // Gathers over the whole test and is not emptied by open, so a check for exactly one element
    // also proves that no other notice came before it.
    std::vector<std::string> notices;
};

TEST_F(RealmLobbies, EachRealmShowsTheFloorsNearTheRoleAndOpensItsOwn) {
    struct Case {
        const RealmKind* realm;
        int step;
        std::vector<RealmBossEntry> list;
        std::vector<int> tabs;
        int opened;  ///< The floor whose tab opens; 0 for none.
    };
    const auto& table = config::BelongBossData;
    // The first two realms centre on the role's step, the third on the step less five. Step 4
    // gives floors 3 to 5 and opens the second tab; step 8 in the third gives 2 to 4 and opens
    // floor 3. At step 1, or step 6 in the third, there is no floor below, so floors 1 and 2
    // remain and the first tab opens.
    const std::vector<Case> cases = {
        {&Realms::kMijing, 1, floors(table.DATA1, {1, 2, 3}), {1, 2}, 1},
        {&Realms::kMijing, 4, floors(table.DATA1, {1, 2, 3, 4, 5, 6}), {3, 4, 5}, 4},
        {&Realms::kMijing, 4, floors(table.DATA1, {5, 3, 4}), {3, 4, 5}, 4},
        // The floor below the role's is missing: the second tab is the next floor above.
        {&Realms::kMojing, 4, floors(table.DATA2, {4, 5, 6}), {4, 5}, 5},
        // One tab at a step that would open the second: the one tab opens.
        {&Realms::kMijing, 4, floors(table.DATA1, {3}), {3}, 3},
        {&Realms::kMijing, 4, floors(table.DATA1, {1}), {}, 0},
        {&Realms::kHuanjing, 6, floors(table.DATA3, {1, 2, 3, 4}), {1, 2}, 1},
        {&Realms::kHuanjing, 8, floors(table.DATA3, {1, 2, 3, 4, 5, 6}), {2, 3, 4}, 3},
        // A boss that the realm's table lacks has no head; a floor of only such bosses has no tab.
        {&Realms::kMijing, 4, {boss(3, 9), boss(4, 1), boss(4, 7)}, {4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", tabs " << testing::PrintToString(c.tabs));
        const auto tabs = RealmBossView::floorsOf(*c.realm, c.step, c.list);
        std::vector<int> shown;
        for (const auto& [floor, bosses] : tabs) {
            shown.push_back(floor);
            // A head is drawn from its table row, so an entry without one must have been dropped
            // by now.
            for (const RealmBossEntry& entry : bosses) EXPECT_TRUE(c.realm->findRow(entry.floor, entry.id));
        }
        EXPECT_EQ(shown, c.tabs);
        // The choice is made from the number of tabs alone, without their floors. The result
        // counts from 1, and 0 means that there is no tab to open.
        const int opened = RealmBossView::defaultTab(*c.realm, c.step, static_cast<int>(tabs.size()));
        // Turns the tab number into an index before reading the floor; a number beyond the tabs
        // would throw here instead of passing unnoticed.
        EXPECT_EQ(opened >= 1 ? tabs.at(static_cast<size_t>(opened - 1)).first : 0, c.opened);
    }
}

TEST_F(RealmLobbies, TheSecretRealmShowsItsFloorsOnceTheListComesAndChallengesTheChosenBoss) {
    // Level 450 lies in step 4, so of the six floors sent below, 3 to 5 get tabs and floor 4
    // opens.
    setAttr("role_lev", 450);
    open("MiJing");
    EXPECT_TRUE(hasSent<proto::P31001>());
    EXPECT_EQ(sent<proto::P31009>().type, proto::U31008::kMijing);
    // The requests are out but no list has come, so there are no tabs yet.
    EXPECT_FALSE(isShown("MijingUI/tabList"));

    receive(proto::U31008{.type = 1, .token = 3});
    receive(proto::U31002{.list = floors(config::BelongBossData.DATA1, {1, 2, 3, 4, 5, 6})});
    settle();
    EXPECT_TRUE(isShown("MijingUI/tabList"));
    EXPECT_EQ(textOf("MijingUI/tabList"), "秘境三层|秘境四层|秘境五层");
    EXPECT_THAT(heads(mijing()), ElementsAre("4_1*", "4_2", "4_3"));
    EXPECT_EQ(textOf("MijingUI/propNumText"), "3");
    EXPECT_EQ(textOf("MijingUI/bossName"), "四转黑煞");
    EXPECT_TRUE(isShown("MijingUI/challengeBtn"));
    EXPECT_FALSE(mijing().node("timeNode").isVisible());
    EXPECT_TRUE(isShown("MijingUI/item_7"));
    EXPECT_FALSE(isShown("MijingUI/item_8"));

    // The next floor needs a level the role has not reached.
    tapFloorTab(mijing(), 2);
    // Changing the floor selects the first boss of the new one, and the heads read are those of
    // the new tab.
    EXPECT_THAT(heads(mijing()), ElementsAre("5_1*", "5_2", "5_3"));
    EXPECT_TRUE(isShown("MijingUI/levelTipImg"));
    EXPECT_FALSE(isShown("MijingUI/challengeBtn"));

    // Back to floor 4, then its second head: the challenge must carry the boss chosen by hand, not
    // the one selected by default.
    tapFloorTab(mijing(), 1);
    tap(head(mijing(), 1).node("touchLayer"));
    EXPECT_EQ(textOf("MijingUI/bossName"), "四转白煞");
    tap("MijingUI/challengeBtn");
    const auto challenge = sent<proto::P31003>();
    EXPECT_EQ(challenge.floor, 4);
    EXPECT_EQ(challenge.id, 2);
    // Sending the challenge also closes the page.
    EXPECT_FALSE(isOpen("MijingUI"));
}

TEST_F(RealmLobbies, ADeadBossCountsDownToItsReturnAndThenAsksForTheList) {
    setAttr("role_lev", 450);
    open("MiJing");
    // One boss returns in three seconds; the other's end equals the present time, which tests the
    // boundary.
    receive(proto::U31002{.list = {boss(4, 1, now() + 3), boss(4, 2, now())}});
    settle();
    // Drops the requests made on opening, so that the count at the end covers only those caused by
    // countdowns running out.
    peer().clearSent();

    EXPECT_TRUE(mijing().node("timeNode").isVisible());
    EXPECT_EQ(textOf("MijingUI/flushTime"), "00:03");
    EXPECT_EQ(head(mijing(), 0).text("flushTimeText").getString(), "00:03");
    // Its end being now, the second boss is up.
    EXPECT_FALSE(head(mijing(), 1).node("timeNode").isVisible());

    advance(1);
    EXPECT_EQ(textOf("MijingUI/flushTime"), "00:02");
    // Now 3.5 seconds have passed since the list came, beyond the three that the boss had left.
    advance(2.5);
    EXPECT_FALSE(mijing().node("timeNode").isVisible());
    EXPECT_TRUE(hasSent<proto::P31001>());
    // The head keeps a countdown of its own beside the page's, and gets another second to finish
    // before it is checked.
    advance(1);
    EXPECT_FALSE(head(mijing(), 0).node("timeNode").isVisible());
    // One request from the page and one from the head.
    EXPECT_EQ(countSent<proto::P31001>(), 2);
}

TEST_F(RealmLobbies, LaterListsOnlyRedrawTheHeadsThatTheFirstOneMade) {
    setAttr("role_lev", 450);
    open("MiJing");
    receive(proto::U31002{.list = {boss(4, 1), boss(4, 2)}});
    settle();
    const proto::BossKill kill{.name = "<b>青丘</b>", .kill_time = now()};
    // Boss 2 is missing from this list and boss 3 is new. The heads stay 1 and 2, while boss 1
    // takes over its new end time and history.
    receive(proto::U31002{.list = {boss(4, 1, now() + 60, {kill}), boss(4, 3)}});
    settle();

    EXPECT_THAT(heads(mijing()), ElementsAre("4_1*", "4_2"));
    EXPECT_TRUE(head(mijing(), 0).node("timeNode").isVisible());
    EXPECT_EQ(textOf("MijingUI/flushTime"), "01:00");
    EXPECT_FALSE(isShown("MijingUI/emptyHisImg"));
    // The tags in the killer's name appear as plain characters: a player's name must not be read
    // as markup.
    EXPECT_THAT(textOf("MijingUI/killHisList"), testing::HasSubstr("<b>青丘</b> 击杀"));

    // Opened again, the page is built anew from the next list.
    open("MiJing");
    receive(proto::U31002{.list = {boss(4, 1), boss(4, 3)}});
    settle();
    EXPECT_THAT(heads(mijing()), ElementsAre("4_1*", "4_3"));
    EXPECT_TRUE(isShown("MijingUI/emptyHisImg"));
}

TEST_F(RealmLobbies, ALongHistoryScrollsThroughAFewRows) {
    setAttr("role_lev", 450);
    open("MiJing");
    std::vector<proto::BossKill> kills(20, proto::BossKill{.name = "玩家", .kill_time = now()});
    // The end time is 0, so this boss is up: its history is listed whether or not it is dead.
    receive(proto::U31002{.list = {boss(4, 1, 0, kills)}});
    settle();
    // Twenty lines through eight rows, each line the time of the kill and the killer.
    EXPECT_EQ(find<engine::ListView>("MijingUI/killHisList").getContainer().getChildrenCount(), 8U);
    EXPECT_THAT(textOf("MijingUI/killHisList"), testing::ContainsRegex("^[0-9]{2}:[0-9]{2}:[0-9]{2} +玩家 击杀"));
}

TEST_F(RealmLobbies, TheTokenItemIsOfferedOnlyWhenHeld) {
    setAttr("role_lev", 450);
    open("MiJing");
    receive(proto::U31002{.list = {boss(4, 1)}});
    settle();

    // The bag holds none of the item yet, so the tap ends in a notice and no panel.
    tap("MijingUI/Button_1_0");
    EXPECT_THAT(notices, ElementsAre(config::lang[RealmTexts::kNoMijingItem]));
    EXPECT_FALSE(isOpen("BatchPanelUI"));

    // The same button is tapped again after the bag arrives, with the page still open, so the
    // count held is looked up at the tap.
    receive(support::bagOf({support::itemEntry(1, kMijingItem, 5)}));
    settle();
    tap("MijingUI/Button_1_0");
    EXPECT_TRUE(isOpen("BatchPanelUI"));
    closeOpenedWindows();

    tap("MijingUI/Button_1");
    EXPECT_TRUE(isShown("MijingUI/tipLayer"));
    EXPECT_EQ(textOf("MijingUI/mijingDescText"), config::lang[3453]);
    tap("MijingUI/tipLayer");
    EXPECT_FALSE(isShown("MijingUI/tipLayer"));
}

TEST_F(RealmLobbies, TheDemonRealmIsChallengedOnlyWithThePrivilegeCard) {
    setAttrs({{"role_lev", 450}, {"tequan", 0}});
    open("MoJing");
    EXPECT_TRUE(hasSent<proto::P31051>());
    // Unlike the other two pages, this one makes no token request when it opens.
    EXPECT_FALSE(hasSent<proto::P31009>());
    receive(proto::U31052{.list = floors(config::BelongBossData.DATA2, {3, 4, 5})});
    settle();
    EXPECT_EQ(textOf("MojingUI/tabList"), "魔境三层|魔境四层|魔境五层");
    EXPECT_EQ(textOf("MojingUI/Text_2"), config::lang[RealmTexts::kPrivilegeLink]);
    const auto& link = find<engine::Text>("MojingUI/Text_2");
    const engine::Node* underline = link.findChild("underline");
    ASSERT_NE(underline, nullptr);

    // The refusal happens on the client: nothing is sent, and the page stays open.
    tap("MojingUI/challengeBtn");
    EXPECT_THAT(notices, ElementsAre(config::lang[RealmTexts::kNeedsPrivilege]));
    EXPECT_FALSE(hasSent<proto::P31053>());
    EXPECT_TRUE(isOpen("MojingUI"));

    // The page is opened again after the card is granted, so that it is built with the new value;
    // the link to the privilege is then gone.
    setAttr("tequan", 1);
    open("MoJing");
    receive(proto::U31052{.list = floors(config::BelongBossData.DATA2, {4})});
    settle();
    EXPECT_FALSE(isShown("MojingUI/Text_2"));
    tap("MojingUI/challengeBtn");
    EXPECT_EQ(sent<proto::P31053>().floor, 4);
}

TEST_F(RealmLobbies, TheIllusionRealmIsTheCrossServerControllersTabAndLiesFiveStepsAway) {
    // Level 850 is step 8, and 8 less 5 is 3: floors 2 to 4 are offered and floor 3 opens.
    setAttr("role_lev", 850);
    open("HuanJing");
    EXPECT_TRUE(hasSent<proto::P31061>());
    EXPECT_EQ(sent<proto::P31009>().type, proto::U31008::kHuanjing);
    receive(proto::U31008{.type = 3, .token = 7});
    receive(proto::U31062{.list = floors(config::BelongBossData.DATA3, {1, 2, 3, 4, 5, 6})});
    settle();

    // The page is held by a different controller from the secret realm's, yet its nodes are found
    // under the same MijingUI name.
    auto& page = CrossSrvCtrl::instance->view<HuanJingView>();
    EXPECT_TRUE(page.isOpen());
    EXPECT_EQ(textOf("MijingUI/tabList"), "幻境二层|幻境三层|幻境四层");
    EXPECT_THAT(heads(page), ElementsAre("3_1*", "3_2"));
    EXPECT_EQ(textOf("MijingUI/propNumText"), "7");
    EXPECT_FALSE(CrossSrvCtrl::instance->hasPop(BossTab::kHuanjing));

    tap("MijingUI/challengeBtn");
    EXPECT_EQ(sent<proto::P31063>().floor, 3);
}

TEST_F(RealmLobbies, ARealmWithNoFloorNearTheRoleShowsNoBossAndNoWayIn) {
    // A boss shown at one opening leaves nothing behind at the next, whose list has no floor for the role.
    setAttr("role_lev", 850);
    open("HuanJing");
    receive(proto::U31062{.list = floors(config::BelongBossData.DATA3, {1, 2, 3, 4, 5, 6})});
    settle();
    // Without a boss on show first, the checks below could pass on a page that had never been
    // filled.
    ASSERT_TRUE(isShown("MijingUI/challengeBtn"));
    // Level 350 is step 3, which less 5 is -2, so none of the six floors is near enough.
    setAttr("role_lev", 350);
    open("HuanJing");
    receive(proto::U31062{.list = floors(config::BelongBossData.DATA3, {1, 2, 3, 4, 5, 6})});
    settle();

    const auto& page = CrossSrvCtrl::instance->view<HuanJingView>();
    EXPECT_TRUE(heads(page).empty());
    // With no boss chosen, getCurBossData gives an empty result, so a caller has to test it before
    // use.
    EXPECT_FALSE(page.getCurBossData());
    for (const std::string_view gone : {"namePlate", "item_1", "challengeBtn", "timeNode"})
        EXPECT_FALSE(page.node(gone).isVisible()) << gone;
    // The list had floors but none within the role's reach, which is why the level is named as the
    // reason.
    EXPECT_TRUE(isShown("MijingUI/levelTipImg"));
    EXPECT_TRUE(isShown("MijingUI/emptyHisImg"));
    shot("illusion-beyond-reach");

    // An empty list is no matter of level.
    open("HuanJing");
    receive(proto::U31062{});
    settle();
    EXPECT_FALSE(isShown("MijingUI/levelTipImg"));
    EXPECT_FALSE(isShown("MijingUI/challengeBtn"));
}

TEST_F(RealmLobbies, EachLobbyFilledWithLiveAndDeadBosses) {
    setAttrs({{"role_lev", 550}, {"tequan", 0}});
    receive(support::bagOf({support::itemEntry(1, kMijingItem, 5)}));
    // Takes the list by value, so the entries are changed in a copy and the filled copy is
    // returned.
    const auto fill = [](std::vector<RealmBossEntry> list) {
        const std::vector<proto::BossKill> kills = {{.name = "青丘剑客", .kill_time = now() - 3600},
                                                    {.name = "s2.云中君", .kill_time = now() - 600},
                                                    {.name = "白鹿", .kill_time = now() - 60}};
        for (size_t i = 0; i < list.size(); ++i) {
            // Odd bosses are dead and even ones up, so a floor shows both. The index runs through
            // the whole list and spreads the returns: the first entry has 95 seconds left, the
            // third 95 + 1200 = 1295, or 21:35.
            if (list[i].id % 2 == 1) list[i].end_time = now() + 95 + static_cast<uint32_t>(i) * 600;
            list[i].kill_his = kills;
        }
        return list;
    };
    const auto& table = config::BelongBossData;
    open("MiJing");
    receive(proto::U31008{.type = 1, .token = 3});
    // Level 550 is step 5, so floors 4 to 6 all get tabs and the middle one opens.
    receive(proto::U31002{.list = fill(floors(table.DATA1, {4, 5, 6}))});
    advance(12);  // until the level's achievement has gone
    shot("secret");
    open("MoJing");
    receive(proto::U31052{.list = fill(floors(table.DATA2, {4, 5, 6}))});
    settle();
    shot("demon");
    // The third realm needs a higher level for its floors: step 8 brings up 2 to 4, the floors
    // filled below.
    setAttr("role_lev", 850);
    open("HuanJing");
    receive(proto::U31008{.type = 3, .token = 2});
    receive(proto::U31062{.list = fill(floors(table.DATA3, {2, 3, 4}))});
    advance(12);  // until the new level's achievement has gone
    shot("illusion");
}

}  // namespace
}  // namespace game
