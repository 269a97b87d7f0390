// The development server inside the test's own process, on the test client's virtual clock: its account service answers
// the client's web requests and its game server the client's connection. For scenarios that need the server's real
// rules (monsters that fight back and come again, drops, experience, doors) over hours of play that take seconds.
#pragma once

#include <map>
#include <optional>

#include "data/wire/Message.h"
#include "devserver/account/AccountService.h"
#include "devserver/features/VoiceClips.h"
#include "devserver/game/GameServer.h"
#include "support/TempDir.h"
#include "support/TestClient.h"

namespace game {

class HostedServer {
public:
    /// Takes the place of the client's scripted peer; call it before the client boots.
    explicit HostedServer(support::TestClient& client);
    ~HostedServer();

    struct Options {
        bool gameMaster = false;  ///< Takes the game master's commands from every account.
        size_t bots = 0;          ///< The wandering players of `--bots`.
    };

    /// Opens the server once the client has booted, since the server reads the tables that the client loads.
    void start(Options options);
    void start() { start(Options{}); }
    /// Stops the game server, which lets every session go as a stopped server does, and starts it anew on the same
    /// data: what it kept only in memory is gone.
    void restartGame();

    devserver::GameServer& game() { return *_game; }
    devserver::Store& store() { return *_store; }
    /// The voice host, at the client's default voice addresses, since the client passes over the root reply.
    devserver::VoiceClips& voice() { return *_voice; }
    /// The client's session, or null while it is not connected.
    devserver::Session* session() const;
    /// The first wandering player in play, which `Options::bots` brought in; throws if there is none.
    devserver::Session& wanderer() const;
    /// How often the server has sent the client a message of that kind.
    template <proto::ServerMessage U>
    int countSent() const {
        return countSent(U::kName.id);
    }

private:
    class Peer;

    int countSent(uint16_t id) const;

    support::TestClient& _client;
    support::TempDir _folder;
    std::optional<devserver::Store> _store;
    std::optional<devserver::GameServer> _game;
    std::optional<devserver::AccountService> _accounts;
    std::optional<devserver::VoiceClips> _voice;
    Peer* _peer = nullptr;
    Options _options;
};

}  // namespace game
