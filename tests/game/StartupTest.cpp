/*
 * Boots the client on a fake device, fake audio and fake HTTP, and checks what a first start, a
 * repeated start, a failed start and a module restart leave behind. Settings, broken tables and
 * HTTP refusals go in before launch() or boot(), so that the start meets them. The restart tests
 * call stopAllModule() and startAllModule() as a pair and compare handles, counts and order from
 * before with those found after.
 */
#include "engine/io/Files.h"
#include "game/ModuleOrder.h"
#include "game/Startup.h"
#include "game/conceal/ConcealFlags.h"
#include "game/login/LoginCtrl.h"
#include "game/scene/RockerState.h"
#include "game/scene/camera/CameraCtl.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/InGame.h"
#include "support/Scenario.h"
#include "support/UpdateSite.h"
#include "sys/CSpriteConst.h"
#include "sys/CSpriteManager.h"
#include "sys/EventManager.h"
#include "sys/Globals.h"
#include "sys/ModuleManager.h"
#include "sys/PoolManager.h"
#include "sys/TimerManager.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct StartingUp : support::Scenario {
    // The error is thrown from a callback that tick() runs, so it passes through the frame's own
    // handling and not up into the test body.
    void throwInAFrame() {
        sys::TimerManager::instance->addFrame(1, [] { engine::fail("broken"); });
        tick();
        EXPECT_THAT(takeErrors(), ElementsAre("broken"));
    }
    static std::filesystem::path own(std::string_view name) {
        return engine::Files::instance->getWritablePath() / name;
    }
};

TEST_F(StartingUp, AnErrorAlwaysReachesTheCrashReporterAndTheLogFileOnlyWhenDebugging) {
    settings.set("IsDebug", "TRUE");
    boot();
    throwInAFrame();
    EXPECT_FALSE(std::filesystem::is_empty(own("crashes")));
    EXPECT_FALSE(std::filesystem::exists(own("quillet_log.txt")));

    // The value is case-sensitive: "TRUE" above left the log off. As no log existed after that
    // run, the one read below comes from this one.
    settings.set("IsDebug", "true");
    boot();
    throwInAFrame();
    // The source name is that of the fail() call, so moving throwInAFrame() to another file breaks
    // this match.
    EXPECT_THAT(engine::readFile(own("quillet_log.txt")).value(),
                AllOf(testing::StartsWith("\r\nTue Nov 14"), HasSubstr("broken"), HasSubstr("StartupTest.cpp")));
}

TEST_F(StartingUp, EachStartSetsTheRunsValuesBackWhereverTheyAreDeclared) {
    boot();
    globals.IS_EXAMINE = true;
    concealFlags.LimitRoleNum = 1;
    rockerState.RockerDir = util::AnimDir::LEFT_UP;
    boot();
    EXPECT_FALSE(globals.IS_EXAMINE);
    EXPECT_EQ(concealFlags.LimitRoleNum, ConcealFlags{}.LimitRoleNum);
    EXPECT_FALSE(rockerState.RockerDir);
}

TEST_F(StartingUp, ABrokenTableEndsTheApplicationAndSaysWhere) {
    const support::UpdateSite site(http());
    settings.set("RootURL", support::UpdateSite::kRootUrl);
    addContent("src/data/cfg/ItemData.json", R"({"DATA1": {"7": {"name": []}}})");
    launch();
    runUntil([] { return device().isQuitRequested(); });
    EXPECT_THAT(startup().getFailure().value(), AllOf(HasSubstr("ItemData.json"), HasSubstr("7"), HasSubstr("name")));
    // Frames go on until the quit is requested, yet the failure is collected just once.
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(StartingUp, BrokenStartUpTextsFromAnUpdateStillLetTheUpdaterRun) {
    addContent("src/data/cfg/LangHotData.json", "{");
    http().refuse("");
    launch();
    runUntil([&] { return screenText().find("重试") != std::string::npos; });
}

TEST_F(StartingUp, GoingAwayPausesTheSoundOnlyOnceTheLoginHasBegun) {
    http().refuse("");
    launch();
    tick();
    engine().setInBackground(true);
    EXPECT_FALSE(audio().paused);
    engine().setInBackground(false);

    boot();
    engine().setInBackground(true);
    EXPECT_TRUE(audio().paused);
    engine().setInBackground(false);
    EXPECT_FALSE(audio().paused);
}

struct TestersSwitch : support::InGame {};

TEST_F(TestersSwitch, StopsSheetRequestsInPlay) {
    constexpr std::string_view kSheet = "res/newui/common.csprite";
    // Loading works while the switch is off, so the refusal below is due to TEST and not to a
    // missing sheet.
    EXPECT_TRUE(sys::CSpriteManager::instance->loadAsset(kSheet));
    globals.TEST = true;
    EXPECT_FALSE(sys::CSpriteManager::instance->loadAsset(kSheet));
}

struct Restarting : support::Booted {};

TEST_F(Restarting, ControllersAreRemadeWhileTimersAndPoolsSurvive) {
    bool fired = false;
    sys::TimerManager::instance->addTimer(500, [&] { fired = true; });
    // The handle does not keep the controller alive; it tests false once the stop has destroyed
    // it.
    const engine::Handle first = *LoginCtrl::instance;
    const auto pooled = sys::PoolManager::instance->nodePool.getFreeNum();
    const size_t listeners = sys::EventManager::instance->getListenerCount();

    sys::ModuleManager::instance->stopAllModule();
    // Between stop and start there is no controller: dereferencing the instance throws, while
    // getModule() answers null.
    EXPECT_THROW(*LoginCtrl::instance, engine::Error);
    EXPECT_EQ(sys::ModuleManager::instance->getModule("login"), nullptr);
    sys::ModuleManager::instance->startAllModule();
    advance(1);

    EXPECT_FALSE(first);
    EXPECT_EQ(sys::ModuleManager::instance->getModule("login"), LoginCtrl::instance.get());
    // Fewer listeners are acceptable, but more would mean that those of the old controllers had
    // stayed behind.
    EXPECT_LE(sys::EventManager::instance->getListenerCount(), listeners);
    EXPECT_EQ(sys::PoolManager::instance->nodePool.getFreeNum(), pooled);
    EXPECT_TRUE(fired);
}

TEST_F(Restarting, TheOrderIsKeptAndTheCameraAndCachedSheetsStay) {
    constexpr std::string_view kSheet = "res/newui/icon.csprite";
    sys::ModuleManager& modules = *sys::ModuleManager::instance;
    const engine::Handle camera = *CameraCtl::instance;
    auto request = sys::CSpriteManager::instance->loadAsset(kSheet, {}, {.cacheTime = sys::CacheType::NORMAL});
    settle();
    // With its request given up, the sheet can outlive the restart only through its cache time.
    request.unLoad();
    modules.stopAllModule();
    modules.startAllModule();
    EXPECT_TRUE(sys::CSpriteManager::instance->hasLoaded(kSheet));
    settle();
    EXPECT_EQ(camera, CameraCtl::instance.get());

    // Modules are cleaned in the order they were made, so this shows both orders.
    std::vector<std::string_view> expected, cleaned;
    for (const std::string_view name : kModuleOrder) {
        if (sys::Module* module = modules.getModule(name)) {
            expected.push_back(name);
            // The callback writes to a local vector, so the stop has to run before this test
            // returns.
            module->scope().onEnd([&cleaned, name] { cleaned.push_back(name); });
        }
    }
    modules.stopAllModule();
    // Without this, two empty lists would pass as equal.
    EXPECT_THAT(cleaned, testing::Contains("login"));
    EXPECT_EQ(cleaned, expected);
    modules.startAllModule();
}

}  // namespace
}  // namespace game
