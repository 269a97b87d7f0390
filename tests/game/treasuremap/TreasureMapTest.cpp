/*
 * These tests play the server for the treasure map: they push a spot, a dig outcome or a box count
 * at the client and check the windows, the role's state and the messages sent back. The fixture
 * places spots relative to the role, so a test can choose between digging at once and travelling
 * first. A spot opens the window, its main button starts a dig or a journey, and a separate answer
 * decides between the result view and a fight.
 */
#include "data/cfg/DigData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_302.h"
#include "engine/ui/Button.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/treasuremap/TreasureMapCtrl.h"
#include "game/treasuremap/TreasureMapTexts.h"
#include "support/InGame.h"

namespace game {
namespace {

constexpr std::string_view kWindow = "TreasureMapUI";
constexpr std::string_view kResult = "SettlementTreasuremapView";

class TreasureMap : public support::InGame {
protected:
    /// A spot on the role's map, this far from where the role stands.
    static proto::U30202 spotBeside(engine::Vec2 offset) {
        // The offset is subtracted, so a positive one puts the spot at smaller coordinates than
        // the role's. It must not exceed the role's own position, because the casts below are to
        // unsigned numbers.
        const engine::Vec2 at = role().getPixelPos() - offset;
        return {.map_id = static_cast<uint32_t>(kFirstMap),
                .x = static_cast<uint32_t>(at.x),
                .y = static_cast<uint32_t>(at.y)};
    }
    void showSpot(const proto::U30202& spot) {
        receive(spot);
        settle();
    }
    std::string mainButton() { return find<engine::Button>("xunbao_btn").getTitleText(); }

    static constexpr int kFirstMap = 1001;
};

TEST_F(TreasureMap, TheSpotOpensTheWindowWithItsLinkRewardsAndMapsHeld) {
    TreasureMapCtrl::instance->openView();
    EXPECT_TRUE(hasSent<proto::P30201>());
    EXPECT_FALSE(isOpen(kWindow)) << "only the answer opens it";

    // The expected cell is the pixel position divided by 40 and rounded up: 2410 / 40 = 60.25
    // gives 61 and 1999 / 40 = 49.975 gives 50. The later spot at 40 lands exactly on the border
    // and still counts as cell 1.
    const proto::U30202 spot{.map_id = kFirstMap, .x = 2410, .y = 1999};
    showSpot(spot);
    ASSERT_TRUE(isOpen(kWindow));
    const std::string& mapName = config::MapData.scene.at(kFirstMap).name;
    EXPECT_THAT(screenText(), testing::HasSubstr(mapName + "<61,50>"));
    EXPECT_EQ(textOf("num_txt"), "0");
    EXPECT_TRUE(isShown("itemReward9"));
    EXPECT_EQ(mainButton(), config::lang[TreasureMapTexts::kGoThere]);
    shot("window");

    // A spot of a map that the table lacks is named by its cell; the window shows no excerpt.
    tap("btnClose");
    showSpot({.map_id = 4242, .x = 40, .y = 40});
    ASSERT_TRUE(isOpen(kWindow));
    EXPECT_THAT(screenText(), testing::HasSubstr("<1,1>"));
}

TEST_F(TreasureMap, TheMainButtonDigsWithinTheSquareAroundTheSpot) {
    const float err = static_cast<float>(config::DigData.treasure.pos_err.value);
    // A corner of the square: both axes are off by the full tolerance, which still counts as here,
    // while a circle of that radius would leave it out. One pixel more on a single axis is already
    // too far.
    showSpot(spotBeside({err, -err}));
    EXPECT_EQ(mainButton(), config::lang[TreasureMapTexts::kDigHere]);
    tap("btnClose");
    showSpot(spotBeside({err + 1, 0}));
    EXPECT_EQ(mainButton(), config::lang[TreasureMapTexts::kGoThere]);
}

TEST_F(TreasureMap, DiggingFillsTheBarForThreeSecondsAndThenSends) {
    showSpot(spotBeside({0, 0}));
    tap("xunbao_btn");
    EXPECT_FALSE(isOpen(kWindow));
    ASSERT_TRUE(role().isGather());
    EXPECT_EQ(textOf("barText"), config::lang[TreasureMapTexts::kDigging]);
    // At 45 ticks a second, three seconds are 135 ticks: nothing may be sent after 125, and the
    // message must be out by 145. The margin of ten on both sides keeps the test off the exact
    // tick.
    tick(static_cast<int>(TreasureMapCtrl::kDigSeconds * 45) - 10);
    EXPECT_FALSE(hasSent<proto::P30203>());
    tick(20);
    EXPECT_TRUE(hasSent<proto::P30203>());
}

TEST_F(TreasureMap, GoingThereByEitherWayDigsOnArrival) {
    for (const bool byFlyShoes : {false, true}) {
        showSpot(spotBeside({160, 0}));
        tap(byFlyShoes ? "feixie_btn" : "xunbao_btn");
        EXPECT_FALSE(isOpen(kWindow));
        runUntil([] { return role().isGather(); }, 5);
        EXPECT_TRUE(role().isGather()) << byFlyShoes;
        // Standing ends the dig. Without it the role would still be gathering in the second pass,
        // and the wait there would succeed before the fly shoes had done anything.
        role().doStand();
        settle();
    }
}

TEST_F(TreasureMap, ATreasureOpensTheResultAndAMonsterStartsTheFight) {
    receive(proto::U30204{.res = 0, .id = 5});
    settle();
    EXPECT_FALSE(isOpen(kResult)) << "no dig was made";

    receive(proto::U30204{.res = proto::U30204::kDug, .id = 5});
    settle();
    ASSERT_TRUE(isOpen(kResult));
    EXPECT_EQ(textOf("name_txt_1"), config::ItemData.DATA1.at(5300039).name);
    EXPECT_FALSE(isShown("name_txt_2"));
    tap("continueBtn");

    receive(proto::U30204{.res = proto::U30204::kDug, .id = 200});
    settle();
    ASSERT_TRUE(isOpen(kResult)) << "an outcome that the table lacks still ends the dig";
    EXPECT_FALSE(isShown("SettlementTreasuremapView/Panel_1"));
    tap("continueBtn");

    receive(proto::U30204{.res = proto::U30204::kDug, .id = proto::U30204::kMonster});
    settle();
    EXPECT_FALSE(isOpen(kResult));
    EXPECT_TRUE(OperateCtl::instance->isHang());
}

TEST_F(TreasureMap, BoxesLeftAreTenUntilTheServerTells) {
    EXPECT_EQ(TreasureMapCtrl::instance->getMonDigNum(12002), TreasureMapCtrl::kDefaultDigNum);
    // A count of zero tells a stored answer from a missing one: it must read as 0 and not fall
    // back to the default. The neighbouring id shows that counts are kept per monster.
    receive(proto::U30205{.mon = 12002, .count = 0});
    settle();
    EXPECT_EQ(TreasureMapCtrl::instance->getMonDigNum(12002), 0);
    EXPECT_EQ(TreasureMapCtrl::instance->getMonDigNum(12003), TreasureMapCtrl::kDefaultDigNum);
}

}  // namespace
}  // namespace game
