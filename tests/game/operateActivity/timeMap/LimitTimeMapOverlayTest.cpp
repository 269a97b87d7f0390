// The overlay over a limited-time map against a scripted server: the map's state rows and their clocks, the wave's
// announcement, the rewards filled once an opening, automatic battle kept on, and the ways out and back.
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_130.h"
#include "game/base/NoticeEvent.h"
#include "game/common/GameItem.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "game/operateActivity/timeMap/ShenShouValleyInfoView.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr uint32_t kValley = 100000;
constexpr int kValleyMap = 1400;
constexpr std::string_view kOverlay = "OperateMapSceneView";
// Index of the text in config::lang that timeText shows when there is no time to count.
constexpr int kNone = 314;

// Puts the role on the valley's map and plays the server's side. A test calls arrive() first and
// state() afterwards, because the overlay opens on arrival but fills its rows and rewards when a
// state comes in.
class LimitTimeMapOverlay : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    // Base for the end times that the tests send: a wait of 75 seconds is now() + 75.
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }

    /// The valley's map description with `rewards` rewards for its monsters, then the role on its map.
    void arrive(int rewards = 5) {
        proto::U30852 config{.act_id = kValley, .pos_lis = {{.wave = 1, .pos = {{1500, 1080}}}}};
        for (int i = 1; i <= rewards; ++i)
            config.monster_gain.push_back({.base_id = 3010003, .quantity = proto::fit(i)});
        // Goes out before the scene change, so the rewards are there by the time the overlay
        // opens.
        receive(config);
        changeScene(kValleyMap);
        settle();
    }
    // With just a type given, the state belongs to the valley, counts 3 monsters and carries no
    // clock; actId plays the state of another event.
    void state(uint8_t type, uint16_t mon = 3, uint32_t time = 0, uint32_t actId = kValley) {
        receive(proto::U30813{.act_id = actId, .type = type, .mon = mon, .time = time, .wave = 1});
    }
    std::string at(std::string_view path) const { return fmt::format("{}/{}", kOverlay, path); }
    int rewardsShown() {
        int shown = 0;
        // Counts visible cells and not rewards received, so the result cannot exceed kRewardCells.
        for (int cell = 1; cell <= ShenShouValleyInfoView::kRewardCells; ++cell)
            shown += isShown(at(fmt::format("item_{}", cell))) ? 1 : 0;
        return shown;
    }
    // 0 means that the panel is fully in; a negative x means that it is out or still sliding.
    float panelX() { return find(at("infoNode")).getPosition().x; }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(LimitTimeMapOverlay, OnTheMapTheHudMakesRoomAndTheOverlayAsksForTheState) {
    arrive();
    // Stops the test here if the overlay is missing, since the checks below read nodes inside it.
    ASSERT_TRUE(isOpen(kOverlay));
    EXPECT_EQ(countSent<proto::P30812>(), 1);
    EXPECT_EQ(textOf(at("fbNameText")), config::lang[3609]);
    for (const char* part : {"NewPanelNode", "mapButton"}) EXPECT_FALSE(isShown(part)) << part;
    for (const char* part : {"RolePanelNode", "SkillPanelNode"}) EXPECT_TRUE(isShown(part)) << part;

    // Before any state the show tab only says that there is nothing yet.
    tap(at("showBtn"));
    // Comparing the whole vector also catches a second notice. The panel must stay out after this
    // tap.
    EXPECT_EQ(notices, std::vector{config::lang[FuBenInfoTexts::kNothingYet]});
    EXPECT_LT(panelX(), 0);
}

TEST_F(LimitTimeMapOverlay, AWaitCountsDownToTheWaveAnnouncesItInItsLastSecondAndKeepsItsLastValue) {
    arrive();
    state(proto::U30813::kWaiting, 0, now() + 75);
    EXPECT_EQ(textOf(at("timeText")), "01:15");
    EXPECT_FALSE(isShown(at("flushDesc")));
    advance(1);
    EXPECT_EQ(textOf(at("timeText")), "01:14");
    shot("waiting");
    // 73.9 of the 75 seconds have now been advanced, so the announcement is not due yet. It must
    // show at 74.5 and be gone again at 75.5.
    advance(72.9);
    EXPECT_FALSE(isShown(at("newMonsterImg")));
    advance(0.6);
    EXPECT_TRUE(isShown(at("newMonsterImg"))) << "within half a second of one second left";
    advance(1);
    EXPECT_FALSE(isShown(at("newMonsterImg"))) << "for one second";
    // 78.5 seconds in, the wait is over, yet the text must not reach 00:00 or turn negative.
    advance(3);
    EXPECT_EQ(textOf(at("timeText")), "00:01") << "the count stops on its last second";

    // 90000 seconds are 86400 + 3600, one day and one hour, so the text leaves the minutes and
    // seconds form for two units with a 1 each.
    state(proto::U30813::kWaiting, 0, now() + 90000);
    EXPECT_EQ(textOf(at("timeText")), "1" + config::lang[213] + "1" + config::lang[214]);
    // A wait that has passed shows no time, no count and no announcement.
    state(proto::U30813::kWaiting, 0, now() - 5);
    EXPECT_EQ(textOf(at("timeText")), config::lang[kNone]);
    advance(2);
    EXPECT_FALSE(isShown(at("newMonsterImg")));
}

TEST_F(LimitTimeMapOverlay, AWaveOnTheMapShowsItsLineAndOnlyANewOneIsAnnounced) {
    arrive();
    // The first state after arrival finds five monsters already there, so the wave counts as an
    // old one and is not announced.
    state(proto::U30813::kWaveOn, 5);
    EXPECT_TRUE(isShown(at("flushDesc")));
    EXPECT_FALSE(isShown(at("timeText")));
    EXPECT_EQ(textOf(at("monsterNumText")), "5");
    EXPECT_FALSE(isShown(at("newMonsterImg")));
    // The wave number is the same as before; the count of 0 is what brings the announcement.
    state(proto::U30813::kWaveOn, 0);
    EXPECT_TRUE(isShown(at("newMonsterImg")));
    shot("new-wave");
    // Just past the one second for which the announcement stays.
    advance(1.1);
    EXPECT_FALSE(isShown(at("newMonsterImg")));
    // The end of the event brings the time text back in place of the wave's line, with no time to
    // show.
    state(proto::U30813::kFinished, 0);
    EXPECT_TRUE(isShown(at("timeText")));
    EXPECT_EQ(textOf(at("timeText")), config::lang[kNone]);
}

TEST_F(LimitTimeMapOverlay, TheFirstStateFillsTheRewardsOnceAndBringsThePanelIn) {
    arrive(5);
    state(proto::U30813::kWaveOn);
    // Leaves the panel time to slide in; x is 0 once it has arrived.
    advance(0.5);
    EXPECT_EQ(rewardsShown(), 5);
    EXPECT_FLOAT_EQ(panelX(), 0);
    shot("panel-in");
    // A later state of another event leaves the rewards as they were.
    receive(proto::U30852{.act_id = kValley + 1, .monster_gain = {{.base_id = 3010003, .quantity = 1}}});
    // The other event's description holds a single reward, so a refill would bring the count down
    // from 5 to 1.
    state(proto::U30813::kWaveOn, 2, 0, kValley + 1);
    EXPECT_EQ(rewardsShown(), 5);
    tap(at("hideBtn"));
    advance(0.5);
    EXPECT_LT(panelX(), 0);
    EXPECT_TRUE(isShown(at("showBtn")));
}

TEST_F(LimitTimeMapOverlay, TenRewardsShowEightAndNoDescriptionLeavesThePanelOutUntilTapped) {
    arrive(10);
    state(proto::U30813::kWaveOn);
    // The panel has 8 cells, so the last two of the ten rewards stay unseen.
    EXPECT_EQ(rewardsShown(), 8);

    // Rewards are filled once an opening, so the next case needs a newly opened overlay.
    OperateTimeMapCtrl::instance->closeMapOverlay();
    settle();
    receive(proto::U30852{.act_id = kValley});
    OperateTimeMapCtrl::instance->openMapOverlay();
    settle();
    // No description was sent for kValley + 7, so this state has no rewards to bring the panel in
    // with.
    state(proto::U30813::kWaveOn, 4, 0, kValley + 7);
    advance(0.5);
    EXPECT_LT(panelX(), 0);
    // Before the first state this tab gave just a notice; now that a state has come, it brings the
    // panel in even without rewards.
    tap(at("showBtn"));
    advance(0.5);
    EXPECT_FLOAT_EQ(panelX(), 0);
}

TEST_F(LimitTimeMapOverlay, EveryStateRestartsAutomaticBattle) {
    arrive();
    state(proto::U30813::kWaiting, 0, now() + 30);
    EXPECT_TRUE(OperateCtl::instance->isHang());
    // Without this stop, battle would still be running from the first state and the last check
    // would prove nothing.
    OperateCtl::instance->stopHang();
    EXPECT_FALSE(OperateCtl::instance->isHang());
    state(proto::U30813::kWaveOn, 4);
    EXPECT_TRUE(OperateCtl::instance->isHang());
}

TEST_F(LimitTimeMapOverlay, ExitSendsTheLeaveOnceAndClosesEvenWhenTheServerKeepsThePlayer) {
    arrive();
    // Forgets the requests made on arrival, so the checks below cover the exit alone.
    peer().clearSent();
    tap(at("exitBtn"));
    EXPECT_EQ(countSent<proto::P13014>(), 1);
    // No scene change has come from the server at this point, so the tap itself must close the
    // overlay.
    EXPECT_FALSE(isOpen(kOverlay));

    // Back on a field map the state goes and the HUD comes back; the next arrival asks afresh and fills anew.
    changeScene(kStartMap, kStartPos);
    settle();
    EXPECT_FALSE(OperateActivityCtrl::instance->model().getMapViewInfoData());
    EXPECT_TRUE(isShown("NewPanelNode"));
    peer().clearSent();
    // Three rewards in place of the default five, so the count below shows that the new
    // description was used.
    arrive(3);
    EXPECT_EQ(countSent<proto::P30812>(), 1);
    state(proto::U30813::kWaveOn);
    EXPECT_EQ(rewardsShown(), 3);
}

}  // namespace
}  // namespace game
