// Every kind of dungeon played through against the development server, held in this process on the same clock: the
// entry a lobby makes, the scene change, the automatic battle that the bar starts, the kills, the result, the way
// out, and the counters that come back changed.
#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Error.h"
#include "engine/ui/Button.h"
#include "game/HostedNewcomer.h"
#include "game/base/BaseView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementCtrl.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/FuBenMeirenCtrl.h"
#include "game/fuben/pata/FuBenPataCtrl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

constexpr int kLevel = 260;
constexpr int kVip = 1;
constexpr int64_t kStrength = 200'000;
/// A run ends within its fighting time, and its result leads out within the result's.
constexpr double kLongestRun = 420;

/// One dungeon of each kind: experience, advancement, story, tower, VIP, beauty tower, beauty-2.
constexpr std::array kKinds{3, 1, 5, 4, 20, 301, 501};

class DungeonPlay : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        devserver::Session& player = *server.session();
        auto& roles = server.game().feature<devserver::RoleFeature>();
        roles.setLevel(player, kLevel);
        roles.set(player, "vip_lev", kVip);
        roles.set(player, "dmg", kStrength);
        settle();
    }

    /// The layout of the result screen that a won run of the kind opens: the one it names, or else the one that its
    /// registration brings, which its own controller opens.
    static std::string resultOf(const FuBenKind& kind) {
        const int type = kind.wonScreen >= 0 ? kind.wonScreen : kind.screen;
        const BaseView* screen = SettlementCtrl::instance->screenOf(type);
        if (!screen) engine::fail("the dungeon kind {} has no result screen", kind.key);
        return std::string(screen->getUIName());
    }

    /// The tower's screen leaves by one of two buttons, as its floor says; the others have one.
    void tapShownExit(std::string_view screen) {
        for (const std::string_view name : {"Button_1", "exitBtn", "sureBtn"}) {
            const std::string path = fmt::format("{}/{}", screen, name);
            if (isShown(path)) return tap(path);
        }
        ADD_FAILURE() << "no way out on " << screen;
    }

    static config::SceneType sceneType() { return config::MapData.scene.at(MapCtl::instance->curId()).type; }
};

TEST_F(DungeonPlay, EveryKindIsFoughtToItsResultAndLeftWithItsCountersChanged) {
    for (const int id : kKinds) {
        SCOPED_TRACE(id);
        FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
        const config::DungeonRow& row = *dungeons.getBaseDataById(id);
        const proto::FubenEnterCount before =
            dungeons.getEnterDataById(id) ? *dungeons.getEnterDataById(id) : proto::FubenEnterCount{};
        const int towerBefore = FuBenPataCtrl::instance->getTowerCell();

        dungeons.enterFuben(row);
        runUntil([&] { return MapCtl::instance->curId() == row.maps && isOpen("FubenSceneView"); });
        finishLoading();
        EXPECT_EQ(sceneType(), config::SceneType::DUNGEON);
        const FuBenKind& kind = *FuBenKind::find(row.type);
        // The side panel that the kind opens in the bar comes in with the fight's first count.
        ASSERT_TRUE(kind.openPanel);
        runUntil([&] { return isShown("FubenSceneView/infoNode/hideBtn"); });

        const std::string screen = resultOf(kind);
        runUntil([&] { return isOpen(screen); }, kLongestRun);
        EXPECT_NE(textOf(fmt::format("{}/timeText", screen)), "");
        tapShownExit(screen);
        runUntil([&] { return sceneType() == config::SceneType::NORMAL && !isOpen("FubenSceneView"); });
        finishLoading();
        closeOpenedWindows();

        const proto::FubenEnterCount* after = dungeons.getEnterDataById(id);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->count_his, before.count_his + 1);
        if (row.type == config::kTowerDungeon) {
            EXPECT_EQ(FuBenPataCtrl::instance->getTowerCell(), towerBefore + 1);
        } else if (row.type != config::kBeautyTowerDungeon) {
            EXPECT_EQ(after->count_day, before.count_day + 1);
            EXPECT_EQ(after->count + 1, before.count);
        }
    }
}

TEST_F(DungeonPlay, TheBeautyTowersSweepClimbsTheChaptersBelowTheStepAtOnceForTheirEntries) {
    // A veteran has climbed the chapters below its step to the top before.
    FuBenMainCtrl& dungeons = *FuBenMainCtrl::instance;
    CommonCtrl::instance->openContainer(FuBenTab::kMeiRen);
    waitFor("pageRoot");
    ASSERT_TRUE(isShown("Image_83"));
    const std::string depth = textOf("cellText");
    tap("Button_23");
    runUntil([&] { return !isShown("Image_83"); });
    const auto& chapters = dungeons.model()._meirenData->list;
    int swept = 0;
    for (const proto::MeiRenChapter& chapter : chapters) {
        if (chapter.cell_his < 30) continue;
        SCOPED_TRACE(chapter.id);
        EXPECT_EQ(chapter.cell, 30);
        EXPECT_EQ(dungeons.getEnterDataById(static_cast<int>(chapter.id))->count, 0);
        ++swept;
    }
    EXPECT_GT(swept, 0);
    EXPECT_EQ(depth, config::lang.format(FuBenLobbyTexts::kFloorTitle, swept));  // the last chapter swept
    EXPECT_FALSE(find<engine::Button>("Button_23").isEnabled());
}

}  // namespace
}  // namespace game
