// The client from its first step to its last: sets the global values and the error hook, lets the updater run, and then
// loads and starts the game. It needs the engine, `Bridge` and a transport, and ends before them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Error.h"
#include "native/CrashReporter.h"
#include "native/DebugLog.h"

namespace config {
class AsyncLoad;
}

namespace sys {
class Runtime;
}

namespace game {

class Startup {
public:
    Startup();
    ~Startup();

    /// Shows the updater, which calls `preload` and `start` when it is done. If they fail, the application is asked to
    /// quit and `getFailure` says why.
    void runUpdater();
    const std::optional<std::string>& getFailure() const { return _failure; }

    /// Starts loading the tables on a worker, for `preload` to wait for.
    void readAhead();
    /// Loads the tables, or waits for `readAhead` to have loaded them, and makes the managers.
    void preload();
    /// Starts the managers, the features and the login flow.
    void start();

private:
    struct Services;

    void onError(const engine::ErrorReport& error);
    void runStep(void (Startup::*step)());

    native::CrashReporter _crashReporter;
    native::DebugLog _debugLog;
    engine::ErrorHook _outerErrorHook;
    std::optional<std::string> _failure;
    std::unique_ptr<config::AsyncLoad> _tables;
    std::unique_ptr<sys::Runtime> _runtime;
    std::unique_ptr<Services> _services;
};

}  // namespace game
