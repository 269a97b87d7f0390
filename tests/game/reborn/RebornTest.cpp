#include "data/proto/proto_120.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/camera/CameraCtl.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;
using testing::HasSubstr;

using Revival = support::InGame;

TEST_F(Revival, TheDialogNamesTheKillerLiterallyAndRevivesByItselfOnce) {
    receive(U12020{"<b>狼王</b>"});
    EXPECT_TRUE(role().isDead());
    EXPECT_THAT(textOf("RebornUI"), HasSubstr("<b>狼王</b>"));
    shot("RebornUI");

    advance(29.5);
    EXPECT_FALSE(hasSent<P12021>());
    advance(10);
    EXPECT_EQ(countSent<P12021>(), 1);
    EXPECT_EQ(sent<P12021>().type, P12021::Type::Free);
    EXPECT_TRUE(isOpen("RebornUI"));
}

TEST_F(Revival, PayingInGoldAsksFirst) {
    receive(U12020{"狼王"});
    tap("goldBtn");
    EXPECT_FALSE(hasSent<P12021>());
    tap("PopMsgUI/sureBtn");
    EXPECT_EQ(sent<P12021>().type, P12021::Type::Paid);
}

TEST_F(Revival, TheRolePetAndCameraMoveAndListenersHearThatAutomaticBattleRan) {
    std::optional<bool> wasHanging;
    sys::Scope scope;
    scope.listen(RoleStatusEvent::RoleReborn, [&](bool isHang) { wasHanging = isHang; });
    setAttr("skin_pet", 5001);
    OperateCtl::instance->doHang();
    settle();
    receive(U12020{"狼王"});
    EXPECT_FALSE(OperateCtl::instance->isHang());

    const engine::Vec2 place{3500, 3650};
    receive(U12022{3500, 3650, 77});
    EXPECT_FALSE(role().isDead() || isOpen("RebornUI"));
    EXPECT_EQ(roleVo().hp, 77);
    EXPECT_EQ(role().getPixelPos(), place);
    EXPECT_LT(role().pet->getPixelPos().distance(place), 100);
    EXPECT_LT((CameraCtl::instance->getMapCamPos() + engine::kDesignSize.center()).distance(place), 200);
    EXPECT_EQ(wasHanging, true);
}

}  // namespace
}  // namespace game
