/*
 * Brings the client up in steps and takes it down again. The constructor fills the globals and
 * sets the hooks, then runUpdater hands the remaining steps to the updater as callbacks. Each
 * callback goes through runStep, so the first exception is kept in _failure and the later steps do
 * nothing. preload has to come before start, because it makes the runtime and the services that
 * start uses; readAhead may be left out.
 */
#include "game/Startup.h"

#include <fmt/chrono.h>

#include "data/cfg/Lang.h"
#include "data/table/AsyncLoad.h"
#include "data/table/Table.h"
#include "engine/app/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/LogValues.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/platform/Device.h"
#include "game/ModuleOrder.h"
#include "game/base/GameState.h"
#include "game/gamestate/GameStates.h"
#include "game/login/LoginView.h"
#include "game/network/GameNetWork.h"
#include "game/scene/livething/HpBar.h"
#include "game/sdk/GooglePlayManager.h"
#include "game/sdk/MyCardPayManager.h"
#include "game/sdk/OndrelManager.h"
#include "game/sdk/SDKManager.h"
#include "game/sdk/SorelindPayManager.h"
#include "game/sdk/SpeechManager.h"
#include "game/servicemgr/ServiceManager.h"
#include "hotupdate/HotUpdater.h"
#include "native/Bridge.h"
#include "sys/AudioManager.h"
#include "sys/CSpriteManager.h"
#include "sys/Globals.h"
#include "sys/LoopManager.h"
#include "sys/ModuleManager.h"
#include "sys/PoolManager.h"
#include "sys/RunValue.h"
#include "sys/Runtime.h"
#include "util/ScriptProfiler.h"

namespace game {
namespace {

void onAppEnterBackground() {
    engine::logInfo("onAppEnterBackground");
    // The hook is set in the constructor, before preload makes the network object, so neither
    // audio nor network is touched until isStart is true.
    if (!globals.isStart) return;
    sys::AudioManager::instance->pauseAll();
    GameNetWork::instance->sendEnterBackground();
}

void onAppEnterForeground() {
    engine::logInfo("onAppEnterForeground");
    if (globals.isStart) sys::AudioManager::instance->resumeAll();
}

}  // namespace

/// The game's own singletons that last for the whole run, each made after those it uses.
struct Startup::Services {
    // Members are built in the order of their declaration before this body runs, so the network
    // and payment objects exist when the states are added. They are destroyed in reverse, the
    // state first.
    Services() { addGameStates(state); }

    GameNetWork network;
    ServiceManager web;
    SDKManager sdk;
    SpeechManager speech;
    MyCardPayManager myCardPay;
    SorelindPayManager sorelindPay;
    OndrelManager ondrelPay;
    GooglePlayManager googlePlay;
    GameState state;
};

Startup::Startup()
    : _crashReporter(engine::Files::instance->getWritablePath() / "crashes"),
      _debugLog(engine::Files::instance->getWritablePath() / "quillet_log.txt") {
    const native::Bridge& bridge = *native::Bridge::instance;
    // Everything goes back to its default before the settings below are filled in; done later,
    // this would wipe them.
    globals = {};
    sys::resetRunValues();
    globals.DEBUG = bridge.isGameConfigOn("IsDebug");
    globals.IP = bridge.getGameConfig("RootIp");
    // A setting that does not parse as an integer gives 0.
    globals.CID = engine::parseNumber<int>(bridge.getGameConfig("ReleasePlatformID")).value_or(0);
    globals.languageType = static_cast<int>(engine::Device::instance->getCurrentLanguage());
    config::lang.loadStartUp(*engine::Files::instance);

    // The earlier hook is kept so that onError can pass errors on to it and the destructor can put
    // it back.
    _outerErrorHook = engine::setErrorHook([this](const engine::ErrorReport& error) { onError(error); });
    engine::Engine::instance->setBackgroundHook(
        [](bool inBackground) { inBackground ? onAppEnterBackground() : onAppEnterForeground(); });
}

Startup::~Startup() {
    _tables.reset();
    // The runtime is stopped while the services still exist, and is destroyed only after them. It
    // is null if preload never got as far as making it.
    if (_runtime) _runtime->stop();
    _services.reset();
    _runtime.reset();
    engine::Engine::instance->getScene().removeAllChildren();
    engine::destroyRetired();
    engine::Engine::instance->setBackgroundHook({});
    // Restored last, so that an error during the teardown above still reaches onError, whose log
    // and crash reporter are members and outlive this body.
    engine::setErrorHook(std::move(_outerErrorHook));
}

void Startup::onError(const engine::ErrorReport& error) {
    engine::logErrorWithTraceback(error.message, error.traceback);
    if (globals.DEBUG) {
        const engine::Clock& clock = *engine::Clock::instance;
        _debugLog.append(fmt::format("\r\n{:%c} {}\n{}", clock.localDate(clock.wallSeconds()),
                                     engine::escapeLogValue(error.message), error.traceback));
    }
    _crashReporter.report(error);
    if (_outerErrorHook) _outerErrorHook(error);
}

void Startup::runUpdater() {
    // The callbacks hold a bare pointer to this object, so it must outlive their last call.
    hotupdate::HotUpdater::start({.preload = [this] { runStep(&Startup::preload); },
                                  .start = [this] { runStep(&Startup::start); },
                                  .firstSheets = {LoginView::kSheets.begin(), LoginView::kSheets.end()},
                                  .readAhead = [this] { runStep(&Startup::readAhead); }});
}

void Startup::runStep(void (Startup::*step)()) {
    if (_failure) return;
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        // Has to be called inside the handler, while the exception is still the current one. The
        // message is copied into _failure because the exception may end with the handler.
        engine::reportCurrentException();
        _failure = error.what();
        engine::Device::instance->requestQuit();
    }
}

void Startup::readAhead() {
    _tables = std::make_unique<config::AsyncLoad>(*engine::Files::instance);
}

void Startup::preload() {
    engine::Random::instance->seed(engine::Clock::instance->wallSeconds());
    if (_tables) {
        // The member is emptied before the wait begins, so _tables is null afterwards even if
        // finish throws, and the loader itself is destroyed at the end of this statement.
        std::exchange(_tables, {})->finish();
    } else {
        config::loadAll(*engine::Files::instance);
    }
    sys::PoolManager::createHpBar = []() -> engine::Owned<engine::Node> { return engine::make<HpBar>(); };
    _runtime = std::make_unique<sys::Runtime>();
    _services = std::make_unique<Services>();
    sys::LoopManager::instance->setPayStatusRequest([] { SDKManager::instance->reqPayStatus(); });
    // The condition is worked out whenever it is asked, not here: it holds only with TEST on and
    // the game in PLAY. With TEST off, the game state is not consulted.
    sys::CSpriteManager::instance->suspendWhile(
        [] { return globals.TEST && GameState::instance->isIn(GameState::State::PLAY); });
    sys::ModuleManager::instance->loadAllModule(kResidentModules, kModuleOrder);
    util::ScriptProfiler::instance().init();  // a developer's build may set it running from the start
    engine::logInfo("preload end");
}

void Startup::start() {
    engine::Engine::instance->setDisplayStats(globals.DEBUG);
    _runtime->start();
    sys::ModuleManager::instance->start();
    _services->state.start();
    _services->network.start();

    auto& sprites = sys::PoolManager::instance->spritePool;
    engine::logDebug("{} {}", sprites.getTotalNum(), sprites.getFreeNum());
    engine::logInfo("start end");
}

}  // namespace game
