/*
 * Feeds the achievement controller with server messages and client events, and checks which
 * achievements wait for a claim, which one the banner shows, and how points and levels follow.
 * Progress that reaches a threshold queues the achievement and opens the banner; a tap sends a
 * claim, and the server's confirmation then clears the dot and moves the banner on. The list of
 * dots and the banner are separate states: the banner can close or move on while a dot stays. The
 * claimed list from the server decides what may be queued and what counts towards the points.
 */
#include "data/cfg/AchievementData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_166.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/GetAchievementView.h"
#include "game/bag/EquipEvent.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/huanxing/TotemEvent.h"
#include "game/meiren/MeiRenEvent.h"
#include "support/InGame.h"
#include "sys/ModuleManager.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rows of the shipped catalogue.
constexpr int kMountType = 1;  // ids 1 to 6 reach steps 4 to 9, 10 points each
constexpr int kKillType = 40;  // 401 to 403 at 100, 500 and 1000 kills
// This comes to 11.88 seconds, after which a banner left alone has closed.
constexpr double kBannerSeconds = 540 * 0.022;

class Achievements : public support::InGame {
protected:
    /// Below every level that an achievement asks for.
    static constexpr int kLowLevel = 20;

    // The listeners are added and the sent requests cleared only after the world is entered, so
    // the tests count just what they cause themselves.
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", kLowLevel}});
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(Achievement::POP_UPDATE, [this] { ++popUpdates; });
    }

    static AchievementCtrl& ctrl() { return *AchievementCtrl::instance; }
    void progress(int type, uint32_t num) { receive(proto::U16605{{{proto::fit(type), num}}}); }
    // The list replaces the one before it and does not add to it: sending 1, 2, 3, 101 after a
    // longer list takes the points back from 50 to 40.
    void claimed(std::vector<uint16_t> ids) {
        proto::U16601 list;
        for (const uint16_t id : ids) list.achieved.push_back({id});
        receive(list);
    }
    // The ids come out in ascending order, whatever order they were queued in, and the exact
    // matches below rely on that.
    static std::vector<int> dotted() {
        std::vector<int> ids;
        for (const auto& [id, row] : ctrl().getPopList()) ids.push_back(id);
        return ids;
    }
    // Gives 0 both when the banner is closed and when it is open with nothing to show.
    static int shownId() {
        const auto* banner = dynamic_cast<GetAchievementView*>(findView("GetAchievementView"));
        return banner && banner->getShown() ? banner->getShown()->id : 0;
    }
    static BaseView* findView(std::string_view name) {
        for (BaseView* view : sys::ModuleManager::instance->getOpenViews()) {
            if (view->getUIName() == name) return view;
        }
        return nullptr;
    }

    // Closes the banner only; what was queued keeps its dot.
    void getAchievementCloseAll() {
        ctrl().getAchieveMentClose();
        settle();
    }
    // The restart has to settle before the world is entered again, at the same low level, so that
    // no level achievement is reached by the arrival itself.
    void startOver() {
        GameState::instance->changeState(GameState::State::RESTART);
        settle();
        enterWorld({{"role_lev", kLowLevel}});
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    int popUpdates = 0;
};

using AchievementLogin = support::LoggedIn;

// Uses the plain login fixture, because the SetUp() of Achievements clears the requests counted
// here.
TEST_F(AchievementLogin, AsksForTheClaimedListAndTheProgress) {
    EXPECT_EQ(countSent<proto::P16600>(), 1);
    EXPECT_EQ(countSent<proto::P16604>(), 1);
}

TEST_F(Achievements, AThresholdReachedPopsUpOnceAndWaitsForItsClaim) {
    claimed({});
    // One short of the first threshold, 4, so the value is taken in without a banner or an update.
    progress(kMountType, 3);
    EXPECT_FALSE(isOpen("GetAchievementView"));
    EXPECT_EQ(popUpdates, 0);

    progress(kMountType, 4);
    EXPECT_EQ(shownId(), 1);
    EXPECT_THAT(dotted(), ElementsAre(1));
    EXPECT_TRUE(ctrl().isHaveNeedGetAch());
    EXPECT_EQ(textOf("GetAchievementView/percent"), "4/4");
    EXPECT_EQ(textOf("GetAchievementView/title_0_0_0"), config::lang.format(3852, 9));
    EXPECT_TRUE(find<engine::Widget>("GetAchievementView/btn_1").isEnabled());
    shot("reached");

    // The same value again queues it again, but the banner has shown it.
    progress(kMountType, 4);
    EXPECT_EQ(popUpdates, 2);
    EXPECT_EQ(shownId(), 1);
    advance(kBannerSeconds);
    EXPECT_FALSE(isOpen("GetAchievementView"));

    progress(kMountType, 4);
    EXPECT_FALSE(isOpen("GetAchievementView"));
    // A drop below the threshold leaves it claimable.
    progress(kMountType, 2);
    EXPECT_THAT(dotted(), ElementsAre(1));
    // The stored progress does follow the drop to 2, although the dot stays.
    EXPECT_EQ(ctrl().getModel().getProgress(kMountType), 2);
}

TEST_F(Achievements, AClaimClearsItsDotAndMovesTheBannerOn) {
    claimed({});
    // A value of 5 passes the thresholds 4 and 5, so ids 1 and 2 are queued together and the lower
    // one is shown first.
    progress(kMountType, 5);
    EXPECT_EQ(shownId(), 1);
    tap("GetAchievementView/btn_1");
    EXPECT_EQ(sent<proto::P16603>().id, 1);
    // The tap only asks the server. The dot of 1 stays until U16602 confirms that id.
    EXPECT_THAT(dotted(), ElementsAre(1, 2));

    // Whichever claim is confirmed, the banner takes the next achievement.
    receive(proto::U16602{.id = 9001});
    EXPECT_EQ(shownId(), 2);
    EXPECT_THAT(notices, ElementsAre(config::lang[2065]));
    // This confirms 1 while the banner shows 2. The banner moves past 2 and closes as nothing
    // follows, but 2 is still unclaimed and keeps its dot.
    receive(proto::U16602{.id = 1});
    EXPECT_FALSE(isOpen("GetAchievementView"));
    EXPECT_THAT(dotted(), ElementsAre(2));
    receive(proto::U16602{.id = 2});
    EXPECT_FALSE(ctrl().isHaveNeedGetAch());
    // The latest claim stands first.
    EXPECT_THAT(ctrl().getModel().achievementInfo(), ElementsAre(2, 1, 9001));

    // A claimed achievement is never queued again.
    progress(kMountType, 9);
    // A value of 9 reaches all six thresholds; 1 and 2 are claimed, which leaves 3 to 6.
    EXPECT_THAT(dotted(), ElementsAre(3, 4, 5, 6));
}

TEST_F(Achievements, AClaimedListClearsWhatEarlierProgressQueuedOfIt) {
    progress(kMountType, 5);  // before the list: 1 and 2 look unclaimed
    EXPECT_EQ(shownId(), 1);
    claimed({1, 2});
    EXPECT_FALSE(ctrl().isHaveNeedGetAch());
    // One update came from the progress and one from the list that removed both dots.
    EXPECT_EQ(popUpdates, 2);
    // The banner keeps what it shows; a claim confirmation moves it on, and nothing is left.
    receive(proto::U16602{.id = 9001});
    EXPECT_FALSE(isOpen("GetAchievementView"));
}

TEST_F(Achievements, PointsAddUpByGroupAndALevelChangeIsTold) {
    claimed({1, 2, 3, 4, 101, 9001});  // 40 + 10 points, and a token task
    // The first list sets the level without a notice, even though its 50 points already make level
    // 2.
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_EQ(ctrl().getModel().totalPoint().at(1), 50);
    EXPECT_EQ(ctrl().getModel().totalnum(), 50);
    // Level 2 begins exactly at 50 points, and the level stops at 5 however many points there are.
    EXPECT_EQ(AchievementModelModel::getLevel(49), 1);
    EXPECT_EQ(AchievementModelModel::getLevel(50), 2);
    EXPECT_EQ(AchievementModelModel::getLevel(100000), 5);

    claimed({1, 2, 3, 101});            // back to 40
    receive(proto::U16602{.id = 201});  // 10 more
    // A fall is told as well as a rise: 40 points give level 1, then 201 brings 50 and level 2.
    // The level notice comes before the one for the claim.
    EXPECT_THAT(notices, ElementsAre(config::lang.format(3851, 1), config::lang.format(3851, 2), config::lang[2065]));
    // The 10 points of 201 go to group 2, so the total of 50 is now 40 and 10.
    EXPECT_EQ(ctrl().getModel().totalPoint().at(2), 10);
}

TEST_F(Achievements, TheClientCountsItsOwnSources) {
    claimed({});
    setAttr("role_lev", 80);
    EXPECT_THAT(dotted(), ElementsAre(101, 102));
    getAchievementCloseAll();

    sys::fire(ExteriorEvent::GROWNUP_INFO, GrownUpInfo{.type = 1, .step = 5});
    sys::fire(ExteriorEvent::GROWNUP_INFO, GrownUpInfo{.type = 7, .step = 3});
    sys::fire(ExteriorEvent::GROWNUP_INFO, GrownUpInfo{.type = 8, .step = 3});
    sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, 6001, 5, true);
    sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, 6999, 9, false);
    sys::fire(MeiRenEvent::ACHIEVEMENT, 1, 3, true);
    // Step 5 of type 1 gives ids 1 and 2, just as server progress would. 101 and 102 are still
    // here from the level change, since closing the banner did not claim them.
    EXPECT_THAT(dotted(), ElementsAre(1, 2, 101, 102, 301, 311, 312));
    EXPECT_EQ(ctrl().getModel().getProgress(25), 3);

    // With nothing worn, the lowest colour counts as 3 and no piece is above it.
    sys::fire(EquipEvent::EQUIP_LIST, std::vector<ItemInfo>{});
    EXPECT_EQ(ctrl().getModel().getProgress(7), 0);
    EXPECT_EQ(ctrl().getModel().getProgress(10), 0);
    EXPECT_EQ(ctrl().getModel().progressList().size(), 9u);  // the unknown line 8 counts nothing
}

TEST_F(Achievements, WornPiecesAreTestedByTheLowestButStoredAsTheCountAboveIt) {
    claimed({});
    std::vector<proto::ItemEntry> pieces;
    // Slots count from 1, so the first piece has id 701 and base id 1003001, and no two pieces
    // share an id or a position.
    for (uint16_t slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) {
        pieces.push_back({.id = 700u + slot, .base_id = 1003000u + slot, .bind = 1, .quantity = 1, .pos = slot});
    }
    receive(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, pieces});
    // All ten are of the third tier and the fourth colour.
    EXPECT_THAT(dotted(), ElementsAre(221, 222, 231));
    // Without further arguments the result is the number of pieces above the lowest one, 0 here
    // because all ten are alike. Asked with 1, types 9 and 10 give the lowest tier and colour
    // themselves, 3 and 4, and those are what reached the thresholds.
    EXPECT_EQ(ctrl().getModel().getProgress(9), 0);
    EXPECT_EQ(ctrl().getModel().getProgress(10), 0);
    EXPECT_EQ(ctrl().getModel().getProgress(9, 1), 3);
    EXPECT_EQ(ctrl().getModel().getProgress(10, 1, 5), 0);
    EXPECT_EQ(ctrl().getModel().getProgress(10, 1), 4);
}

TEST_F(Achievements, ARestartForgetsEverything) {
    claimed({1});
    // 600 kills pass 100 and 500 but not 1000, so there are dots, progress and a claimed id for
    // the restart to drop.
    progress(kKillType, 600);
    startOver();
    EXPECT_FALSE(ctrl().isHasGot(1));
    EXPECT_FALSE(ctrl().isHaveNeedGetAch());
    // The total goes back to having no value, which is not the same as 0 points.
    EXPECT_EQ(ctrl().getModel().totalnum(), std::nullopt);
    EXPECT_EQ(ctrl().getModel().getProgress(kKillType), 0);
}

}  // namespace
}  // namespace game
