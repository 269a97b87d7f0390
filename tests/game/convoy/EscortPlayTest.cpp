// The escort played whole against the development server, held in this process on the same clock: the window at the
// keeper, the start, the walk through the gate to the other map, the hand-in at the dealer, the result, and the
// continue that brings the role back to the keeper, until the day's escorts are used up.
#include "data/cfg/EscortData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_169.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "game/HostedNewcomer.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/convoy/ConvoyRules.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr int kEscortPlayLevel = 120;
constexpr std::string_view kEscortPlayWindow = "ConvoyView";
constexpr std::string_view kResult = "SettlementConvoyView";
constexpr std::string_view kEscortPlayPanel = "ConvoySceneView";
/// A map off the escort's road.
constexpr int kElsewhere = 1001;

class EscortPlay : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        server.game().feature<devserver::RoleFeature>().setLevel(*server.session(), kEscortPlayLevel);
        settle();
    }

    static const config::EscortRoad& road() { return config::escortRoad(); }

    /// Starts the escort in the open window: a painting below the top asks twice.
    void startInWindow() {
        ASSERT_TRUE(isOpen(kEscortPlayWindow));
        tap("Button_11");
        while (isShown("sureBtn")) tap("sureBtn");
        runUntil([] { return ConvoyCtrl::instance->getConvoyStatus(); });
    }
};

TEST_F(EscortPlay, ThreeEscortsWalkToTheDealerHandInAndContinueAtTheKeeper) {
    const engine::Vec2 start{static_cast<float>(road().start_x), static_cast<float>(road().start_y)};
    server.game().feature<devserver::WorldFeature>().changeScene(*server.session(), road().start_scene, start);
    runUntil([] { return MapCtl::instance->curId() == road().start_scene; });
    finishLoading();
    closeOpenedWindows();
    ConvoyCtrl::instance->openView();
    runUntil([] { return isOpen(kEscortPlayWindow); });

    for (int escort = 1; escort <= convoy::kEscortsADay; ++escort) {
        SCOPED_TRACE(escort);
        startInWindow();
        // The whole road on foot, within the escort's time.
        runUntil([] { return isOpen(kResult); }, road().time_out);
        ASSERT_TRUE(isOpen(kResult));
        EXPECT_EQ(MapCtl::instance->curId(), road().end_scene);
        EXPECT_TRUE(isShown("successImg")) << "handed in, not run out";
        EXPECT_FALSE(ConvoyCtrl::instance->getConvoyStatus());
        EXPECT_EQ(ConvoyCtrl::instance->getPlayTimes(), escort);

        tap("continueBtn");
        if (escort == convoy::kEscortsADay) break;
        runUntil([] { return MapCtl::instance->curId() == road().start_scene && isOpen(kEscortPlayWindow); });
        finishLoading();
        EXPECT_TRUE(isOpen(kEscortPlayWindow)) << "back at the keeper";
    }
    settle();
    EXPECT_EQ(MapCtl::instance->curId(), road().end_scene) << "the day's escorts are used up";
}

TEST_F(EscortPlay, ARecordThatStartsTheWalkAndAMapChangeOnTheWayLeaveItWalkingToTheDealer) {
    const engine::Vec2 start{static_cast<float>(road().start_x), static_cast<float>(road().start_y)};
    server.game().feature<devserver::WorldFeature>().changeScene(*server.session(), road().start_scene,
                                                                 start + engine::Vec2{100, 0});
    runUntil([] { return MapCtl::instance->curId() == road().start_scene; });
    finishLoading();
    closeOpenedWindows();
    ConvoyCtrl::instance->openView();
    runUntil([] { return isOpen(kEscortPlayWindow); });
    tap("Button_1");
    settle();

    // A record of a painting without a row, as a server may send one.
    const auto timeout = static_cast<uint32_t>(sys::Time::instance->getServerTime() + 600);
    server.session()->send(proto::U16902{.escort_color = 1, .timeout = timeout});
    runUntil([] { return isOpen(kEscortPlayPanel) && OperateCtl::instance->isFindingWay(); });
    advance(3);
    // The server takes the role elsewhere on the way.
    const config::Point revive = config::MapData.scene.at(kElsewhere).revive;
    server.game().feature<devserver::WorldFeature>().changeScene(
        *server.session(), kElsewhere, engine::Vec2{static_cast<float>(revive.x), static_cast<float>(revive.y)});
    runUntil([] { return MapCtl::instance->curId() == kElsewhere; });
    EXPECT_TRUE(isOpen(kEscortPlayPanel));
    const engine::Vec2 dealer = *convoy::findNpcPos(road().end_scene, road().end_npc);
    runUntil(
        [&] {
            return MapCtl::instance->curId() == road().end_scene && !OperateCtl::instance->isFindingWay() &&
                   MainRole::instance->getPixelPos().distance(dealer) < 100;
        },
        road().time_out);
    EXPECT_EQ(MapCtl::instance->curId(), road().end_scene);
    EXPECT_LT(MainRole::instance->getPixelPos().distance(dealer), 100);
}

}  // namespace
}  // namespace game
