// Puts the game server on its port and the account service on the web side, over one store in the data folder.
#pragma once

#include "devserver/Server.h"
#include "devserver/account/AccountService.h"
#include "devserver/game/GamePort.h"
#include "devserver/game/GameServer.h"

namespace devserver {

class Game final : public Feature {
public:
    explicit Game(Server& server);

    uint16_t port() const { return _port.port(); }
    /// For web actions that change a role.
    GameServer& gameServer() { return _gameServer; }
    /// For web actions that must see the account's login proven.
    AccountService& accounts() { return _accounts; }

private:
    void start() override { _port.start(); }
    void stop() override;
    std::vector<std::filesystem::path> unsaved() const override { return _unsaved; }

    double _stopRetrySeconds;
    Store _store;
    GameServer _gameServer;
    GamePort _port;
    AccountService _accounts;
    std::vector<std::filesystem::path> _unsaved;
};

}  // namespace devserver
