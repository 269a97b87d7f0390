#include "data/proto/proto_110.h"
#include "data/proto/proto_121.h"
#include "engine/app/Scheduler.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/interface/InterfaceCtrl.h"
#include "game/shop/ShopEvent.h"
#include "support/InGame.h"
#include "support/Items.h"

namespace game {
namespace {

using support::bagOf;
using support::itemEntry;

constexpr uint8_t kWeapon = 2;
constexpr int kWeaponPill = 4110301;
constexpr int kBoundShop = 2;
constexpr double kSpacing = ExteriorCtrl::kAutoGrowSpacing;
constexpr double kFrame = engine::kFrameSeconds;
constexpr double kSlack = ExteriorCtrl::kSpacingTolerance;

class Advancing : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 200}, {"assets_gold_bind", 10'000}});
        receive(bagOf({itemEntry(1, kWeaponPill, 100)}));
        InterfaceCtrl::instance->showView(kWeapon + 1);
        settle();
        receive(proto::U11001{.type = kWeapon, .step = 1, .skin_id = 3001});
        receive(proto::U11021{.type = kWeapon});
        peer().clearSent();
        scope.listen(ExteriorEvent::RESET_AUTON_BUTTON, [this] { ++resets; });
    }

    size_t advances() { return peer().allSent<proto::P11002>().size(); }
    /// Switches the automatic advance on, which sends at once, and gives the clock's reading then.
    double startAuto() {
        EXPECT_TRUE(ctrl().autoGrow());
        return clock().monotonicSeconds();
    }
    /// The blessing reply to the last advance, read in the next frame.
    void reply() {
        peer().receive(proto::U11021{.type = kWeapon, .lucky = 10});
        tick();
    }
    /// The reply, read in a frame that stalled for `stall` before it read it; the frame after is measured from the
    /// stalled one's start, as the main loop measures its frames.
    void replyInStalledFrame(double stall) {
        peer().receive(proto::U11021{.type = kWeapon, .lucky = 10});
        clock().advance(stall);
        engine().update(engine::kFrameSeconds);
        clock().advance(kFrame);
        engine().update(static_cast<float>(stall + kFrame));
    }
    /// Runs frames until the next advance goes, and gives the clock then; none within two seconds.
    std::optional<double> nextAdvance() {
        const size_t before = advances();
        for (double waited = 0; waited < 2; waited += kFrame) {
            if (advances() > before) return clock().monotonicSeconds();
            tick();
        }
        return std::nullopt;
    }
    ExteriorCtrl& ctrl() { return *ExteriorCtrl::instance; }

    sys::Scope scope;
    int resets = 0;
};

TEST_F(Advancing, TheButtonSendsOneAdvanceAtATimeAndWaitsWhileTheAutomaticAdvanceRuns) {
    ctrl().grow(true);
    ctrl().grow(true);
    EXPECT_EQ(advances(), 1u) << "the reply has not come";
    reply();
    ctrl().grow(true);
    EXPECT_EQ(advances(), 2u);
    EXPECT_EQ(peer().allSent<proto::P11002>().back().type, kWeapon);

    reply();
    startAuto();
    ctrl().grow(true);
    EXPECT_EQ(advances(), 3u);
}

// The spacing is kept on the monotonic clock, from one request to the next, however long the reply took and however
// long the frames around it were.
TEST_F(Advancing, TheAutomaticAdvanceKeepsItsSpacingOnTheWallClock) {
    const auto spaced = [&](double sentAt, std::optional<double> next) {
        ASSERT_TRUE(next);
        EXPECT_GE(*next - sentAt, kSpacing - kSlack);
        EXPECT_LE(*next - sentAt, kSpacing + 2 * kFrame);
    };
    const double first = startAuto();
    advance(0.2);
    reply();
    spaced(first, nextAdvance());

    const double second = clock().monotonicSeconds();
    replyInStalledFrame(0.2);
    spaced(second, nextAdvance());

    advance(1);
    reply();
    const std::optional<double> afterSlowReply = nextAdvance();
    ASSERT_TRUE(afterSlowReply);
    EXPECT_LE(*afterSlowReply - clock().monotonicSeconds(), kFrame) << "a reply that took longer goes on at once";
    EXPECT_EQ(advances(), 4u);
}

TEST_F(Advancing, NoStopLeavesAnAdvancePending) {
    startAuto();
    reply();
    EXPECT_FALSE(ctrl().autoGrow()) << "switched off while the spacing runs";
    advance(1);
    EXPECT_EQ(advances(), 1u);

    reply();
    startAuto();
    reply();
    receive(proto::U11001{.type = kWeapon, .step = 2, .skin_id = 3001});
    advance(1);
    EXPECT_EQ(advances(), 2u) << "a step-up stopped it";
    EXPECT_FALSE(ctrl().isAutoGrow());
    EXPECT_EQ(resets, 1);
}

TEST_F(Advancing, MissingItemsOpenTheQuickPurchaseOrAreBoughtWhenTheBoxIsTicked) {
    receive(bagOf({}));
    EXPECT_FALSE(ctrl().autoGrow());
    settle();
    EXPECT_FALSE(ctrl().isAutoGrow()) << "the shop has not listed the item";
    EXPECT_EQ(resets, 1);

    receive(proto::U12101{kBoundShop, {{.base_id = kWeaponPill, .price = 10}}});
    ctrl().autoGrow();
    settle();
    EXPECT_EQ(advances(), 0u);
    EXPECT_TRUE(isOpen("QuickPurchaseUI"));
    EXPECT_FALSE(ctrl().isAutoGrow());
    EXPECT_EQ(resets, 2);
    tap("QuickPurchaseUI/closeButton");

    tap("autoBuyCheckBox");
    ctrl().autoGrow();
    EXPECT_EQ(sent<proto::P12103>().base_id, uint32_t(kWeaponPill));
    EXPECT_EQ(advances(), 0u);
    receive(proto::U12104{.res = 1});
    EXPECT_EQ(advances(), 1u) << "the purchase's reply lets the advance go";
    EXPECT_TRUE(ctrl().isAutoGrow());
}

}  // namespace
}  // namespace game
