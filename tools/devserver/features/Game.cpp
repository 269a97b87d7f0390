#include "devserver/features/Game.h"

#include <chrono>
#include <thread>

namespace devserver {
namespace {

const FeatureRegistration<Game> kGameRegistration;

/// How often a stop tries again to write the files that failed.
constexpr double kStopRetryInterval = 2;

// Password checks that wait their turn, and transfers, leave the web side's threads for everyone else.
static_assert(AccountService::kMostWaitingChecks * 4 <= WebServer::kThreads);
static_assert(AccountService::kMostWaitingChecks + WebServer::kMostTransfers < WebServer::kThreads);

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The account actions run on the web side's threads, which hold the server's mutex.
std::function<void(double)> waitUnlocked(std::mutex& mutex) {
    return [&mutex](double seconds) {
        mutex.unlock();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        mutex.lock();
    };
}

}  // namespace

Game::Game(Server& server)
    : _stopRetrySeconds(server.options().stopRetrySeconds),
      _store(server.options().dataDir, systemTime, server.options().shiftDays),
      _gameServer(_store, {.loginKey = server.options().settings.get("LoginKey"),
                           .bots = server.options().bots,
                           .veteran = server.options().veteran,
                           .review = server.options().settings.get("ReviewMode") == "true",
                           .gm = server.options().gm,
                           .activities = server.options().activities,
                           .bossRespawnSeconds = server.options().bossRespawnSeconds,
                           .ladderSeasonSeconds = server.options().ladderSeasonSeconds}),
      _port(_gameServer, server.options().port, server.mutex()),
      _accounts(_store, {.webKey = server.options().settings.get("WebKey"),
                         .gameHost = GamePort::kHost,
                         .gamePort = _port.port(),
                         .wait = waitUnlocked(server.mutex())}) {
    for (const std::string& action : AccountService::actions()) {
        server.web().addAction(
            action, [this, action](const WebRequest& request) { return _accounts.answer(action, request.form); });
    }
}

void Game::stop() {
    _port.stop();
    // No later save comes, and a disk that was full may have room again in a while.
    _unsaved = _store.keepSaving(_gameServer.stop(), _stopRetrySeconds, kStopRetryInterval, [](double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    });
}

}  // namespace devserver
