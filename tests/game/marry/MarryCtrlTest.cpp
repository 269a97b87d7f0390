/*
 * Drives the marriage feature from the outside, as the server and a player's finger would. A test
 * feeds packets with receive, calls settle before it looks at screens, and then checks the
 * requests sent, the events fired, the open screens and the controller's model. The fixtures build
 * on each other: MarryLogin stops before play, Marry is in play with the hall still gated, and
 * MarryHall adds placeholder pages and passes the gate. Because the controllers are reached
 * through global instances, a fixture has to be set up before their helpers are called.
 */
#include "data/cfg/ChildData.h"
#include "data/cfg/DungeonMarryData.h"
#include "data/cfg/MarryData.h"
#include "data/cfg/ToyData.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "data/proto/proto_314.h"
#include "data/proto/proto_318.h"
#include "engine/ui/CheckBox.h"
#include "game/GameEvent.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/conceal/ConcealFlags.h"
#include "game/friend/FriendEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guide/GuideCtrl.h"
#include "game/marry/ExpressSendView.h"
#include "game/marry/MarryAlertView.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryHallView.h"
#include "game/marry/MarryPage.h"
#include "game/marry/MarrySuccessView.h"
#include "game/marry/child/MarryChildCtrl.h"
#include "game/marry/dogFood/MarryShowLoveCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using testing::ElementsAre;

// The three ids share their first part and differ in the second, so an answer addressed to the
// wrong player shows up in the id of the packet sent.
constexpr Int64 kPartner{support::TestClient::kServerId << 6, 21};
constexpr Int64 kMarryCtrlOther{support::TestClient::kServerId << 6, 22};
constexpr Int64 kThird{support::TestClient::kServerId << 6, 23};

// Dereferences the instance without a check, so it may be called only while a fixture has the
// controller alive.
MarryCtrl& marryCtrl() {
    return *MarryCtrl::instance;
}

/// Stands in for a hall page whose feature has not registered one, so that the hall's handling of its pages shows.
template <int Tab>
class ProbePage final : public MarryPage {
    // With ".json" added this is the name under which MarryHall::SetUp adds the layout, so the two
    // must change together.
    void init() override { _uiPath = "test/MarryProbePage"; }
};

// Registers a placeholder under the key unless a page is already there; a real page keeps its
// place, and the tests then run against that one.
template <int Tab>
void ensurePage(std::string_view key) {
    if (!TabPages<MarryCtrl>::has(key)) {
        // The static belongs to one value of Tab, so its registration is made at most once in the
        // process. A second key passed with the same Tab would register nothing, which is why each
        // call needs its own number.
        static const MarryTabRegistration<ProbePage<Tab>> probe(key);
    }
}

// The cast to a reference throws std::bad_cast when the page under the key is not a MarryPage, so
// a wrong registration fails the test here.
MarryPage& pageOf(std::string_view key) {
    return dynamic_cast<MarryPage&>(TabPages<MarryCtrl>::get(*MarryCtrl::instance, key));
}

// A session in play that records two of the feature's events. The gate is not passed here, so a
// test that needs the hall calls passGate itself.
class Marry : public support::InGame {
protected:
    // The listeners are added after the base setup, so whatever is fired during login is not
    // counted and both records start empty.
    void SetUp() override {
        InGame::SetUp();
        scope.listen(MarryEvent::EXPRESS_RECEIVE_INFO, [this](int count) { confessions.push_back(count); });
        scope.listen(MarryEvent::GET_OVER_INFO, [this] { ++overviews; });
    }

    /// The gate's task is done, so the hall opens.
    void passGate() {
        // The task id is read from the config, so the helper follows the gate if the configured
        // task changes.
        receive(proto::U15004{.task = {{.id = static_cast<uint32_t>(config::MarryData.keyvalue.guide_value.value)}}});
        settle();
    }

    sys::Scope scope;
    // The number of waiting confessions as each event reported it, oldest first. The last element
    // is the current number; back() needs at least one event to have come.
    std::vector<int> confessions;
    // How often the overview was announced. It grows through a whole test, so a later step is
    // measured against a value taken before it.
    int overviews = 0;
};

using MarryLogin = support::LoggedIn;

// The ids are filtered before comparing, so other login requests may come in between, but a
// missing, repeated or reordered one of the six fails.
TEST_F(MarryLogin, AsksTheBondTheCountsTheTokenTheChildrenAndTheToysInOrder) {
    std::vector<int> asked;
    for (const int id : peer().sentIds()) {
        if (id == 30904 || id == 30936 || id == 30920 || id == 31400 || id == 31407 || id == 31800) asked.push_back(id);
    }
    EXPECT_THAT(asked, ElementsAre(30904, 30936, 30920, 31400, 31407, 31800));
    EXPECT_EQ(sent<proto::P30920>().type, 1);
    EXPECT_EQ(sent<proto::P31407>().id, 0);
}

// Confessions are answered in order of arrival. Three wait; refusing the first leaves 2 and
// accepting the second leaves 1, so accepting one does not drop the rest.
TEST_F(Marry, AnsweringOneConfessionLeavesTheOthersWaiting) {
    for (const auto& [rid, name] : {std::pair{kPartner, "<b>青</b>"}, {kMarryCtrlOther, "白"}, {kThird, "红"}}) {
        receive(proto::U30907{.rid = rid, .name = name, .words = "{item_show,1,2}<font>爱</font>"});
    }
    settle();
    EXPECT_THAT(confessions, ElementsAre(1, 2, 3));

    marryCtrl().openExpressPromiseView();
    settle();
    ASSERT_TRUE(isOpen("PopMsgUI"));
    // The confessor's name and words are shown as written, never as markup.
    EXPECT_THAT(textOf("PopMsgUI"), testing::HasSubstr("<b>青</b>"));
    EXPECT_THAT(textOf("PopMsgUI"), testing::HasSubstr("<font>爱</font>"));
    tap("PopMsgUI/Button_1");
    // sent gives the latest packet of its type, so these fields are checked before the second
    // answer replaces them.
    EXPECT_EQ(sent<proto::P30908>().from_id, kPartner);
    EXPECT_EQ(sent<proto::P30908>().type, proto::P30908::kRefuse);
    EXPECT_EQ(confessions.back(), 2);

    marryCtrl().openExpressPromiseView();
    settle();
    tap("PopMsgUI/sureBtn");
    EXPECT_EQ(sent<proto::P30908>().from_id, kMarryCtrlOther);
    EXPECT_EQ(sent<proto::P30908>().type, proto::P30908::kAccept);
    EXPECT_EQ(countSent<proto::P30908>(), 2);
    EXPECT_EQ(confessions.back(), 1);
    // The pointer is null when nobody waits, hence the assertion before it is read.
    ASSERT_NE(marryCtrl().getModel().getExpressReceiveInfo(), nullptr);
    EXPECT_EQ(marryCtrl().getModel().getExpressReceiveInfo()->rid, kThird);
}

// An intimacy change is taken over only when the overview names a lover and the change is about
// that player.
TEST_F(Marry, OnlyThePartnersIntimacyIsTheCouples) {
    // Fires the friend event and reads the result at once, without settle, so the controller has
    // to update the overview inside the event.
    const auto intimacy = [&](Int64 rid, uint32_t value) {
        sys::fire(FriendEvent::SYNC_INTIMACY, proto::U15115{.rid = rid, .intimacy = value});
        return marryCtrl().getOverData().intimacy;
    };
    EXPECT_EQ(intimacy(kPartner, 50), 0u) << "before any overview";
    // The overview carries the partner's id although its type is 0. The change to 50 must still be
    // ignored, which shows that the type decides and not the id alone.
    receive(proto::U30905{.type = 0, .object_id = kPartner, .intimacy = 7});
    settle();
    EXPECT_EQ(intimacy(kPartner, 50), 7u) << "single";
    receive(proto::U30905{.type = 1, .object_id = kPartner, .intimacy = 7});
    settle();
    // Taken after the paired overview has been announced. Of the two changes that follow, the 60
    // for another friend announces nothing and the 80 for the lover announces once, hence before +
    // 1.
    const int before = overviews;
    EXPECT_EQ(intimacy(kMarryCtrlOther, 60), 7u) << "another friend";
    EXPECT_EQ(intimacy(kPartner, 80), 80u) << "the lover";
    EXPECT_EQ(overviews, before + 1);
}

// A paired overview is announced only after the partner's own data has come, so listeners find
// both. A single one has nobody to ask about and is announced at once.
TEST_F(Marry, APairedOverviewWaitsForThePartnerAndASingleOneKeepsHim) {
    receive(proto::U30905{.type = 2, .object_id = kPartner, .begin_time = 100});
    settle();
    EXPECT_EQ(overviews, 0);
    // The overview's object id and type are passed on in the request for the partner's data.
    EXPECT_EQ(sent<proto::P17300>().rid, kPartner);
    EXPECT_EQ(sent<proto::P17300>().type, 2);
    receive(proto::U17302{.rid = kPartner, .name = "青丘"});
    settle();
    EXPECT_EQ(overviews, 1);
    // This overview names no partner, yet the target data from the earlier reply has to survive
    // it.
    receive(proto::U30905{.type = 0});
    settle();
    EXPECT_EQ(overviews, 2);
    ASSERT_TRUE(marryCtrl().getModel().getTargetData().has_value());
    EXPECT_EQ(marryCtrl().getModel().getTargetData()->name, "青丘");
}

// The link's text becomes an unsigned 64-bit id, and anything but plain digits giving a non-zero
// value that fits is dropped without a request.
TEST_F(Marry, APacketLinkSendsOnlyAWellFormedId) {
    // The last text is 2^64, one more than the largest id; the signs and the leading space are
    // forms that a lenient number parser would accept.
    for (const std::string link : {"", "abc", "12a", "-5", "+5", " 5", "0", "18446744073709551616"}) {
        MarryShowLoveCtrl::instance->getMarryRedBag(link, 2);
        EXPECT_FALSE(hasSent<proto::P30932>()) << link;
    }
    // The largest 64-bit value, 2^64 - 1, is still a valid id. It comes after the loop because
    // hasSent would stay true once a request had gone out.
    MarryShowLoveCtrl::instance->getMarryRedBag("18446744073709551615", 2);
    EXPECT_EQ(sent<proto::P30932>().id, Int64::of(18446744073709551615u));
    EXPECT_EQ(sent<proto::P30932>().packet_type, 2);
}

TEST_F(Marry, TheRequestsCarryTheirFields) {
    // The first request is checked before the second is made, since both use the same packet type
    // and the later one is what sent returns.
    marryCtrl().toDivorce(kPartner, 1, 0);
    EXPECT_EQ(sent<proto::P30913>().type, 1);
    EXPECT_EQ(sent<proto::P30913>().bind, 0);
    marryCtrl().toDivorce(kPartner, 2, 2);
    EXPECT_EQ(sent<proto::P30913>().from_id, kPartner);
    EXPECT_EQ(sent<proto::P30913>().bind, 2);
    MarryChildCtrl::instance->setToySkin(7);
    EXPECT_EQ(sent<proto::P31804>().toy_skin, 7u);
    MarryChildCtrl::instance->activateToy(300);
    EXPECT_EQ(sent<proto::P31802>().id, 300);
    marryCtrl().sendToMarry(kPartner, 1, 2);
    EXPECT_EQ(sent<proto::P30910>().type, 1);
    EXPECT_EQ(sent<proto::P30910>().cost_type, 2);
}

// Without passGate, openView shows the guide in place of the hall. Opened without a tab it leaves
// the tutorial running; opened with a tab it sets FullViewOpen and stops the guide task until it
// closes.
TEST_F(Marry, WhileGatedTheGuideShowsForTenSecondsAndHoldsTheTutorialOnlyForATab) {
    marryCtrl().openView();
    settle();
    ASSERT_TRUE(isOpen("MarryGuideUI"));
    EXPECT_FALSE(isOpen("MarryHallUI"));
    EXPECT_EQ(textOf("MarryGuideUI/timeText"), "(10秒后关闭)");
    EXPECT_FALSE(concealFlags.FullViewOpen);
    // Closing by hand ends the first guide early, so the second one below starts its own countdown
    // from ten.
    tap("MarryGuideUI/closeButton");
    EXPECT_FALSE(isOpen("MarryGuideUI"));

    std::vector<int> opened;
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& view) { opened.push_back(view.id.asInt()); });
    marryCtrl().openView(5, "toy");
    settle();
    // The listener was added after the first guide had closed, so the single entry belongs to the
    // opening with a tab.
    EXPECT_THAT(opened, ElementsAre(2072));
    EXPECT_TRUE(concealFlags.FullViewOpen);
    EXPECT_TRUE(GuideCtrl::instance->isStopTask());
    // Counting from 10 down to 1 takes about nine seconds, which fits the bound of 10; the last
    // second then fits the bound of 1.5.
    runUntil([&] { return textOf("MarryGuideUI/timeText") == "(1秒后关闭)"; }, 10);
    runUntil([&] { return !isOpen("MarryGuideUI"); }, 1.5);
    // Both holds must be released by the countdown as well, not just by a tap on the close button.
    EXPECT_FALSE(concealFlags.FullViewOpen);
    EXPECT_FALSE(GuideCtrl::instance->isStopTask());
}

// Covers the two meanings of openView without a tab: it opens a closed hall at the overview, and
// it brings an open hall back there from another tab.
TEST_F(Marry, TheHallOpensAtTheOverviewAndAnOpenHallGoesThereWithoutATab) {
    passGate();
    std::vector<int> opened;
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& view) { opened.push_back(view.id.asInt()); });
    marryCtrl().openView();
    settle();
    ASSERT_TRUE(isOpen("MarryHallUI"));
    EXPECT_THAT(opened, ElementsAre(2072));
    auto& hall = marryCtrl().view<MarryHallView>();
    EXPECT_EQ(hall.currentTab(), MarryTab::kOverview);
    // Each tab has two widgets, tab_s_ for the current state and tab_n_ for the others, and
    // exactly one of this pair may show.
    EXPECT_TRUE(isShown("MarryHallUI/tab_s_2"));
    EXPECT_FALSE(isShown("MarryHallUI/tab_n_2"));
    EXPECT_EQ(textOf("MarryHallUI/tab_s_2"), "总览");

    tap("MarryHallUI/tab_n_4");
    EXPECT_EQ(hall.currentTab(), MarryTab::kTokens);
    // No settle follows, so an open hall has to change its tab within the call.
    marryCtrl().openView();
    EXPECT_EQ(hall.currentTab(), MarryTab::kOverview);
    marryCtrl().openView(3);
    EXPECT_EQ(hall.currentTab(), MarryTab::kWedding);
    EXPECT_THAT(opened, ElementsAre(2072)) << "only an opening tells the tutorial";

    // The introduction lies over the hall and takes the first touch, so the close button works
    // only after the layer has gone.
    marryCtrl().showJieShao();
    tap("MarryHallUI/jieShao_layout");
    EXPECT_FALSE(isShown("MarryHallUI/jieShao_layout"));
    EXPECT_TRUE(isOpen("MarryHallUI")) << "the first touch only closes the introduction";
    tap("MarryHallUI/closeButton");
    EXPECT_FALSE(isOpen("MarryHallUI"));
}

// The hall with its gate passed and with pages that can be opened whether or not the real ones are
// registered.
class MarryHall : public Marry {
protected:
    void SetUp() override {
        Marry::SetUp();
        addContent("test/MarryProbePage.json", R"({"style": "screen", "children": [
          {"name": "probeText", "style": "label", "text": "页", "at": [700, 360]}]})");
        // The pages have to be registered before a test opens the hall, because the hall looks
        // them up by key.
        ensurePage<MarryTab::kOverview>(MarryTab::keyOf(MarryTab::kOverview));
        ensurePage<MarryTab::kWedding>(MarryTab::keyOf(MarryTab::kWedding));
        ensurePage<MarryTab::kActivity>(MarryTab::keyOf(MarryTab::kActivity));
        // The divorce panel has a key of its own instead of a tab number. The 0 merely gives it a
        // separate instantiation, so it must not equal a tab used above.
        ensurePage<0>(MarryTab::kDivorce);
        passGate();
    }
    // Turns a tab number into its key; the divorce panel has no number and is fetched with pageOf
    // directly.
    static MarryPage& page(int tab) { return pageOf(MarryTab::keyOf(tab)); }
};

// Asking for the current tab again must not rebuild its page, while leaving the tab or closing the
// hall must close it.
TEST_F(MarryHall, ATabIsOpenedOnceWhileCurrentAndClosedWhenLeft) {
    marryCtrl().openView(3);
    settle();
    ASSERT_TRUE(page(MarryTab::kWedding).isOpen());
    // The root's address is kept as the page's identity: if the page were closed and opened again,
    // the comparison below would be against a different root.
    const engine::Node* shown = page(MarryTab::kWedding).getRoot();
    marryCtrl().openView(3);
    marryCtrl().selectedTab(3);
    settle();
    EXPECT_EQ(page(MarryTab::kWedding).getRoot(), shown) << "asking the current tab opens nothing again";
    tap("MarryHallUI/tab_n_2");
    settle();
    EXPECT_TRUE(page(MarryTab::kWedding).isClose());
    EXPECT_TRUE(page(MarryTab::kOverview).isOpen());
    tap("MarryHallUI/closeButton");
    EXPECT_TRUE(page(MarryTab::kOverview).isClose());
}

// Data given with a tab stays with it after the hall closes, so openView(5) without data shows
// "child" again and does not clear it.
TEST_F(MarryHall, TheTabDataOutlivesTheHall) {
    marryCtrl().openView(5, "child");
    settle();
    EXPECT_EQ(page(MarryTab::kActivity).getParam().asText(), "child");
    marryCtrl().closeView();
    marryCtrl().openView(5);
    settle();
    ASSERT_TRUE(page(MarryTab::kActivity).isOpen());
    EXPECT_EQ(page(MarryTab::kActivity).getParam().asText(), "child");
}

// The divorce panel takes the overview's place inside the same tab. Changing tabs hides it without
// closing it, so visibility and the open state are checked separately.
TEST_F(MarryHall, LeavingTheOverviewPutsTheDivorcePanelAwayAndComingBackShowsTheOverview) {
    marryCtrl().openView();
    settle();
    marryCtrl().openDivorceView(true);
    settle();
    MarryPage& divorce = pageOf(MarryTab::kDivorce);
    ASSERT_TRUE(divorce.isOpen());
    EXPECT_TRUE(divorce.root().isVisible());
    EXPECT_FALSE(page(MarryTab::kOverview).root().isVisible());
    tap("MarryHallUI/tab_n_3");
    settle();
    EXPECT_FALSE(divorce.root().isVisible());
    tap("MarryHallUI/tab_n_2");
    settle();
    EXPECT_TRUE(page(MarryTab::kOverview).root().isVisible());
    EXPECT_FALSE(divorce.root().isVisible());
    // The divorce reply arrives while the panel is hidden and must not bring it back.
    receive(proto::U30919{.type = proto::U30919::kDivorced});
    settle();
    EXPECT_FALSE(divorce.root().isVisible());
    tap("MarryHallUI/closeButton");
    // Closing the hall has to close the hidden panel too, although the overview is what was
    // showing.
    EXPECT_TRUE(divorce.isClose());
}

// The hall and these full screens never stand open together: opening one closes the hall, and the
// reply to a sent confession closes the screen and reopens the hall at the overview, not at the
// wedding tab it was left on.
TEST_F(MarryHall, TheConfessionAndWeddingScreensTakeThePlaceOfTheHallAndTheSentConfessionBringsItBack) {
    BaseView& send = marryCtrl().view<ExpressSendView>();
    marryCtrl().openView(3);
    settle();
    marryCtrl().openExpressSendView();
    settle();
    EXPECT_TRUE(send.isOpen());
    EXPECT_FALSE(marryCtrl().isHallOpen());
    receive(proto::U30919{.type = proto::U30919::kConfessed});
    settle();
    EXPECT_TRUE(send.isClose());
    ASSERT_TRUE(marryCtrl().isHallOpen());
    EXPECT_EQ(marryCtrl().view<MarryHallView>().currentTab(), MarryTab::kOverview);

    receive(proto::U30917{.rid = kPartner, .name = "青丘"});
    settle();
    EXPECT_TRUE(marryCtrl().view<MarrySuccessView>().isOpen());
    EXPECT_FALSE(marryCtrl().isHallOpen());
    EXPECT_EQ(marryCtrl().getModel().getAgreeMarryInfo()->name, "青丘");
}

// Raises the flags one after another, so each comparison of the two dots shows the effect of one
// change.
TEST_F(MarryHall, TheTokensTabShowsTheTokenFlagAndTheActivitiesTabOnlyTheDungeonsFlag) {
    marryCtrl().openView();
    settle();
    const auto dots = [&] { return std::pair{isShown("MarryHallUI/red_point_4"), isShown("MarryHallUI/red_point_5")}; };
    EXPECT_EQ(dots(), std::pair(false, false)) << "no flag worked out yet";

    // A token below its last step, with one of the step's items in the bag.
    const int feed = config::MarryData.tokens.at(1).item.at(0).at(0);
    receive(support::bagOf({support::itemEntry(1, feed, 10)}));
    receive(proto::U30921{.step = 1});
    settle();
    EXPECT_TRUE(marryCtrl().hasPop("XINWU"));
    EXPECT_EQ(dots(), std::pair(true, false));

    // An owned child that can be raised sets its flag, which the hall does not show.
    const auto& child = config::ChildData.children.begin()->second;
    const auto& cost = config::ChildData.train.at(fmt::format("{}_1", child.id)).loss.at(0);
    // The token's item is listed again beside the child's cost, so that the token flag stays up
    // and the first dot cannot change for another reason.
    receive(support::bagOf({support::itemEntry(1, feed, 10), support::itemEntry(2, cost.base_id, cost.num)}));
    receive(proto::U31401{.list = {{.id = static_cast<uint16_t>(child.id), .lev = 1}}});
    settle();
    EXPECT_TRUE(marryCtrl().hasPop("CHILD"));
    EXPECT_EQ(dots(), std::pair(true, false));

    // The couple dungeon's flag needs an entry left and a bond.
    const auto dungeon = static_cast<uint32_t>(config::DungeonMarryData.DATA3.dungeon_id.value);
    receive(proto::U13500{.list = {{.id = dungeon, .count = 1}}});
    settle();
    EXPECT_FALSE(marryCtrl().hasPop("MARRY_FUBEN")) << "single";
    // The bond alone changes here. The flag has to follow the attribute without a new dungeon
    // list, and the second dot comes on with it.
    setAttr("marry_type", 1);
    settle();
    EXPECT_TRUE(marryCtrl().hasPop("MARRY_FUBEN"));
    EXPECT_EQ(dots(), std::pair(true, true));
    // With no entries left the dungeon's dot goes out while the token's stays, so the two are
    // independent.
    receive(proto::U13500{.list = {{.id = dungeon, .count = 0}}});
    settle();
    EXPECT_EQ(dots(), std::pair(true, false));
}

TEST_F(MarryHall, TheFunctionOpensTheHallAtATabGivenAsText) {
    // The tab arrives as the text "3" and has to be read as the number 3, the wedding tab.
    FuncOpenConfig::find("fun_open_fuqi")->openView(Value("3"));
    settle();
    ASSERT_TRUE(marryCtrl().isHallOpen());
    EXPECT_EQ(marryCtrl().view<MarryHallView>().currentTab(), MarryTab::kWedding);
}

// The child's level from the list and the condition level from the separate packet are two values,
// and the toy's flag needs both.
TEST_F(Marry, AToyNeedsBothTheChildsLevelAndItsConditionLevel) {
    // Picks a toy whose condition names a child: the first number is the child's id and must not
    // be 0, the second is the level needed.
    const auto toy = std::ranges::find_if(config::ToyData.toys, [](const auto& row) {
        return row.second.condition.size() >= 2 && row.second.condition[0] != 0;
    });
    ASSERT_NE(toy, config::ToyData.toys.end());
    const auto byChild = static_cast<uint16_t>(toy->second.condition[0]);
    const auto needed = static_cast<uint16_t>(toy->second.condition[1]);
    // The toys before it are owned at their top level, so that the walk comes to it.
    proto::U31801 toys;
    for (const auto& [position, row] : config::ToyData.toys) {
        // Stops before the chosen toy is added, so it stays unowned while the ones ahead of it are
        // reported as owned.
        if (row.id == toy->second.id) break;
        uint16_t top = 1;
        // Climbs while the level has a row with a cost. If levels 1 and 2 have costs and level 3
        // has none, top ends at 3; a toy without rows stays at 1.
        while (config::ToyData.train.contains(fmt::format("{}_{}", row.id, top)) &&
               !config::ToyData.train.at(fmt::format("{}_{}", row.id, top)).loss.empty()) {
            ++top;
        }
        toys.list.push_back({.id = static_cast<uint16_t>(row.id), .lev = top});
    }
    receive(toys);
    receive(proto::U31401{.list = {{.id = byChild, .lev = needed}}});
    settle();
    EXPECT_FALSE(marryCtrl().hasPop("TOY")) << "the condition level is missing";
    // One level short must keep the flag off, and the next packet raises the condition to exactly
    // the needed level, so the limit itself counts as enough.
    receive(proto::U31408{.id = byChild, .lev = static_cast<uint16_t>(needed - 1)});
    settle();
    EXPECT_FALSE(marryCtrl().hasPop("TOY"));
    receive(proto::U31408{.id = byChild, .lev = needed});
    settle();
    EXPECT_TRUE(marryCtrl().hasPop("TOY"));
}

// The packet is stored in the model, and the empty error list shows that handling it raised no
// complaint.
TEST_F(Marry, AShowLovePacketOfTheFirstTypeIsOnlyKept) {
    receive(proto::U30933{.id = Int64{1, 2}, .name = "青丘", .packet_type = 1});
    settle();
    ASSERT_TRUE(marryCtrl().getModel().getRedBagData().has_value());
    EXPECT_EQ(marryCtrl().getModel().getRedBagData()->name, "青丘");
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

// The refusal is the same as from Button_1, but by the dialog's other button; with a single
// confession waiting, the count falls to 0.
TEST_F(Marry, TheCancelButtonRefusesTheConfession) {
    receive(proto::U30907{.rid = kPartner, .name = "青丘"});
    settle();
    marryCtrl().openExpressPromiseView();
    settle();
    tap("PopMsgUI/cancelBtn");
    EXPECT_EQ(sent<proto::P30908>().type, proto::P30908::kRefuse);
    EXPECT_EQ(confessions.back(), 0);
}

// The request opens no dialog by itself. It is kept in the controller and shown as a button on the
// main screen; confirming sends result 1 to the asker and clears both.
TEST_F(Marry, TheSpousesDivorceRequestWaitsOnTheMainScreenUntilAnswered) {
    receive(proto::U30914{.from_id = kPartner, .name = "<b>青丘</b>"});
    settle();
    ASSERT_TRUE(isShown("MainUI/divorceBtn"));
    tap("MainUI/divorceBtn");
    settle();
    EXPECT_THAT(textOf("DiscardPanelUI"), testing::HasSubstr("<b>青丘</b>请求与你解除婚姻")) << "as written";
    tap("DiscardPanelUI/confirmButton");
    settle();
    EXPECT_EQ(sent<proto::P30915>().from_id, kPartner);
    EXPECT_EQ(sent<proto::P30915>().result, 1);
    EXPECT_FALSE(marryCtrl().getDivorceRequest().has_value());
    EXPECT_FALSE(isShown("MainUI/divorceBtn"));
}

// The server's reply opens the hall at the overview although the player did not ask for it. The
// next test sends the same reply before play.
TEST_F(Marry, TheHallAndItsRepliesOpenOnlyInPlay) {
    passGate();
    receive(proto::U30916{.rid = kPartner, .name = "青丘"});
    settle();
    EXPECT_TRUE(isOpen("MarryHallUI"));
    EXPECT_EQ(marryCtrl().view<MarryHallView>().currentTab(), MarryTab::kOverview);
    tap("MarryHallUI/closeButton");
}

TEST_F(MarryLogin, NothingOpensBeforePlay) {
    // The test proves nothing unless the session is still before play, so this stops it early.
    // Neither the hall nor the guide may open then, whether asked by a call or by a packet.
    ASSERT_FALSE(GameState::instance->isIn(GameState::State::PLAY));
    marryCtrl().openView(2);
    receive(proto::U30916{.rid = kPartner, .name = "青丘"});
    settle();
    EXPECT_FALSE(isOpen("MarryHallUI"));
    EXPECT_FALSE(isOpen("MarryGuideUI"));
}

// The callback gets the number of the picked option: 1 when nothing was changed, 2 after the
// second box was picked. Leaving the dialog must not call it.
TEST_F(Marry, TheDialogPassesThePickedOptionAndOnlyOnConfirmation) {
    std::vector<int> picks;
    const auto open = [&](MarryAlertParam param) {
        // The callback writes into picks by reference, so the record runs on over all the dialogs
        // opened in this test.
        param.callback = [&](int option) { picks.push_back(option); };
        marryCtrl().openMarryAlertView(std::move(param));
        settle();
    };
    open({.desc = "两个选项都是这一段较长的说明文字，它在对话框里折行并且居中显示"});
    EXPECT_EQ(textOf("MarryAlertUI/title_txt"), "提示");
    shot("long");
    tap("MarryAlertUI/confirmButton");
    open({.desc_1 = "一", .desc_2 = "二"});
    EXPECT_THAT(screenText(), testing::HasSubstr("一"));
    tap("MarryAlertUI/CheckBox_2");
    // A second tap on the chosen box must not clear it: the boxes act as a choice of one, so an
    // option is always picked.
    tap("MarryAlertUI/CheckBox_2");
    EXPECT_FALSE(find<engine::CheckBox>("MarryAlertUI/CheckBox_1").isSelected());
    EXPECT_TRUE(find<engine::CheckBox>("MarryAlertUI/CheckBox_2").isSelected());
    EXPECT_THAT(screenText(), testing::HasSubstr("二"));
    tap("MarryAlertUI/confirmButton");
    for (const char* leave : {"cancelButton", "closeButton"}) {
        open({.desc = "走"});
        tap(fmt::format("MarryAlertUI/{}", leave));
        EXPECT_FALSE(isOpen("MarryAlertUI"));
    }
    // Four dialogs were opened and two confirmed, so two numbers are expected; cancelling and
    // closing added none.
    EXPECT_THAT(picks, ElementsAre(1, 2));
}

// Wall pages are merged by rank and child lists by id, so a later packet updates or adds entries
// and removes none.
TEST_F(Marry, TheModelMergesTheWallAndKeepsChildrenMissingFromALaterList) {
    // Builds nine entries with consecutive ranks: page(10) holds ranks 10 to 18, all named "p10".
    const auto page = [](int first) {
        proto::U30902 wall;
        for (int rank = first; rank < first + 9; ++rank) {
            wall.list.push_back({.name = fmt::format("p{}", first), .rank = static_cast<uint16_t>(rank)});
        }
        return wall;
    };
    receive(page(1));
    receive(page(10));
    receive(page(1));
    receive(proto::U30902{});
    settle();
    // Ranks 1 to 9 and 10 to 18 make 18. The repeated first page adds nothing and the empty one
    // clears nothing.
    EXPECT_EQ(marryCtrl().getModel().getDeclarationList().size(), 18u);

    std::vector<std::string> order;
    scope.listen(MarryEvent::SYNC_CHILDREN_SKIN, [&](int skin) { order.push_back(fmt::format("skin {}", skin)); });
    scope.listen(MarryEvent::SYNC_CHILDREN_LIST, [&] { order.push_back("list"); });
    receive(proto::U31401{.child_skin = 3, .list = {{.id = 1, .lev = 2}, {.id = 2, .lev = 1}}});
    receive(proto::U31401{.child_skin = 4, .list = {{.id = 2, .lev = 5}}});
    receive(proto::U31408{.id = 3, .lev = 5});
    settle();
    // Each list announces the skin before the children. The condition packet that follows adds no
    // entry, so it fires neither event.
    EXPECT_THAT(order, ElementsAre("skin 3", "list", "skin 4", "list"));
    // Child 1 was in the first list alone and is still kept, while child 2 has taken the later
    // level.
    ASSERT_NE(marryCtrl().getModel().getChildData(1), nullptr);
    EXPECT_EQ(marryCtrl().getModel().getChildData(2)->lev, 5);
    ASSERT_NE(marryCtrl().getModel().getToyCondData(3), nullptr);
    EXPECT_EQ(marryCtrl().getModel().getToyCondData(3)->lev, 5);
}

TEST_F(Marry, TheTokenFlagNeedsTheTokenAndStaysOffAtTheLastStep) {
    std::vector<bool> dots;
    scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [&](const std::string& function, bool dotted) {
        if (function == "fun_open_fuqi") dots.push_back(dotted);
    });
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, true);
    // The key is absent, which differs from present and false: the token's flag is not worked out
    // until its step has been received.
    EXPECT_FALSE(marryCtrl().popList().contains("XINWU")) << "before the token is known";
    // The number of token rows serves as the last step, so the test follows the config's length.
    const int last = static_cast<int>(config::MarryData.tokens.size());
    receive(proto::U30921{.step = static_cast<uint32_t>(last)});
    settle();
    ASSERT_TRUE(marryCtrl().popList().contains("XINWU"));
    EXPECT_FALSE(marryCtrl().hasPop("XINWU"));
    // Checked first because back() on an empty vector is undefined; it also shows that the button
    // was told of its state at all.
    EXPECT_FALSE(dots.empty());
    EXPECT_FALSE(dots.back());
}

// Sets up an owned child and one that can be unlocked, then checks that the suggestion is about
// unlocking, with status 1 and the button shown.
TEST_F(Marry, AnUnlockableChildComesBeforeAnOwnedOneAndAsksToBeActivated) {
    std::vector<StrongEntry> entries;
    scope.listen(MainEvent::SET_STRONG_LIST, [&](const StrongEntry& entry) {
        if (entry.type == "MarryView") entries.push_back(entry);
    });
    const auto& first = config::ChildData.children.begin()->second;
    ASSERT_EQ(first.condition.at(0), 0) << "the first child is unlocked by the token";
    const auto needed = static_cast<uint16_t>(first.condition.at(1));
    const int later = first.id + 1;
    // Adds a child row, or replaces the one with that id, so an owned child exists beside the
    // first one whatever the table holds.
    config::edit(config::ChildData).children[later] = {
        .id = later, .name = "小月", .skin_id = first.skin_id, .condition = {first.id, 1}};
    receive(proto::U31401{.list = {{.id = static_cast<uint16_t>(later), .lev = 1}}});
    // Id 0 stands for the token in a child's condition, so this level and the token step below
    // both meet what the first child needs.
    receive(proto::U31408{.id = 0, .lev = needed});
    receive(proto::U30921{.step = needed});
    settle();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().value.asText(), "child");
    EXPECT_TRUE(entries.back().showBtn);
    EXPECT_EQ(entries.back().status, 1);
    EXPECT_TRUE(marryCtrl().hasPop("CHILD"));
}

// Every page of the hall registers from its own source.
TEST(MarryScreens, EveryTabIsRegistered) {
    for (const int tab :
         {MarryTab::kDeclaration, MarryTab::kOverview, MarryTab::kWedding, MarryTab::kTokens, MarryTab::kActivity}) {
        EXPECT_TRUE(TabPages<MarryCtrl>::has(MarryTab::keyOf(tab))) << tab;
    }
    EXPECT_TRUE(TabPages<MarryCtrl>::has(MarryTab::kDivorce));
}

}  // namespace
}  // namespace game
