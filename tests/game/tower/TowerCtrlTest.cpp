/*
 * Drives the controllers of the tower and of the tower across servers with server messages, and
 * checks what they send, store and announce. Both keep their records in a TowerModel of their own:
 * messages numbered 205 feed the first and those numbered 324 the second. Activity states arrive
 * in 16802 as a list and in 16800 one at a time, and decide whether entering is allowed and when
 * the champion is asked for. The last test follows the champion's statue through the three kinds
 * of answer that can place or remove it.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_205.h"
#include "data/proto/proto_324.h"
#include "game/asura/AsuraCtrl.h"
#include "game/asura/AsuraEvent.h"
#include "game/base/NoticeEvent.h"
#include "game/common/ActivityRows.h"
#include "game/common/CommonTexts.h"
#include "game/scene/StatueCtrl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Statue.h"
#include "game/tower/TowerCtrl.h"
#include "game/tower/TowerEvent.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;
namespace A = config::ACTIVITY;

constexpr int kTown = 1007;  // where the champion's statue stands
constexpr Vec2 kStatuePlace{3730, 5260};
constexpr int kMammon = 2;  // an activity of another kind

// Starts a game and collects the text of each channel notice, so that a refusal can be told from
// silence.
class Towers : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    // Searches the object ids 1 to 99 of the current scene; an id that holds no statue gives null
    // and is skipped.
    static std::vector<Statue*> statues() {
        std::vector<Statue*> found;
        for (int objId = 1; objId < 100; ++objId) {
            if (auto* statue = figures().getObj<Statue>(objId)) found.push_back(statue);
        }
        return found;
    }

    // The id is not zero, because an empty one means that there is no champion.
    static U32407 fullChampion(std::string name) {
        U32407 champion;
        champion.rid = {3, 9};
        champion.name = std::move(name);
        champion.sex = 1;
        champion.hp_max = 500;
        return champion;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(Towers, EnteringIsRefusedWhileTheActivityDoesNotRun) {
    TowerCtrl& tower = *TowerCtrl::instance;
    AsuraCtrl& cross = *AsuraCtrl::instance;
    tower.enterTower();
    cross.enterTower();
    EXPECT_FALSE(hasSent<P20502>() || hasSent<P32402>());
    // One refusal from each controller, both with the same text.
    EXPECT_EQ(notices, std::vector(2, config::lang[CommonTexts::kActivityNotRunning]));

    // The cross-server tower runs under its kind, whichever activity id the schedule gives it.
    receive(U16802{{{A::ACT_ID_TOWER, A::ACT_STATUS_PREPARE, 0}, {A::ACT_ID_CROSS_TOWER, A::ACT_STATUS_ACTIVE, 0}}});
    // Being in preparation is not enough. This refusal is the third notice counted at the end.
    tower.enterTower();
    EXPECT_FALSE(hasSent<P20502>());
    cross.enterTower();
    EXPECT_EQ(countSent<P32402>(), 1);

    receive(U16800{{A::ACT_ID_TOWER, A::ACT_STATUS_ACTIVE, 0}});
    tower.enterTower();
    EXPECT_EQ(countSent<P20502>(), 1);
    EXPECT_EQ(notices.size(), 3);
}

TEST_F(Towers, EachTowerTakesOnlyItsOwnRecords) {
    int towerEvents = 0;
    int crossEvents = 0;
    // The events are held by address, since the listeners must attach to the shared event objects
    // themselves.
    for (const auto* event : {&TowerEvent::TOWER_INFO_UPDATE, &TowerEvent::SCORE_RANK_UPDATE,
                              &TowerEvent::HONOR_INFO_UPDATE, &TowerEvent::LAST_FIRST_ROLE_UPDATE}) {
        scope.listen(*event, [&] { ++towerEvents; });
    }
    for (const auto* event : {&AsuraEvent::TOWER_INFO_UPDATE, &AsuraEvent::SCORE_RANK_UPDATE,
                              &AsuraEvent::HONOR_INFO_UPDATE, &AsuraEvent::LAST_FIRST_ROLE_UPDATE}) {
        scope.listen(*event, [&] { ++crossEvents; });
    }
    const TowerModel& tower = TowerCtrl::instance->getModel();
    const TowerModel& cross = AsuraCtrl::instance->getModel();

    // These three messages belong to the tower across servers, so the first tower must still have
    // no record at all afterwards.
    receive(U32403{.cell = 5, .cell_max = 6, .score = 2500, .kill = 2});
    receive(U32405{.rank_self = 2, .list = {{2, {}, "乙", 5}, {1, {}, "甲", 9}}});
    receive(U32406{.gold_name = "丙", .gold_time = 99});
    EXPECT_EQ(tower.getTowerInfo(), nullptr);
    EXPECT_EQ(tower.getScoreRank(), nullptr);
    EXPECT_EQ(tower.getHonorShowInfo(), nullptr);
    EXPECT_EQ(*cross.getTowerInfo(), (TowerModel::Layer{5, 6, 2500, 2}));
    // The entry of rank 1 arrived second, so the list has been sorted.
    EXPECT_EQ(cross.getScoreRank()->list.front().name, "甲");
    EXPECT_EQ(cross.getHonorShowInfo()->gold_name, "丙");
    // Layer 5 is one that the table lets a role fall from; the first tower has no record yet and
    // so cannot fall.
    EXPECT_TRUE(AsuraCtrl::instance->getIsFall());
    EXPECT_FALSE(TowerCtrl::instance->getIsFall());

    receive(U20503{.cell = 4, .cell_max = 4});
    receive(U20501{.rid = {1, 1}, .name = "丁", .lev = 80, .fc = 12345});
    EXPECT_EQ(tower.getTowerInfo()->cell, 4);
    EXPECT_EQ(tower.getLastFirstRole()->name, "丁");
    EXPECT_EQ(cross.getTowerInfo()->cell, 5);
    EXPECT_EQ(cross.getLastFirstRole(), nullptr);
    // One event for the layer and one for the champion. The other tower's count is still 3, one
    // for each of its messages.
    EXPECT_EQ(towerEvents, 2);
    EXPECT_EQ(crossEvents, 3);

    // A layer past the tables neither falls nor has a row.
    receive(U20503{.cell = 250, .cell_max = 250});
    EXPECT_FALSE(TowerCtrl::instance->getIsFall());
    EXPECT_EQ(tower.getLayerCfg(250), nullptr);
    EXPECT_EQ(tower.getNextRewardLayer(), TowerModel::kLayerCount);
}

TEST_F(Towers, TheCrossTowersChampionIsAskedForAtEverySceneEntry) {
    changeScene(kTown);
    EXPECT_EQ(countSent<P32400>(), 1);
    changeScene(kStartMap);
    EXPECT_EQ(countSent<P32400>(), 2);
    EXPECT_FALSE(hasSent<P20500>());
}

TEST_F(Towers, TheCrossTowersChampionIsAskedForOnceNoActivityOfItsKindRuns) {
    const int kOtherCross = 13;  // a second schedule row of the cross tower's kind
    // The copied row differs from the first in its id alone, so both activities are of one kind.
    config::edit(config::ActiveHallData).DATA1.push_back(*getCFGbyActId(A::ACT_ID_CROSS_TOWER));
    config::edit(config::ActiveHallData).DATA1.back().id = kOtherCross;

    receive(U16802{{{A::ACT_ID_CROSS_TOWER, A::ACT_STATUS_ACTIVE, 0}, {kOtherCross, A::ACT_STATUS_ACTIVE, 0}}});
    // None of the next three messages may lead to a question: one is about another kind, one
    // leaves kOtherCross running, and one has an id that no row knows.
    receive(U16800{{kMammon, A::ACT_STATUS_IDEL, 0}});
    receive(U16800{{A::ACT_ID_CROSS_TOWER, A::ACT_STATUS_SETTLEMENT, 0}});
    receive(U16800{{99, A::ACT_STATUS_IDEL, 0}});  // without a schedule row
    EXPECT_FALSE(hasSent<P32400>());
    // Now the last running activity of the kind stops, and the question goes out once.
    receive(U16800{{kOtherCross, A::ACT_STATUS_IDEL, 0}});
    EXPECT_EQ(countSent<P32400>(), 1);
}

TEST_F(Towers, TheStatueFollowsEveryChampionReply) {
    AsuraCtrl& cross = *AsuraCtrl::instance;
    changeScene(kTown, kStatuePlace + Vec2{-250, -60});
    tick(45);

    // The full record stands at once, with full health; looks that the attribute table lacks are left out.
    U32407 champion = fullChampion("东方不败");
    champion.show_arg = {{250, 99999}, {0, 0}};
    receive(champion);
    tick(17);
    // Tells which message came last: true after the full record, false after the short one.
    EXPECT_TRUE(cross.isNewProto());
    ASSERT_EQ(statues().size(), 1);
    EXPECT_EQ(statues()[0]->getVo().name, "东方不败");
    EXPECT_EQ(statues()[0]->getVo().hp, 500);

    // The short one is looked up first; the statue waits for the answer.
    receive(U32401{.rid = {4, 4}, .name = "独孤求败"});
    tick(17);
    EXPECT_FALSE(cross.isNewProto());
    // The controller holds only a full record and gives null here, while the model already has the
    // name from the short one.
    EXPECT_EQ(cross.getLastFirstRole(), nullptr);
    EXPECT_EQ(cross.getModel().getLastFirstRole()->name, "独孤求败");
    EXPECT_THAT(statues(), testing::IsEmpty());
    // The answer to the look-up brings the health that the short record lacks, and with it the
    // statue can be placed.
    const U17302 answer{.rid = {4, 4}, .name = "独孤求败", .hp_max = 300};
    receive(answer);
    tick(17);
    ASSERT_EQ(statues().size(), 1);
    EXPECT_EQ(statues()[0]->getVo().name, "独孤求败");

    // Nobody: no statue, and the answer to a look-up still on its way places none.
    receive(U32401{.rid = {4, 4}, .name = "独孤求败"});
    // The order matters: the look-up is under way when the empty record arrives, and its answer
    // comes after that. A statue would appear if the late answer were taken without regard to the
    // present champion.
    receive(U32401{.rid = {}, .name = ""});
    receive(answer);
    tick(17);
    EXPECT_THAT(statues(), testing::IsEmpty());
    EXPECT_EQ(cross.getModel().getLastFirstRole()->name, "");
}

}  // namespace
}  // namespace game
