// The operated events' controller against a scripted server: the open lists and the group buttons that follow the
// events' descriptions, the claims handed to the model, the limited-time map's places and the effect rain.
#include <gmock/gmock.h>

#include "data/cfg/ActSrvEffectData.h"
#include "data/proto/proto_308.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEffectControl.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr uint32_t kLoginGift = 100100;
constexpr uint32_t kOperateActivityCtrlTotalCharge = 101000;
constexpr uint32_t kValley = 100000;
// Buttons are found by node name: a fixed prefix and the number of the group, here 3.
constexpr std::string_view kGroupThree = "fun_open_operate_activity_3";

// Drives the controller only through received messages and reads back what it sent, the nodes on
// screen and the model. The effect rain's tests build on it too.
class OperateActivityCtrlTest : public support::InGame {
protected:
    static OperateActivityCtrl& ctrl() { return *OperateActivityCtrl::instance; }
    // A day past the server's time, so that an event listed with it stays open for the whole test.
    static uint32_t later() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()) + 86400; }

    // Sends the full list of operated events. It replaces the list before it, so an event left out
    // is gone, whereas U30807 below adds to the list.
    void openList(std::vector<proto::ActTerm> list) {
        receive(proto::U30802{.type = proto::P30801::kOperated, .list = std::move(list)});
    }
    bool hasButton(std::string_view atom) { return findNode(atom) != nullptr; }
};

TEST_F(OperateActivityCtrlTest, AGroupButtonComesWithTheEventsDescriptionAndGoesWithTheListThatDropsIt) {
    // Naming an event in the list is enough to make the controller ask for its state and its
    // description. Its rows are asked for with P30850 only once the description has arrived.
    openList({{.id = kLoginGift, .end_time = later()}});
    EXPECT_EQ(sent<proto::P30803>().id, kLoginGift);
    EXPECT_EQ(sent<proto::P30890>().act_id, kLoginGift);
    EXPECT_FALSE(hasButton(kGroupThree)) << "no button before the event's description";
    EXPECT_FALSE(hasSent<proto::P30850>());

    receive(proto::U30891{.act_id = kLoginGift, .group = 3, .name = "登陆有礼"});
    EXPECT_EQ(sent<proto::P30850>().act_id, kLoginGift);
    EXPECT_TRUE(hasButton(kGroupThree));
    // A second event of the group keeps the one button while either shows.
    receive(proto::U30807{
        .type = proto::P30801::kOperated,
        .list = {{.id = kOperateActivityCtrlTotalCharge, .end_time = later()}, {.id = kValley, .end_time = later()}}});
    receive(proto::U30891{.act_id = kOperateActivityCtrlTotalCharge, .group = 3});
    // One event from the first list and two added by U30807, which left the first in place.
    EXPECT_EQ(ctrl().model().getOpenUpData().size(), 3u);
    receive(proto::U30891{.act_id = kValley, .group = 6});
    EXPECT_TRUE(hasButton("fun_open_operate_activity_6")) << "on the new-function panel";
    shot("group-buttons");

    // Both events of group 3 are missing from this list, so nothing holds their shared button any
    // more. The frames run by settle let the removal finish before the node is looked for.
    openList({{.id = kValley, .end_time = later()}});
    settle();
    EXPECT_FALSE(hasButton(kGroupThree));
}

TEST_F(OperateActivityCtrlTest, ADescriptionOfAnEventThatNoListNamesBringsNoButton) {
    openList({{.id = kLoginGift, .end_time = later()}});
    receive(proto::U30891{.act_id = kLoginGift, .group = 3});
    EXPECT_TRUE(hasButton(kGroupThree));
    // The answer to a question of the last list crosses a list that leaves the event out.
    openList({{.id = kValley, .end_time = later()}});
    // The description is the same one that brought the button before. What differs is the open
    // list, which must be consulted when the answer arrives and not only when the question is
    // sent.
    receive(proto::U30891{.act_id = kLoginGift, .group = 3});
    EXPECT_FALSE(hasButton(kGroupThree));
    // An id that no list has ever named is treated like one that was dropped.
    receive(proto::U30891{.act_id = 109999, .group = 3});
    EXPECT_FALSE(hasButton(kGroupThree));
}

TEST_F(OperateActivityCtrlTest, ClaimResultsReachTheirKindsRows) {
    receive(proto::U30851{
        .act_id = kOperateActivityCtrlTotalCharge,
        .libs = {{.lib_id = 1, .type = "0", .value = "100"}, {.lib_id = 2, .type = "0", .value = "500"}}});
    // An amount of 300 covers row 1, which needs 100, but not row 2, which needs 500.
    receive(proto::U30804{.id = kOperateActivityCtrlTotalCharge, .list = {{.value = 300}}});
    const std::vector<OperateRow>* rows = ctrl().model().getTotalChargeDatas(kOperateActivityCtrlTotalCharge);
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE((*rows)[0].canGet);
    EXPECT_FALSE((*rows)[1].canGet);
    ctrl().getCollectAward(1);
    EXPECT_EQ(sent<proto::P30805>().lib, 1u);
    // The claim's answer marks row 1 as taken. Row 2 is still short at 300 of 500, so nothing is
    // left to claim and the event's dot goes out.
    receive(proto::U30806{.id = kOperateActivityCtrlTotalCharge, .lib = 1});
    EXPECT_TRUE((*ctrl().model().getTotalChargeDatas(kOperateActivityCtrlTotalCharge))[0].his);
    EXPECT_FALSE(ctrl().model().getRedPointData(kOperateActivityCtrlTotalCharge));
}

TEST_F(OperateActivityCtrlTest, TheLimitedMapsPlaceIsOneOfTheWavesPlacesAndNoneForAWaveWithout) {
    // Wave 1 has two places, wave 2 is listed with none, and wave 3 is not listed at all.
    receive(proto::U30852{.act_id = kValley, .pos_lis = {{.wave = 1, .pos = {{100, 200}, {300, 400}}}, {.wave = 2}}});
    EXPECT_FALSE(OperateTimeMapCtrl::instance->getMapMonsterPos()) << "outside the map";
    receive(proto::U30813{.act_id = kValley, .type = 1, .mon = 5, .wave = 1});
    const auto place = OperateTimeMapCtrl::instance->getMapMonsterPos();
    ASSERT_TRUE(place);
    // Either place of the wave is a right answer, so the test must not expect a particular one.
    EXPECT_TRUE(*place == engine::Vec2(100, 200) || *place == engine::Vec2(300, 400));
    EXPECT_EQ(OperateTimeMapCtrl::instance->getCurTimeMapActId(), static_cast<int>(kValley));
    // An empty wave and an unlisted one both give no place. Coming after wave 1, they also show
    // that its place does not linger.
    for (const uint16_t wave : {2, 3}) {
        receive(proto::U30813{.act_id = kValley, .type = 1, .wave = wave});
        EXPECT_FALSE(OperateTimeMapCtrl::instance->getMapMonsterPos()) << "wave " << wave;
    }
    receive(proto::U30810{.act_id = kValley, .time = later()});
    ASSERT_EQ(OperateTimeMapCtrl::instance->getMapCountTimeData().size(), 1u);
    OperateTimeMapCtrl::instance->enterTimeMap(static_cast<int>(kValley));
    EXPECT_EQ(sent<proto::P30815>().act_id, kValley);
}

// Tests of the effect rain, which plays one shower at a time and keeps further ids in a queue.
// spawned() is a running total, so the tests compare differences and not the bare count.
class EffectRainTest : public OperateActivityCtrlTest {
protected:
    static constexpr uint32_t kShower = 4000304;
    static constexpr uint32_t kOtherShower = 4000306;
    static constexpr uint32_t kNotPlayed = 4000301;

    static OperateActivityEffectControl& rain() { return ctrl().effects(); }
    static size_t onBarrage() { return sys::LayerManager::instance->getBarrageLayer().getChildrenCount(); }

    /// Runs frames until the shower that plays ends: the queue moves on, or the rain stops.
    void untilShowerEnds() {
        const size_t waitingBefore = rain().waiting();
        // With ids waiting, a shorter queue marks the end; with none, only isPlaying() turning
        // false does. The bound of 1000 frames makes a rain that does not end fail the test
        // instead of hanging it.
        for (int frame = 0; frame < 1000 && rain().isPlaying() && rain().waiting() == waitingBefore; ++frame) tick(1);
    }
};

TEST_F(EffectRainTest, AShowerSpawnsOverThreeStepsOnTheBarrageLayerAndEachParticleIsGoneAfterItsFall) {
    receive(proto::U30825{.eff = kShower});
    ASSERT_TRUE(rain().isPlaying());
    // Stops the shower that the message started and waits for an empty layer, so that the measured
    // shower starts from nothing.
    rain().dispose();
    runUntil([] { return onBarrage() == 0; }, 8);

    // The frames that spawn, from the shower's first: 46 particles a step of 45 frames, on every second frame.
    const int64_t before = rain().spawned();
    rain().playEff(kShower);
    std::vector<int> spawningFrames;
    for (int frame = 0; frame < 1000 && rain().isPlaying(); ++frame) {
        const int64_t spawned = rain().spawned();
        tick(1);
        if (rain().spawned() > spawned) spawningFrames.push_back(frame);
        if (frame == 120) shot("effect-rain");
    }
    EXPECT_EQ(rain().spawned() - before, 138);
    ASSERT_FALSE(spawningFrames.empty());
    // Within a step of 45 frames, frames 0, 2 and so on to 44 spawn: 23 frames of 2 particles make
    // 46. The third step covers frames 90 to 134, so the last spawning frame lies 134 after the
    // first, and the total is 3 * 46 = 138.
    EXPECT_EQ(spawningFrames.back() - spawningFrames.front(), 134) << "135 frames of particles";
    // The shower ends when it stops spawning, while its last particles are still falling.
    EXPECT_GT(onBarrage(), 0u);
    runUntil([] { return onBarrage() == 0; }, 8);
}

TEST_F(EffectRainTest, AQueuedShowerStartsOnTheFrameAfterTheOneBeforeEnds) {
    rain().playEff(kShower);
    rain().playEff(kOtherShower);
    constexpr int64_t kParticlesOfAShower = 138;
    const int64_t before = rain().spawned();
    std::vector<int64_t> madeBy;  // particles made up to each frame
    for (int frame = 0; frame < 1000 && rain().isPlaying(); ++frame) {
        tick(1);
        madeBy.push_back(rain().spawned() - before);
    }
    // The first frame whose total reaches 138 is the last one on which the first shower spawns.
    // The entries after it are the frame that ends the shower and the first frame of the next.
    const auto firstEnds = std::ranges::find(madeBy, kParticlesOfAShower);
    ASSERT_NE(firstEnds, madeBy.end());
    // Guards the reads of the two entries after firstEnds.
    ASSERT_GT(madeBy.end() - firstEnds, 2);
    EXPECT_EQ(firstEnds[1], kParticlesOfAShower) << "the frame that ends a shower spawns nothing";
    EXPECT_EQ(firstEnds[2], kParticlesOfAShower + 2) << "the next shower spawns on its first frame";
    EXPECT_EQ(madeBy.back(), 2 * kParticlesOfAShower);
}

TEST_F(EffectRainTest, QueuedShowersPlayInTurnAnUnplayableOneIsSkippedAndASixthIsDropped) {
    receive(proto::U30825{.eff = kNotPlayed});
    EXPECT_FALSE(rain().isPlaying());
    receive(proto::U30825{.eff = kShower});
    // With a shower playing, these six ids go to the queue. An unplayable id takes up a place like
    // any other, so the first five fill it and the last is dropped.
    for (const uint32_t eff : {kNotPlayed, kOtherShower, kShower, kShower, kShower, kOtherShower})
        receive(proto::U30825{.eff = eff});
    EXPECT_EQ(rain().waiting(), OperateActivityEffectControl::kMostWaiting);
    untilShowerEnds();
    // The unplayable id at the head of the queue gives way at once to the one behind it.
    EXPECT_TRUE(rain().isPlaying());
    // Five were waiting: the unplayable id was discarded and kOtherShower began to play, which
    // leaves the three kShower.
    EXPECT_EQ(rain().waiting(), 3u);
    ctrl().removeAllEffect();
    EXPECT_FALSE(rain().isPlaying());
    // removeAllEffect stops what plays but leaves the queue as it was.
    EXPECT_EQ(rain().waiting(), 3u);
}

TEST_F(EffectRainTest, AnyPlayValueButOneAndAnIdWithoutARowGiveWayToTheIdBehind) {
    constexpr uint32_t kWithoutRow = 4000399;
    // The table is edited so that the row's play value is 2, which must count as not playable:
    // only 1 plays.
    config::edit(config::ActSrvEffectData).actEff[static_cast<int>(kNotPlayed)].play_eff = 2;
    receive(proto::U30825{.eff = kShower});
    for (const uint32_t eff : {kNotPlayed, kWithoutRow, kOtherShower}) receive(proto::U30825{.eff = eff});
    untilShowerEnds();
    EXPECT_TRUE(rain().isPlaying());
    // All three ids have left the queue at one shower's end: two were passed over and the third is
    // playing.
    EXPECT_EQ(rain().waiting(), 0u);
}

}  // namespace
}  // namespace game
