// The main road in one run, as a newcomer plays it against the real development server: an update, an account, a
// role, the main tasks through the first map and into the second, the bag, a lost server and the way back in.
#include "data/cfg/Lang.h"
#include "data/cfg/MiscData.h"
#include "engine/io/Files.h"
#include "engine/ui/ScrollView.h"
#include "game/bag/BagCtrl.h"
#include "game/bagWindow/BagItem.h"
#include "game/login/LoginCtrl.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/task/TaskCtrl.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

constexpr int kSecondMap = 1002;
constexpr int kLastTaskOfTheFirstMap = 10020;
constexpr int kWolfKing = 10019;  ///< The first map's last fight.
constexpr int kFirstFightOfTheSecondMap = 10022;
constexpr int kStarterGift = 5000001;
constexpr const char* kFirstChapter = "青丘初醒";
constexpr const char* kUpdatedChapter = "青丘晨醒";

/// Version 2 of the content, in which the first chapter of the story has a new name.
struct PublishedUpdate {
    PublishedUpdate() {
        const std::string path = "src/data/cfg/TaskData.json";
        const std::string shipped = engine::readFile(engine::findShippedRoot() / path).value();
        engine::writeFileAtomically(package.path() / path, engine::replaceAll(shipped, kFirstChapter, kUpdatedChapter));
        EXPECT_EQ(support::ChildProcess("quillet-content", {"manifest", package.path(), "--version", "2"}).wait(), 0);
    }

    support::TempDir package;
};

class ProcessRoad : public PublishedUpdate, public support::LiveScenario {
protected:
    ProcessRoad() : LiveScenario({"--package-dir", package.path()}) {}

    /// Opens the bag from the HUD and taps the cell that holds the item. The prompts in the lower right, which offer
    /// the items that have just come, cover the bag's button, so the player first clears the screen.
    void tapInBag(int baseId) {
        clearTheScreen();
        tap("MainUI/fun_open_bag");
        waitFor("BagUI/ScrollView");
        for (const auto& cell : find<engine::ScrollView>("BagUI/ScrollView").getContainer().getChildren()) {
            const auto& item = getClass<BagItem>(*cell).getData();
            if (cell->isVisible() && item && item->base_id == baseId) return tap(*cell);
        }
        engine::fail("the bag shows no {}; it says: {}", baseId, textOf("BagUI"));
    }
};

TEST_F(ProcessRoad, ANewcomerPlaysIntoTheSecondMapLosesTheServerAndComesBackToTheSameRole) {
    playAsNewcomer();
    finishLoading();
    EXPECT_THAT(screenText(), testing::HasSubstr(kUpdatedChapter));
    const proto::U10014::Role role = LoginCtrl::instance->getData().getRoleList().at(0);

    // Talks, gathers and fights, with the tutorial pointing the way, until the role has walked through the door and
    // won its first fight beyond it.
    followMainTasks([] { return TaskCtrl::instance->checkTaskIsFinish(kFirstFightOfTheSecondMap); }, 1200);
    EXPECT_EQ(SceneCtl::instance->getSceneId(), kSecondMap);
    EXPECT_TRUE(TaskCtrl::instance->checkTaskIsFinish(kWolfKing));
    EXPECT_TRUE(TaskCtrl::instance->checkTaskIsFinish(kLastTaskOfTheFirstMap));
    shot("secondMap");

    // The gift that the first tasks gave, opened from the bag.
    const int shoesId = config::MiscData.DATA1.fly_shoes_id.value;
    const int64_t shoes = BagCtrl::instance->getItemNum(shoesId);
    ASSERT_EQ(BagCtrl::instance->getItemNum(kStarterGift), 1);
    tapInBag(kStarterGift);
    tap("MaterialTipUI/useButton_0");
    waitFor("NoticeGiftOpenUI/openBag");
    tap("NoticeGiftOpenUI/openBag");
    waitFor("NoticeGiftOpenUI/useResult");
    runUntil([] { return BagCtrl::instance->getItemNum(kStarterGift) == 0; });
    EXPECT_GT(BagCtrl::instance->getItemNum(shoesId), shoes);
    shot("giftOpened");

    // The server goes down under the player, with the bag still open, and comes back while the notice is up.
    cutServer();
    waitFor("PopMsgUI/closeButton");
    EXPECT_EQ(textOf("PopMsgUI/body"), config::lang[NetworkTexts::kConnectionLost]);
    shot("connectionLost");
    bringServerBack();
    tap("PopMsgUI/closeButton");

    // The restart signs the saved account in again, and the server remembers where the role stood.
    waitFor("LoginUI/enterGameBtn");
    if (isShown("LoginNoticeUI/closeBtn")) tap("LoginNoticeUI/closeBtn");
    enterServer();
    finishLoading();
    EXPECT_EQ(LoginCtrl::instance->getData().getRoleList().at(0).id, role.id);
    EXPECT_EQ(MainRole::instance->getVo().name, kRoleName);
    EXPECT_EQ(SceneCtl::instance->getSceneId(), kSecondMap);
    runUntil([] { return TaskCtrl::instance->mainTaskId() > kLastTaskOfTheFirstMap; });
}

}  // namespace
}  // namespace game
