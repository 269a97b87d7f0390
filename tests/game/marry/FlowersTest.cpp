/*
 * Covers giving flowers, the list of flowers received, and the rain of petals that some flowers
 * bring. The screen and list tests go through the hall's controller and server messages, while the
 * rain tests drive a FlowerControl of their own with made-up flower rows. That control plays one
 * kind at a time and keeps a short queue behind it; kinds that cannot play are passed over when
 * their turn comes. Time moves only by ticks, so showers are followed frame by frame.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_121.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/marry/FlowerControl.h"
#include "game/marry/FlowerReceiveView.h"
#include "game/marry/FlowerTexts.h"
#include "game/marry/FlowerView.h"
#include "game/marry/MarryHallScenario.h"
#include "support/Items.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr int kRose = 4000301;      // sort 1, no rain
constexpr int kRoses = 4000302;     // sort 2, rains
constexpr int kBlueRose = 4000304;  // sort 3, rains with the heart
constexpr int kGoldShop = 1;
constexpr Int64 kOther{support::TestClient::kServerId << 6, 22};

class Flowers : public MarryHallScenario {
protected:
    void openFor(Int64 rid) {
        ctrl().openFlowerView(rid);
        settle();
    }
    void answerInfo(Int64 rid, std::string name) {
        // A man with his weapon and wings.
        receive(proto::U17302{
            .rid = rid, .name = std::move(name), .lev = 200, .sex = 1, .show_arg = {{46, 1}, {65, 3002}, {66, 4001}}});
    }
    void gift(Int64 rid, std::string name, int flower) {
        receive(proto::U30953{.rid = rid, .name = std::move(name), .sex = 1, .flower = proto::fit(flower), .num = 1});
    }
    // Counts everything on the shared barrage layer, so it shows what is in the air and not how
    // much was spawned.
    static size_t onBarrage() { return sys::LayerManager::instance->getBarrageLayer().getChildrenCount(); }
};

TEST_F(Flowers, TheScreenAsksItsPlayerAndCharmAndShowsTheHistoryWithNamesAsWritten) {
    openFor(kPartner);
    ASSERT_TRUE(isOpen("FlowerUI"));
    EXPECT_EQ(sent<proto::P17300>().rid, kPartner);
    EXPECT_EQ(sent<proto::P30950>().rid, kPartner);
    EXPECT_EQ(textOf("name_txt"), "人名人名");
    answerInfo(kOther, "别人");
    // The screen takes only the answer whose rid is its own player's, and keeps the layout's
    // sample name until that one comes.
    EXPECT_EQ(textOf("name_txt"), "人名人名") << "an answer for another role";
    answerInfo(kPartner, "<b>青</b>");
    EXPECT_EQ(textOf("name_txt"), "<b>青</b>");

    // The type decides the order of the two names: type 1 puts the screen's player first, type 2
    // the other person. The third entry has a type that the list does not write out.
    receive(proto::U30951{.charm = 88,
                          .his = {{.type = 1, .name = "白", .id = kRose},
                                  {.type = 2, .name = "<font color='#ff0000'>红</font>", .id = kRoses},
                                  {.type = 3, .name = "黑", .id = kRose}}});
    EXPECT_EQ(textOf("intimate_num"), "88");
    EXPECT_EQ(textOf("ListView_1/0"), config::lang.format(FlowerTexts::kGift, "<b>青</b>", "白", "玫瑰"));
    EXPECT_EQ(textOf("ListView_1/1"),
              config::lang.format(FlowerTexts::kGift, "<font color='#ff0000'>红</font>", "<b>青</b>", "九十九朵玫瑰"));
    EXPECT_THAT(textOf("ListView_1/2"), testing::Not(HasSubstr("黑")));
    // A second opening while it is open changes nothing, whoever it is for.
    openFor(kOther);
    EXPECT_EQ(countSent<proto::P30950>(), 1);
}

TEST_F(Flowers, ACardGivesOneFlowerAndWithNoneHeldOffersToBuyOneUntilTheBagHasIt) {
    // The shop's offer arrives before the tap, so the purchase window can find the rose.
    receive(proto::U12101{kGoldShop, {{.base_id = kRose, .price = 20}}});
    openFor(kPartner);
    EXPECT_EQ(textOf("ListView_tab/0/has_txt"), config::lang.format(FlowerTexts::kHeld, 0));
    EXPECT_EQ(textOf("ListView_tab/0/button_1_0"), config::lang[FuBenLobbyTexts::kBuy]);
    tap("ListView_tab/0/button_1_0");
    settle();
    EXPECT_TRUE(isOpen("QuickPurchaseUI"));
    EXPECT_FALSE(hasSent<proto::P30952>());
    closeOpenedWindows();

    openFor(kPartner);
    // The screen is already open, so both the count and the button's caption must change in place
    // from buying to giving.
    receive(proto::U16003{config::STORAGETYPE_BAG, {support::itemEntry(7, kRose, 3)}});
    EXPECT_EQ(textOf("ListView_tab/0/has_txt"), config::lang.format(FlowerTexts::kHeld, 3));
    EXPECT_EQ(textOf("ListView_tab/0/button_1_0"), config::lang[FlowerTexts::kGive]);
    tap("ListView_tab/0/button_1_0");
    const auto given = sent<proto::P30952>();
    EXPECT_EQ(given.rid, kPartner);
    EXPECT_EQ(given.flower, static_cast<uint32_t>(kRose));
    // Three are held, but a tap gives a single one.
    EXPECT_EQ(given.num, 1u);
}

TEST_F(Flowers, TheReceivedListShowsTheFinestFirstEmptiesTheButtonAndTakesNoLaterGift) {
    gift(kPartner, "<b>青</b>", kRose);
    gift(kPartner, "<b>青</b>", kRose);
    // The finest flower comes last on purpose, so its first place in the list can only come from
    // sorting: kBlueRose is of sort 3, the roses of sort 1.
    gift(kOther, "白", kBlueRose);
    settle();
    ASSERT_TRUE(isShown("flowerBtn"));
    tap("flowerBtn");
    settle();
    ASSERT_TRUE(isOpen("FlowerReceiveUI"));
    // Opening the list takes over the waiting gifts, which leaves the button nothing to announce.
    EXPECT_FALSE(isShown("flowerBtn"));
    auto& list = ctrl().view<FlowerReceiveView>();
    // The two equal gifts from the same giver stay two rows; they are not added up.
    ASSERT_EQ(list.shownGifts().size(), 3u);
    EXPECT_EQ(list.shownGifts().front().flower, static_cast<uint32_t>(kBlueRose));
    // The finest kind is highlighted; the giver's name stands as written.
    EXPECT_TRUE(isShown("receiveList/0/effNode"));
    EXPECT_FALSE(isShown("receiveList/1/effNode"));
    EXPECT_THAT(textOf("receiveList/1"), HasSubstr("<b>青</b>"));

    // A gift that comes while the list is open waits behind the button instead, so the list keeps
    // its three rows.
    gift(kOther, "白", kRose);
    settle();
    EXPECT_TRUE(isShown("flowerBtn"));
    EXPECT_EQ(list.shownGifts().size(), 3u);

    peer().clearSent();
    tap("receiveList/0/Button_6");
    settle();
    // Row 0 is the blue rose, so the screen opens for its giver, kOther.
    EXPECT_EQ(sent<proto::P30950>().rid, kOther);
    // The screen stands over the list; asked again meanwhile, for anyone, it stays as it is.
    ctrl().openFlowerView(kPartner);
    settle();
    EXPECT_EQ(countSent<proto::P30950>(), 1);
}

TEST_F(Flowers, AGiftThatRainsPlaysOnTheBarrageLayerAndAChangeOfSceneStopsIt) {
    // A flower without rain goes first, to show that the message alone puts nothing on the layer.
    receive(proto::U30954{.flower = kRose});
    tick(50);
    EXPECT_EQ(onBarrage(), 0u);
    receive(proto::U30954{.flower = kRoses});
    tick(50);
    EXPECT_GT(onBarrage(), 0u);
    changeScene(1001);
    // What is in the air still falls, but no more comes.
    size_t falling = onBarrage();
    for (int frame = 0; frame < 90; ++frame) {
        tick(1);
        // Compared with the frame before and not with the start, so a single new petal fails even
        // after others have gone.
        EXPECT_LE(onBarrage(), falling) << frame;
        falling = onBarrage();
    }
    runUntil([] { return onBarrage() == 0; }, 10);
}

class FlowerRainTest : public Flowers {
protected:
    void SetUp() override {
        Flowers::SetUp();
        auto& flowers = config::edit(config::MarryData).flower;
        // Eight kinds with the same short shower, so the tests change only the fields they are
        // about. Each row is replaced whole, and no other value remains from the table.
        for (int kind = kFirstKind; kind < kFirstKind + 8; ++kind) {
            flowers[kind] = {.id = kind,
                             .play_eff = 1,
                             .play_time = 1,
                             .pink_num = {15, 2},
                             .red_num = {45, 0},
                             .drop_time = {1, 2},
                             .move_round = {10, 20}};
        }
    }
    // Runs until the current shower ends, which shows as a change in the queue's length or as the
    // rain stopping. Set waitingAt to rain.waiting() just before the call: with an old value the
    // loop ends at once. The limit of 200 frames stops a shower that never ends.
    void finishShower() {
        for (int frame = 0; frame < 200 && rain.isPlaying() && rain.waiting() == waitingAt; ++frame) tick(1);
    }

    static constexpr int kFirstKind = 9000001;
    FlowerControl rain;
    size_t waitingAt = 0;
};

TEST_F(FlowerRainTest, AUnitSpawnsNinePinkPetalsAndOneRedBurstOfThree) {
    rain.play(kFirstKind);
    for (int frame = 0; frame < 200 && rain.isPlaying(); ++frame) tick(1);
    // Nine pink petals and three red ones make 12. The count is of petals, so the red burst adds 3
    // and not 1.
    EXPECT_EQ(rain.spawned(), 12);
    EXPECT_FALSE(rain.isPlaying());
}

TEST_F(FlowerRainTest, KindsWaitInTurnASixthIsDroppedAndAnUnplayableOneIsSkippedAtOnce) {
    auto& flowers = config::edit(config::MarryData).flower;
    flowers[kFirstKind + 2].play_eff = 0;
    flowers[kFirstKind + 3].pink_num = {0, 2};
    flowers[kFirstKind + 3].red_num = {-1, 0};
    rain.play(kFirstKind);
    // The first kind plays at once, so six more are offered to a queue of five. Kinds 1 to 5 wait,
    // counted from the first as 0, and kind 6 is dropped.
    for (int kind = kFirstKind + 1; kind <= kFirstKind + 6; ++kind) rain.play(kind);
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_EQ(rain.waiting(), FlowerControl::kMostWaiting);

    waitingAt = rain.waiting();
    finishShower();
    EXPECT_TRUE(rain.isPlaying());
    // Kind 1 now plays and kinds 2 to 5 wait.
    EXPECT_EQ(rain.waiting(), 4u);
    // The kind that does not rain is passed over in the same frame as the one before it ends.
    waitingAt = rain.waiting();
    finishShower();
    EXPECT_TRUE(rain.isPlaying());
    // Kind 2 does not play, so kind 3 has started and only kinds 4 and 5 wait.
    EXPECT_EQ(rain.waiting(), 2u);
    // A period of none spawns nothing, and divides by nothing.
    const int64_t before = rain.spawned();
    tick(40);
    EXPECT_EQ(rain.spawned(), before);
    waitingAt = rain.waiting();
    finishShower();

    // Kind 4 is playing and kind 5 waits. Disposing stops the shower but keeps the queue, so
    // playEff can go on with kind 5.
    rain.dispose();
    EXPECT_FALSE(rain.isPlaying());
    EXPECT_EQ(rain.waiting(), 1u);
    rain.playEff();
    EXPECT_TRUE(rain.isPlaying());
}

TEST_F(FlowerRainTest, AnyPlayValueButOneAndAKindWithoutARowGiveWayToTheKindBehind) {
    config::edit(config::MarryData).flower[kFirstKind + 1].play_eff = 2;
    rain.play(kFirstKind);
    for (const int kind : {kFirstKind + 1, kFirstKind + 100, kFirstKind + 2}) rain.play(kind);
    // Three wait: one with play value 2, one without a row, and one that can play. A single
    // finished shower must use up all three.
    waitingAt = rain.waiting();
    finishShower();
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_EQ(rain.waiting(), 0u);
}

TEST_F(FlowerRainTest, AKindOfNoUnitsEndsOnItsFirstFrameAndTheHeartGoesWithItsRain) {
    auto& flowers = config::edit(config::MarryData).flower;
    flowers[kFirstKind].play_time = 0;
    flowers[kFirstKind + 1].show_love = 1;
    rain.play(kFirstKind);
    rain.play(kFirstKind + 1);
    // The first kind is still playing, and the heart belongs to the second, so there is none yet.
    EXPECT_EQ(rain.loveEffect(), nullptr);
    // One frame does both: the shower of no units ends, and the next kind starts with its heart.
    tick(1);
    EXPECT_EQ(rain.waiting(), 0u);
    ASSERT_NE(rain.loveEffect(), nullptr);
    EXPECT_EQ(rain.loveEffect()->getParent(), &sys::LayerManager::instance->getBarrageLayer());
    rain.dispose();
    // The heart is checked a frame after disposing, so its removal may take until then.
    tick(1);
    EXPECT_EQ(rain.loveEffect(), nullptr);
}

}  // namespace
}  // namespace game
