// A rank boss fought through against the development server, held in this process on the same clock: the token, the
// challenge, the scene's bar, the automatic battle that its first ranking starts, the death, the owner's drops, the
// scene's closing countdown and the way back to the field.
#include "data/cfg/LevBossData.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_130.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/BossFights.h"
#include "devserver/world/RoleFeature.h"
#include "game/HostedNewcomer.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/rankBoss/RankBossCtrl.h"
#include "game/common/LeaveScene.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

constexpr int kLevel = 150;
constexpr int64_t kStrength = 200'000;
constexpr int kRankBossMap = 1104;
constexpr int kBoss = 1;

class BossFightPlay : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        auto& roles = server.game().feature<devserver::RoleFeature>();
        roles.setLevel(*server.session(), kLevel);
        roles.set(*server.session(), "dmg", kStrength);
        settle();
    }
    static int mapId() { return MapCtl::instance->curId(); }
};

TEST_F(BossFightPlay, ARankBossIsFoughtByAutomaticBattleOwnedAndTheSceneClosesBackToTheField) {
    const int field = mapId();
    const config::LevBossRow& row = config::LevBossData.DATA1.at(kBoss);
    const int drop = row.total_gain.front().base_id;
    auto& bag = server.game().feature<devserver::BagFeature>();
    const int64_t dropsBefore = bag.count(*server.session(), drop);

    RankBossCtrl::instance->getRankBossItem();
    settle();
    RankBossCtrl::instance->challengeRankBoss(kBoss);
    runUntil([] { return mapId() == kRankBossMap; });
    runUntil([] { return isOpen("FubenSceneView"); });
    runUntil([] { return OperateCtl::instance->isHang(); }, 10);
    EXPECT_EQ(BossMainCtrl::instance->getCurBossId(), kBoss) << "the ranking named the boss";

    const devserver::BossFight& fight = *server.game().feature<devserver::BossFights>().find(kRankBossMap, kBoss);
    runUntil([&] { return !fight.isAlive(); }, 120);
    EXPECT_EQ(bag.count(*server.session(), drop), dropsBefore + row.total_gain.front().num) << "the owner's drops";
    runUntil([] { return !isOpen("FubenSceneView"); }, 10);
    EXPECT_EQ(server.countSent<proto::U13050>(), 1) << "the scene counted down to its close";
    runUntil([&] { return mapId() == field; }, 30);
    settle();
}

// The rank bosses share the development server's map: one that still stands from an earlier challenge is neither
// shown to nor fought by a challenger who came for another, whose automatic battle takes any boss of the scene.
TEST_F(BossFightPlay, AChallengerSeesAndFightsOnlyTheRankBossItCameFor) {
    constexpr int kOther = 2;
    auto& roles = server.game().feature<devserver::RoleFeature>();
    auto& fights = server.game().feature<devserver::BossFights>();
    const int token = config::LevBossData.DATA0.token_id.value;
    server.game().feature<devserver::BagFeature>().give(*server.session(), {{token, 1, 2}});
    settle();

    // The first boss is stood and left hurt but alive.
    roles.set(*server.session(), "dmg", 1);
    RankBossCtrl::instance->challengeRankBoss(kBoss);
    runUntil([] { return mapId() == kRankBossMap; });
    runUntil([] { return OperateCtl::instance->isHang(); }, 10);
    leaveActivityScene();
    runUntil([] { return mapId() != kRankBossMap; }, 10);
    settle();
    const devserver::BossFight& first = *fights.find(kRankBossMap, kBoss);
    ASSERT_TRUE(first.isAlive());
    const int64_t firstHp = fights.hpOf(first);

    roles.set(*server.session(), "dmg", kStrength);
    RankBossCtrl::instance->challengeRankBoss(kOther);
    runUntil([] { return mapId() == kRankBossMap; });
    const devserver::BossFight& other = *fights.find(kRankBossMap, kOther);
    const int firstMonster = config::LevBossData.DATA1.at(kBoss).mon_id;
    bool firstShown = false;
    runUntil(
        [&] {
            for (const LivethingObj* monster : LivethingCtl::instance->getMonsterList()) {
                firstShown = firstShown || monster->getVo().base_id == firstMonster;
            }
            return !other.isAlive();
        },
        120);
    EXPECT_FALSE(firstShown) << "the first boss was not shown";
    EXPECT_EQ(BossMainCtrl::instance->getCurBossId(), kOther) << "no ranking of the first boss came";
    EXPECT_EQ(fights.hpOf(first), firstHp) << "the first boss was not fought";
    settle();
}

}  // namespace
}  // namespace game
