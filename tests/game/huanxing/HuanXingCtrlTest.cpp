/*
 * Drives HuanXingCtrl in a running game: tests feed it server messages through receive, or call it
 * directly, then check its getters, the requests that reach the peer and the events it sends out.
 * The Collection fixture subscribes in SetUp and turns the events into lines of text, so one
 * ElementsAre checks both content and order. Red dots are checked through poll, which empties the
 * event and strong records before it calls updatePop. Tests that edit rows of the outlook
 * catalogue call restart afterwards, whereas edits of star steps and totem levels are read without
 * one.
 */
#include <algorithm>

#include "data/cfg/FabaoData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_163.h"
#include "data/proto/proto_164.h"
#include "data/proto/proto_202.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/huanxing/HuanXingTexts.h"
#include "game/huanxing/TotemEvent.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using config::OUTLOOK::FASHION;
using config::OUTLOOK::MOUNT;
using config::OUTLOOK::TITLE;
using testing::ElementsAre;
using testing::IsEmpty;

// Rows of the shipped catalogue, all of group 0 but the mount.
constexpr int kHuanXingCtrlStarred = 3;   // costs one 4080003, has star steps
constexpr int kHuanXingCtrlStarless = 6;  // costs one 4080006, has no star steps
constexpr int kObtained = 205;            // a mount skin that is obtained elsewhere
constexpr int kStarredCost = 4080003;
constexpr int kStarlessCost = 4080006;
// What a star step of the starred row is paid with. One stone is enough at star 0, four are too
// few at star 4.
constexpr int kFashionStone = 4089000;
constexpr int kTitle = 20000;
// Type of the entry that leads an extra list. The star is the entry of type 17 behind it.
constexpr int kHuanXingCtrlExpiry = 1;

// Keeps the expiry at index 0 and the star at index 1, so stars(4) gives {1, 0}, {17, 4}.
proto::OutlookExtras stars(int star) {
    return {{.type = kHuanXingCtrlExpiry, .value = 0}, {.type = 17, .value = star}};
}

class Collection : public support::InGame {
protected:
    // Boots and enters the world step by step instead of calling InGame::SetUp, because the ids
    // sent at login must be copied before clearSent empties the peer's record. The listeners come
    // last, so nothing sent out during login shows up in events.
    void SetUp() override {
        boot();
        enterWorld();
        loginSent = peer().sentIds();
        peer().clearSent();
        listenToAll();
    }

    // Fashion and totem events share one vector, which lets a test check their order. Strong
    // entries, dot maps and notices go to members of their own, so events can be expected empty
    // although one of those was filled.
    void listenToAll() {
        scope.listen(FashionEvent::UPDATE_FASHION_SUCCESS,
                     [this](int id) { events.push_back(fmt::format("update {}", id)); });
        scope.listen(FashionEvent::ACT_FASHION_SUCCESS,
                     [this](int id) { events.push_back(fmt::format("act {}", id)); });
        scope.listen(FashionEvent::UPDATE_STAR_STEP,
                     [this](const proto::U16408& star) { events.push_back(fmt::format("star {}", star.id)); });
        scope.listen(TotemEvent::TOTEM_INFO, [this] { events.push_back("totems"); });
        scope.listen(TotemEvent::TOTEM_ACHIEVEMENT, [this](int skin, int lev, bool initial) {
            events.push_back(fmt::format("achievement {} {}{}", skin, lev, initial ? " initial" : ""));
        });
        // A dot that is switched off leaves no line. The absence of "totem dot" therefore covers
        // both no report and a report with show false.
        scope.listen(TotemEvent::TOTEM_REDPOINT, [this](int place, bool show) {
            if (show) events.push_back(fmt::format("totem dot {}", place));
        });
        scope.listen(MainEvent::SET_STRONG_LIST, [this](const StrongEntry& entry) { strong.push_back(entry); });
        // Each report overwrites the one before, so dots belongs to the group in dotsGroup and to
        // no other.
        scope.listen(FashionEvent::RED_POINT_MAP, [this](int group, const TreeDots& map) {
            dotsGroup = group;
            dots = map;
        });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    static HuanXingCtrl& ctrl() { return *HuanXingCtrl::instance; }
    // Plays the server's list of the collection. Each worn entry pairs a group with the id worn in
    // it, such as {MOUNT, 201}; by default nothing is worn.
    void own(std::vector<proto::OutlookOwned> list, std::vector<proto::OutlookWorn> worn = {}) {
        receive(proto::U16401{.use_list = std::move(worn), .list = std::move(list)});
    }
    // Cells are numbered from 1 in the order given, so no two entries share a cell.
    void hold(std::vector<std::pair<int, int64_t>> items) {
        std::vector<proto::ItemEntry> entries;
        int cell = 1;
        for (const auto& [baseId, count] : items) entries.push_back(support::itemEntry(cell++, baseId, count));
        receive(support::bagOf(std::move(entries)));
    }
    // Clears strong and events so that they hold only what this call reports. dots and dotsGroup
    // are left alone and keep the previous map if updatePop reports none. The answer has three
    // values, and nullopt must not be read as false.
    std::optional<bool> poll(std::string_view tab) {
        strong.clear();
        events.clear();
        return ctrl().updatePop(tab);
    }
    /// What the last poll told the become-stronger list, as "status:shown".
    std::vector<std::string> strongShown() const {
        std::vector<std::string> shown;
        for (const StrongEntry& entry : strong) shown.push_back(fmt::format("{}:{}", entry.status, entry.showBtn));
        return shown;
    }
    // Leaves the world and logs in again, after which edited catalogue rows are in effect and the
    // previous role's collection is gone. Only the peer's sent ids are cleared: events, strong,
    // notices and dots keep their contents. The listeners are not added again and still record
    // afterwards, which the dot tests rely on.
    void restart() {
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        enterWorld();
        peer().clearSent();
    }

    std::vector<int> loginSent;
    sys::Scope scope;
    std::vector<std::string> events;
    std::vector<StrongEntry> strong;
    std::vector<std::string> notices;
    int dotsGroup = -1;
    TreeDots dots;
};

TEST_F(Collection, AsksForTotemsThenTheCollectionAtLoginAndStoresWhatComesQuietly) {
    const auto totems = std::ranges::find(loginSent, 20200);
    ASSERT_NE(totems, loginSent.end());
    // The search starts at the totem request, so 16400 counts only if it was sent after 20200.
    EXPECT_NE(std::find(totems, loginSent.end(), 16400), loginSent.end());

    // 30000 has no row in the catalogue. It is passed over while the rest of the list is stored,
    // and it reads as not activated.
    own({{.id = kHuanXingCtrlStarred, .extra = stars(4)}, {.id = 30000, .extra = stars(1)}},
        {{.type = MOUNT, .value = 201}});
    EXPECT_TRUE(ctrl().isActFashion(kHuanXingCtrlStarred));
    EXPECT_FALSE(ctrl().isActFashion(30000));
    EXPECT_EQ(ctrl().getStarNumById(kHuanXingCtrlStarred), 4);
    EXPECT_EQ(ctrl().hasOnId(MOUNT), 201);
    EXPECT_EQ(ctrl().hasOnId(FASHION), std::nullopt);
    EXPECT_THAT(events, IsEmpty());
    // The requests of the login were cleared in SetUp, so the one counted here was sent after the
    // list came in.
    EXPECT_EQ(countSent<proto::P16300>(), 1) << "the titles are asked for again";
}

TEST_F(Collection, TheCatalogueIsArrangedByCategoryInSortOrder) {
    auto& rows = config::edit(config::OutlookData).DATA1;
    // Sort id 0 puts the starred row ahead of rows 1 and 2 of its category, where it otherwise
    // stands third.
    rows[kHuanXingCtrlStarred].sortId = 0;
    rows[kHuanXingCtrlStarless].type = 0;  // in no category: left out
    restart();
    const std::vector<OutlookTreeEntry>& tree = *ctrl().getTreeList(FASHION);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].titleName, config::lang[HuanXingTexts::kOverview]);
    EXPECT_THAT(tree[0].treeList, IsEmpty());
    EXPECT_EQ(tree[1].titleName, rows[1].big_name);
    EXPECT_THAT(tree[1].treeList, ElementsAre(kHuanXingCtrlStarred, 1, 2));
    EXPECT_THAT(tree[2].treeList, ElementsAre(4, 5));
    // This list counts its places from 1 while the tree vector starts at 0: the overview is place
    // 1 and empty, and tree[1] is place 2. Dot maps count the same way, which is why the starred
    // row's dot is at (2, 3) in the shipped order.
    EXPECT_EQ(ctrl().getCfgList(FASHION)->at(2).front()->id, kHuanXingCtrlStarred);
    EXPECT_THAT(ctrl().getCfgList(FASHION)->at(1), IsEmpty());
    // A group without a tree gives null, not an empty vector, so the pointer has to be tested
    // before use.
    EXPECT_EQ(ctrl().getTreeList(config::OUTLOOK::MEIREN), nullptr);
}

TEST_F(Collection, AnActivationTellsThePlayerAndAnnouncesItEvenWithoutARow) {
    receive(proto::U16403{.id = kHuanXingCtrlStarred, .extra = stars(0)});
    // An id without a row still gets both events and a notice, but it is not stored, so
    // isActFashion stays false for it.
    receive(proto::U16403{.id = 30000, .extra = stars(0)});
    EXPECT_THAT(events, ElementsAre("update 3", "act 3", "update 30000", "act 30000"));
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(ctrl().isActFashion(kHuanXingCtrlStarred));
    EXPECT_FALSE(ctrl().isActFashion(30000));

    // A title takes a quieter path: its star is stored and the update is sent, but no act event
    // follows and the notice count stays at 2. The star is found even though it is the list's only
    // entry.
    ctrl().newActiveTitleReturn({.id = kTitle, .extra = {{17, 2}}});
    EXPECT_EQ(events.back(), "update 20000");
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(ctrl().getStarNumById(kTitle), 2);
}

TEST_F(Collection, AStarIsSetBehindTheExpiryAndAnUnknownIdOnlyAnnouncesIt) {
    // The starred row has an expiry but no star entry, so star 5 must be added behind the expiry.
    // The starless row already has one, which changes from 1 to 2 in place. Neither expiry value
    // may be touched.
    own({{.id = kHuanXingCtrlStarred, .extra = {{.type = kHuanXingCtrlExpiry, .value = 99}}},
         {.id = kHuanXingCtrlStarless, .extra = stars(1)}});
    receive(proto::U16408{.group = FASHION, .id = kHuanXingCtrlStarred, .lev = 5});
    receive(proto::U16408{.group = FASHION, .id = kHuanXingCtrlStarless, .lev = 2});
    receive(proto::U16408{.group = FASHION, .id = 30000, .lev = 9});
    EXPECT_THAT(*ctrl().getExtralInfoById(kHuanXingCtrlStarred),
                ElementsAre(proto::OutlookExtra{kHuanXingCtrlExpiry, 99}, proto::OutlookExtra{17, 5}));
    EXPECT_THAT(*ctrl().getExtralInfoById(kHuanXingCtrlStarless),
                ElementsAre(proto::OutlookExtra{kHuanXingCtrlExpiry, 0}, proto::OutlookExtra{17, 2}));
    // The 9 sent for an id without a row is not kept, though its event was sent like the others.
    EXPECT_EQ(ctrl().getStarNumById(30000), 0);
    EXPECT_THAT(events, ElementsAre("star 3", "star 6", "star 30000"));
}

TEST_F(Collection, AttributesAddTheBonusOfTheStarAskedForOrElseOfThePresentOne) {
    auto& steps = config::edit(config::OutlookData).starStep[kHuanXingCtrlStarred];
    // Gives star 0 a bonus of its own, so that asking for star 0 differs from asking for no star.
    // An explicit 0 must yield the base plus 7, while a call without a star uses the present star
    // 2. Code that took 0 for "not given" would fail here.
    steps[0].attr = {{"dmg", 7}};
    const config::OutlookRow& row = *ctrl().getCfgById(kHuanXingCtrlStarred);
    own({{.id = kHuanXingCtrlStarred, .extra = stars(2)}});

    EXPECT_EQ(ctrl().getOutLookAttr(kHuanXingCtrlStarred, 0).valueOf("dmg"), row.attr.valueOf("dmg") + 7);
    EXPECT_EQ(ctrl().getOutLookAttr(kHuanXingCtrlStarred).valueOf("dmg"),
              row.attr.valueOf("dmg") + steps[2].attr.valueOf("dmg"));
    // No bonus is found for star 99, so the row's own attributes come back. Without a row there is
    // nothing to start from and the result is empty.
    EXPECT_EQ(ctrl().getOutLookAttr(kHuanXingCtrlStarred, 99), row.attr);
    EXPECT_THAT(ctrl().getOutLookAttr(30000), IsEmpty());
}

TEST_F(Collection, ARemovalKeepsTheWornIdAndTheFirstActivatedStandsInForNoneWorn) {
    own({{.id = kHuanXingCtrlStarless, .extra = stars(0)}, {.id = kHuanXingCtrlStarred, .extra = stars(0)}},
        {{.type = FASHION, .value = kHuanXingCtrlStarred}});
    // The removal drops the owned entry with its extras but not the worn id, so hasOnId can name
    // an appearance that is no longer activated.
    receive(proto::U16406{.id = kHuanXingCtrlStarred});
    EXPECT_FALSE(ctrl().isActFashion(kHuanXingCtrlStarred));
    EXPECT_EQ(ctrl().hasOnId(FASHION), kHuanXingCtrlStarred);
    EXPECT_EQ(ctrl().getExtralInfoById(kHuanXingCtrlStarred), nullptr);
    EXPECT_THAT(events, ElementsAre("update 3"));

    // Id 0 means that nothing is worn. hasOnIdData then falls back to the first activated row,
    // here the starless one because the starred one was removed, and gives null for a group with
    // none activated.
    receive(proto::U16405{.group = FASHION, .id = 0});
    EXPECT_EQ(ctrl().hasOnIdData(FASHION)->id, kHuanXingCtrlStarless);
    EXPECT_EQ(ctrl().hasOnIdData(MOUNT), nullptr);
}

TEST_F(Collection, TitlesPushedTwiceCountOnce) {
    // The second round pushes the same two ids, so the count must stay at 2 and not become 4. With
    // true as the last argument the pushes send no events.
    for (int round = 0; round < 2; ++round) {
        ctrl().newActiveFashionReturn({.id = kTitle, .extra = {{17, 3}}}, true);
        ctrl().newActiveFashionReturn({.id = 20002, .extra = {{17, 0}}}, true);
    }
    const auto [owned, shown] = ctrl().getOutlookNum(TITLE);
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(shown, 13);
    // A group that is not arranged has no total at all, which nullopt keeps apart from a total of
    // 0.
    EXPECT_EQ(ctrl().getOutlookNum(config::OUTLOOK::MEIREN).second, std::nullopt);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Collection, TotalAttributesSkipAnUnknownKey) {
    // Type 4 maps to an attribute and 9999 does not, so one of the two entries remains. A group
    // whose totals have not been received gives null.
    receive(proto::U16412{.group = FASHION, .attr = {{.type = 4, .value = 90}, {.type = 9999, .value = 1}}});
    ASSERT_NE(ctrl().getTotalAttr(FASHION), nullptr);
    EXPECT_EQ(ctrl().getTotalAttr(FASHION)->size(), 1u);
    EXPECT_EQ(ctrl().getTotalAttr(MOUNT), nullptr);
}

TEST_F(Collection, ARestartForgetsTheFirstRolesStars) {
    own({{.id = kHuanXingCtrlStarred, .extra = stars(6)}});
    // This title was not listed as owned, so its star comes from this message alone. It has to be
    // forgotten at the restart as well.
    receive(proto::U16408{.group = TITLE, .id = kTitle, .lev = 4});
    restart();
    EXPECT_FALSE(ctrl().isActFashion(kHuanXingCtrlStarred));
    EXPECT_EQ(ctrl().getStarNumById(kHuanXingCtrlStarred), 0);
    EXPECT_EQ(ctrl().getStarNumById(kTitle), 0);
    EXPECT_EQ(ctrl().getOutLookAttr(kHuanXingCtrlStarred), ctrl().getCfgById(kHuanXingCtrlStarred)->attr);
}

// Red dots

TEST_F(Collection, TabsWithoutAGroupAnswerByTheirKind) {
    EXPECT_EQ(poll("HuanHua"), std::nullopt);
    // No totem list has been received in this test, hence nullopt. Once there is one, this tab
    // answers true or false.
    EXPECT_EQ(poll("FaBao"), std::nullopt);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(strong, IsEmpty());
    EXPECT_EQ(poll("Somewhere"), false);
}

TEST_F(Collection, ACostHeldDotsActivationAndAStoneDotsAStar) {
    // One situation and the places where its result must show: the answer, the strong list, the
    // row's dot and the overview's dot.
    struct Case {
        const char* name;
        std::vector<proto::OutlookOwned> owned;
        std::vector<std::pair<int, int64_t>> bag;
        bool answer;
        std::vector<std::string> strong;
        bool rowDot;  ///< At category 2, position 3: the starred row.
        bool overview;
    };
    // Strong status 1 stands for an activation that can be paid, status 2 for a star that can be
    // raised. A cost item that no row needs any more is spare: it makes the answer true and dots
    // the overview, but leaves both strong entries off. In the last case the empty extra list
    // reads as star 0, which is below the top, so the item is not spare.
    const std::vector<Case> cases{
        {"nothing", {}, {}, false, {"1:false", "2:false"}, false, false},
        {"cost", {}, {{kStarredCost, 1}}, true, {"1:true", "2:false"}, true, false},
        {"stone", {{kHuanXingCtrlStarred, stars(0)}}, {{kFashionStone, 1}}, true, {"1:false", "2:true"}, true, false},
        {"too few stones",
         {{kHuanXingCtrlStarred, stars(4)}},
         {{kFashionStone, 4}},
         false,
         {"1:false", "2:false"},
         false,
         false},
        {"top star",
         {{kHuanXingCtrlStarred, stars(config::OUTLOOK_MAX_STAR)}},
         {{kFashionStone, 99}},
         false,
         {"1:false", "2:false"},
         false,
         false},
        {"spare of the top star",
         {{kHuanXingCtrlStarred, stars(config::OUTLOOK_MAX_STAR)}},
         {{kStarredCost, 1}},
         true,
         {"1:false", "2:false"},
         false,
         true},
        {"spare without stars",
         {{kHuanXingCtrlStarless, stars(0)}},
         {{kStarlessCost, 2}},
         true,
         {"1:false", "2:false"},
         false,
         true},
        {"no list is star 0",
         {{kHuanXingCtrlStarred, {}}},
         {{kStarredCost, 1}},
         false,
         {"1:false", "2:false"},
         false,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case needs a new login, or the collection and bag of the case before would count
        // too. Both messages must be in before the poll, which judges by what is stored at that
        // moment.
        restart();
        own(test.owned);
        hold(test.bag);
        EXPECT_EQ(poll("Fashion"), test.answer);
        EXPECT_EQ(strongShown(), test.strong);
        EXPECT_EQ(dotsGroup, FASHION);
        EXPECT_EQ(dots.has(2, 3), test.rowDot);
        EXPECT_EQ(dots.has(1), test.overview);
        EXPECT_EQ(ctrl().hasPop("Fashion"), test.answer);
    }
}

TEST_F(Collection, AnAppearanceObtainedElsewhereNeverDots) {
    const config::OutlookRow& obtained = *ctrl().getCfgById(kObtained);
    ASSERT_FALSE(obtained.desc.empty());
    auto& row = config::edit(config::OutlookData).DATA1[kObtained];
    // Gives the row a cost that the bag covers five times over, so a missing item cannot be the
    // reason why no dot appears.
    row.loss = {{.base_id = kStarredCost, .bind = 1, .num = 1}};
    restart();
    hold({{kStarredCost, 5}});
    EXPECT_EQ(poll("Mount"), false);
    EXPECT_TRUE(dots.empty());
}

TEST_F(Collection, AnItemIsSpareOnlyWhenEveryAppearanceItActivatesIsDoneWithIt) {
    // Two rows that share a cost: the starless one, met last in the table, and the starred one.
    config::edit(config::OutlookData).DATA1[kHuanXingCtrlStarless].loss = {
        {.base_id = kStarredCost, .bind = 1, .num = 1}};
    // Restarts on each call so that rows owned in the previous call do not count, and checks that
    // the overview's dot agrees with the list of spares.
    const auto sparesWith = [this](std::vector<proto::OutlookOwned> owned) {
        restart();
        hold({{kStarredCost, 3}});
        own(std::move(owned));
        poll("Fashion");
        EXPECT_EQ(dots.has(1), !ctrl().getCanPieceList(FASHION).empty());
        return ctrl().getCanPieceList(FASHION);
    };
    // The starless row is done once it is activated, the starred one only at the top star. One
    // unfinished row is enough to keep the item, so the first three calls, each with one, find
    // nothing spare.
    EXPECT_THAT(sparesWith({{.id = kHuanXingCtrlStarless, .extra = stars(0)}}), IsEmpty())
        << "the starred one still wants it";
    EXPECT_THAT(
        sparesWith({{.id = kHuanXingCtrlStarless, .extra = stars(0)}, {.id = kHuanXingCtrlStarred, .extra = stars(4)}}),
        IsEmpty());
    EXPECT_THAT(sparesWith({{.id = kHuanXingCtrlStarred, .extra = stars(config::OUTLOOK_MAX_STAR)}}), IsEmpty());
    const std::vector<ItemRecord> spares =
        sparesWith({{.id = kHuanXingCtrlStarred, .extra = stars(config::OUTLOOK_MAX_STAR)},
                    {.id = kHuanXingCtrlStarless, .extra = stars(0)}});
    // Both rows are done now. The shared item is listed once, not once per row, with its whole
    // stack of 3.
    ASSERT_EQ(spares.size(), 1u);
    EXPECT_EQ(spares.front().quantity, 3);
}

// Totems

TEST_F(Collection, TheFirstTotemListIsInitialAndALaterOneAnnouncesOnlyWhatChanged) {
    EXPECT_FALSE(ctrl().isTotemActive(6002));
    // The first list reports each entry as initial, even one at level 0. TOTEM_INFO comes after
    // the achievements.
    receive(proto::U20201{{{6002, 2}, {6001, 0}}});
    EXPECT_THAT(events, ElementsAre("achievement 6002 2 initial", "achievement 6001 0 initial", "totems"));
    EXPECT_TRUE(ctrl().isTotemActive(6002));

    events.clear();
    receive(proto::U20201{{{6002, 2}, {6001, 0}}});
    EXPECT_THAT(events, ElementsAre("totems"));

    events.clear();
    // Levels are compared with the stored ones: 6002 went from 2 to 3 and 6003 is new at 1, so
    // both are reported. 6001 stays at 0 and is not.
    receive(proto::U20201{{{6002, 3}, {6001, 0}, {6003, 1}}});
    EXPECT_THAT(events, ElementsAre("achievement 6002 3", "achievement 6003 1", "totems"));
}

TEST_F(Collection, ATotemDotsWhenItsNextLevelsCostIsHeld) {
    auto& levels = config::edit(config::FabaoData).DATA1[6002];
    // Rows 0 to 2 make level 2 the top. The cost of leaving level 1 is read from row 1, so four of
    // the material item pay for the step to level 2.
    levels.resize(3);
    levels[1].loss = {{.base_id = support::kMaterialItem, .bind = 0, .num = 4}};
    const auto& order = config::FabaoData.DATA2;
    // A totem's dot is placed by its position in DATA2, counted from 1, and not by its skin id.
    const int place = static_cast<int>(std::ranges::find(order, 6002, &config::TotemRow::skin_id) - order.begin()) + 1;

    receive(proto::U20201{{{6002, 1}}});
    EXPECT_EQ(poll("FaBao"), false);
    hold({{support::kMaterialItem, 4}});
    EXPECT_EQ(poll("FaBao"), true);
    EXPECT_THAT(events, ElementsAre(fmt::format("totem dot {}", place)));
    ASSERT_EQ(strong.size(), 1u);
    EXPECT_TRUE(strong[0].showBtn);
    EXPECT_TRUE(strong[0].achievement);

    // At the top level nothing can be raised.
    receive(proto::U20201{{{6002, 2}}});
    // The four items are still in the bag, so it is the level that turns the answer to false.
    EXPECT_EQ(poll("FaBao"), false);
}

// Requests

TEST_F(Collection, RequestsCarryTheirIds) {
    ctrl().activeFashion(kHuanXingCtrlStarred);
    EXPECT_EQ(sent<proto::P16402>().id, kHuanXingCtrlStarred);
    ctrl().getOnFashion(kHuanXingCtrlStarred);
    EXPECT_EQ(sent<proto::P16404>().id, kHuanXingCtrlStarred);
    // A star step names the group as well as the id; the other requests here are checked for an id
    // alone.
    ctrl().reqStarStepUp(TITLE, kTitle);
    EXPECT_EQ(sent<proto::P16407>().group, TITLE);
    EXPECT_EQ(sent<proto::P16407>().id, kTitle);
    ctrl().sendUpgradeTotem(6002);
    EXPECT_EQ(sent<proto::P20202>().skin_id, 6002);
    ctrl().sendIllusionTotem(6003);
    EXPECT_EQ(sent<proto::P20203>().skin_id, 6003);
}

}  // namespace
}  // namespace game
