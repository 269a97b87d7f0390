/*
 * Plays deaths and revivals of the main role by feeding the game server messages: U12020 kills it
 * and names the killer, U12022 revives it at a position with a given life. In between, the tests
 * read the dialog, tap its buttons and look at the P12021 request that leaves. A test with several
 * deaths answers each with a U12022 before the next, so that every case starts from a living role.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/MiscData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_205.h"
#include "data/proto/proto_324.h"
#include "engine/ui/Widget.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "support/Items.h"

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

    // Nothing may leave by 29.5, and by 39.5 exactly one request has. The second step is long
    // enough to show a repeat, which the count would catch.
    advance(29.5);
    EXPECT_FALSE(hasSent<P12021>());
    advance(10);
    EXPECT_EQ(countSent<P12021>(), 1);
    EXPECT_EQ(sent<P12021>().type, P12021::Type::Free);
    EXPECT_TRUE(isOpen("RebornUI"));
}

TEST_F(Revival, PayingInGoldAsksFirstAndARevivalPillIsUsedAtOnce) {
    receive(U12020{"狼王"});
    EXPECT_EQ(textOf("RebornUI/goldBtn"), config::lang[456]);
    tap("goldBtn");
    EXPECT_FALSE(hasSent<P12021>());
    tap("PopMsgUI/sureBtn");
    EXPECT_EQ(sent<P12021>().type, P12021::Type::Paid);
    receive(U12022{1000, 1000, 77});

    // Drops the paid request made above; otherwise the count below would be 2.
    peer().clearSent();
    receive(support::bagOf({support::itemEntry(1, config::MiscData.DATA1.reborn_id.value)}));
    receive(U12020{"狼王"});
    EXPECT_EQ(textOf("RebornUI/goldBtn"), config::lang[452]);
    tap("goldBtn");
    EXPECT_EQ(countSent<P12021>(), 1);
    EXPECT_FALSE(isOpen("PopMsgUI"));
}

TEST_F(Revival, TheKindOfMapDecidesWhatIsOffered) {
    const struct {
        int mapId;
        bool canPay;
        bool tellsOfLayers;
        bool namesKiller;
    } kCases[] = {
        {1108, false, false, true},  // the demons' realm
        {1250, false, false, true},  // the guild war, without the totems
        {1114, true, true, false},   // the tower
        {1115, true, true, true},    // the cross-server tower
        {1002, true, false, true},
    };
    for (const auto& [mapId, canPay, tellsOfLayers, namesKiller] : kCases) {
        SCOPED_TRACE(mapId);
        changeScene(mapId);
        receive(U12020{"狼王"});
        EXPECT_EQ(engine::checkedCast<engine::Widget>(find("RebornUI/goldBtn")).isEnabled(), canPay);
        EXPECT_EQ(isShown("descText2"), tellsOfLayers);
        EXPECT_EQ(textOf("RebornUI").find("狼王") != std::string::npos, namesKiller);
        shot(std::to_string(mapId));
        // Closes the case, so that the role is alive when the next map is entered.
        receive(U12022{1000, 1000, 77});
    }

    changeScene(1120);  // the ladder
    receive(U12020{"狼王"});
    EXPECT_TRUE(role().isDead());
    EXPECT_FALSE(isOpen("RebornUI"));
}

TEST_F(Revival, InATowerItSaysWhetherTheDeathDropsALayer) {
    for (const int mapId : {1114, 1115}) {
        SCOPED_TRACE(mapId);
        changeScene(mapId);
        std::vector<int> lines;  // 1 where the death drops a layer, 0 where it keeps it
        for (int cell = 1; cell <= 9; ++cell) {
            // Each tower reports its current cell by its own message, and it has to come before
            // the death for the dialog to speak of that cell.
            if (mapId == 1114) receive(U20503{.cell = proto::fit(cell), .cell_max = 9});
            if (mapId == 1115) receive(U32403{.cell = proto::fit(cell), .cell_max = 9});
            receive(U12020{"狼王"});
            const std::string line = textOf("RebornUI/descText2");
            // A text that is neither line becomes -1, which no expected entry matches.
            lines.push_back(line == config::lang[461] ? 1 : line == config::lang[460] ? 0 : -1);
            receive(U12022{1000, 1000, 77});
        }
        // Read by cell: a layer is lost at 2, 3, 5, 6 and 9 and kept at 1, 4, 7 and 8.
        EXPECT_EQ(lines, (std::vector{0, 1, 1, 0, 1, 1, 0, 0, 1}));
    }
}

TEST_F(Revival, TheRolePetAndCameraMoveAndListenersHearThatAutomaticBattleRan) {
    // Stays empty if no event comes, which an event carrying false could not be told from with a
    // plain bool.
    std::optional<bool> wasHanging;
    sys::Scope scope;
    scope.listen(RoleStatusEvent::RoleReborn, [&](bool isHang) { wasHanging = isHang; });
    setAttr("skin_pet", 5001);
    OperateCtl::instance->doHang();
    settle();
    receive(U12020{"狼王"});
    // Death itself ends the automatic battle, so the true heard after the revival has to be
    // remembered from before it.
    EXPECT_FALSE(OperateCtl::instance->isHang());

    const engine::Vec2 place{3500, 3650};
    receive(U12022{3500, 3650, 77});
    EXPECT_FALSE(role().isDead() || isOpen("RebornUI"));
    EXPECT_EQ(roleVo().hp, 77);
    EXPECT_EQ(role().getPixelPos(), place);
    EXPECT_LT(role().pet->getPixelPos().distance(place), 100);
    // Adding the centre of the design size turns the camera's corner position into the middle of
    // the view.
    EXPECT_LT((CameraCtl::instance->getMapCamPos() + engine::kDesignSize.center()).distance(place), 200);
    EXPECT_EQ(wasHanging, true);
}

}  // namespace
}  // namespace game
