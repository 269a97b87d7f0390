// A secret-realm boss fought through against the development server, held in this process on the same clock: the
// token that its drop costs, the floor's panel that the scene's bar fills, its owner line while the role leads
// the ranking, and the killed mark with the time of the boss's return.
#include "data/cfg/BelongBossData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/MonData.h"
#include "devserver/features/RealmTokens.h"
#include "devserver/fight/BossFights.h"
#include "devserver/world/RoleFeature.h"
#include "game/HostedNewcomer.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/miJing/RealmTokenCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/pantao/PantaoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

/// Level 1 of step 4, whose floors are 3 to 5.
constexpr int kRealmFightPlayLevel = 401;
constexpr int64_t kRealmFightPlayStrength = 200'000;
constexpr int kRealmFightPlayMijingMap = 1107;
constexpr int kFloor = 4;
constexpr int kRealmFightPlayBoss = 1;

class RealmFightPlay : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        auto& roles = server.game().feature<devserver::RoleFeature>();
        roles.setLevel(*server.session(), kRealmFightPlayLevel);
        roles.set(*server.session(), "dmg", kRealmFightPlayStrength);
        settle();
    }
    static int mapId() { return MapCtl::instance->curId(); }
};

TEST_F(RealmFightPlay, ASecretRealmBossIsFoughtOwnedAndShownKilledWithItsReturn) {
    // The last token: the role can still harm the boss it enters for, and pays the token for its drop.
    server.session()->state<devserver::RealmTokens>().mijing = 1;
    BossMainCtrl& ctrl = *BossMainCtrl::instance;
    RealmTokenCtrl::instance->requestMijingToken(proto::U31008::kMijing);
    settle();
    ASSERT_EQ(ctrl.getMijingToken(), 1);

    ctrl.challengeMijingBoss(kFloor, kRealmFightPlayBoss);
    runUntil([] { return mapId() == kRealmFightPlayMijingMap; });
    runUntil([this] { return isShown("MijingSceneUI/bar_6"); });
    EXPECT_EQ(ctrl.getMijingToken(), 1) << "the entry spends nothing";
    const config::BelongBossRow& row = config::BelongBossData.DATA1.at(config::realmKey(kFloor, kRealmFightPlayBoss));
    EXPECT_EQ(textOf("MijingSceneUI/bossName"), config::MonData.monster.at(row.mon_id).name);
    EXPECT_TRUE(OperateCtl::instance->isHang()) << "the boss's record starts the fight";

    const std::string ownLine = MainRoleVo::instance->name + "\n";
    runUntil([&] { return textOf("MijingSceneUI/roleNameText") == ownLine; }, 60);
    const devserver::BossFight& fight = *server.game().feature<devserver::BossFights>().find(
        kRealmFightPlayMijingMap, kFloor * 100 + kRealmFightPlayBoss);
    runUntil([&] { return !fight.isAlive(); }, 120);
    runUntil([this] { return isShown("MijingSceneUI/killedImg"); });
    EXPECT_TRUE(isShown("MijingSceneUI/flushTime"));
    EXPECT_FALSE(isShown("MijingSceneUI/bar_6"));
    EXPECT_EQ(textOf("MijingSceneUI/roleNameText"), "") << "a dead boss is nobody's";
    EXPECT_EQ(ctrl.getMijingToken(), 0) << "the drop cost the token";
    shot("MijingSceneUI-killed");
}

// The server's restart throws the client out in the realm, where it logs in again; the login's prompts then offer the
// peach garden's banquet, which the player takes straight from there.
TEST_F(RealmFightPlay, TheBanquetTakenFromTheRealmAfterTheServersRestartShowsItsPanelAlone) {
    server.session()->state<devserver::RealmTokens>().mijing = 1;
    BossMainCtrl::instance->challengeMijingBoss(kFloor, kRealmFightPlayBoss);
    runUntil([this] { return isShown("MijingSceneUI/bar_6"); });
    server.restartGame();
    waitFor("PopMsgUI/closeButton");
    tap("PopMsgUI/closeButton");
    waitFor("LoginNoticeUI/closeBtn");
    tap("LoginNoticeUI/closeBtn");
    tap("LoginUI/enterGameBtn");
    finishLoading();
    ASSERT_EQ(mapId(), kRealmFightPlayMijingMap);
    waitFor("ActiveTipUI/goButton");
    closeOpenedWindows();
    PantaoCtrl::instance->sendEnterPantaoScene();  // as the prompt's way there
    runUntil([] { return config::MapData.scene.at(mapId()).type == config::SceneType::PANTAO; });
    finishLoading();
    ASSERT_EQ(config::MapData.scene.at(mapId()).type, config::SceneType::PANTAO);
    waitFor("PantaoSceneUI");
    EXPECT_FALSE(isOpen("FubenSceneView")) << "the realm's bar";
    shot("PantaoSceneUI-from-the-realm");
}

}  // namespace
}  // namespace game
