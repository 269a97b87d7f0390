// The fixture for the development server's features: the game server in-process on a virtual clock, with any number of
// clients that talk to it through the real codec.
#pragma once

#include <gmock/gmock.h>

#include "data/proto/proto_100.h"
#include "data/wire/Registry.h"
#include "devserver/game/GameServer.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace devserver {

class GameClient {
public:
    explicit GameClient(GameServer& server) : _server(&server), _session(server.open()) {}

    Session& session() const { return *_session; }
    void send(proto::MessageRef message);

    /// Removes and returns every such message that has arrived.
    template <proto::ServerMessage U>
    std::vector<U> takeAll() {
        std::vector<U> messages;
        for (const proto::AnyMessage& message : takeAll(U::kName.id)) messages.push_back(message.ref().as<U>());
        return messages;
    }
    /// The same, when there must be exactly one.
    template <proto::ServerMessage U>
    U take() {
        const std::vector<U> messages = takeAll<U>();
        if (messages.size() != 1) engine::fail("{} arrived {} times", U::kName.text, messages.size());
        return messages.front();
    }

    /// The ids of the messages that have arrived and wait to be taken, in the order of their arrival.
    std::vector<uint16_t> waiting();

private:
    std::vector<proto::AnyMessage> takeAll(uint16_t id);
    void readOutput();

    GameServer* _server;
    std::shared_ptr<Session> _session;
    std::vector<proto::AnyMessage> _inbox;
};

/// An error in a handler fails the test.
class GameTest : public testing::Test {
protected:
    static constexpr uint32_t kServerId = 10001;

    GameTest();
    ~GameTest() override;

    GameServer& server() { return *_server; }
    Store& store() { return *_store; }
    /// Ticks the server until that much time has passed.
    void advance(double seconds);
    /// Lets that much time pass in a single tick, for a wait of hours in which nothing needs the steps between.
    void skip(double seconds);
    /// The time zone in which the server reads hours of the day and weekdays, as seconds ahead of UTC; none for the
    /// machine's own. UTC+8 until set, so that the clock's start is noon.
    void setUtcOffset(std::optional<int> seconds) { _utcOffset = seconds; }
    /// A new server on the same data folder. Earlier clients are of no more use.
    void restart(size_t bots = 0, bool veteran = false, bool gm = false);
    /// The same with the server's other options; the login key is the tests' own.
    void restart(GameServer::Options options);
    /// The same, with `whileStopped` run on the data folder between the stop and the start.
    void restart(GameServer::Options options, const std::function<void(const std::filesystem::path&)>& whileStopped);
    /// A restart on the data folder as an earlier version left it, without the server's own file.
    void restartWithoutServerFile(GameServer::Options options = {});

    /// Signed as a client signs it, with the ticket that the role check gave.
    proto::P10011 signedLogin(const std::string& account, std::string_view ticket = {});
    /// A client whose account has passed the web check and the game login.
    GameClient logIn(const std::string& account);
    /// A client in play as the role `name`, which is created on first use.
    GameClient play(const std::string& name, uint8_t sex = 0, uint32_t srvId = kServerId);
    /// The wandering players of `restart(bots)`, in play once the server has ticked.
    std::vector<Session*> wanderers() const;

    /// Where the role's file is kept, and the guild's.
    static std::filesystem::path fileOf(const Role& role);
    static std::filesystem::path fileOf(const Guild& guild);
    /// Until `unblockWritesTo`, the file cannot be written, as on a full disk: a folder stands where it would go, for
    /// a test that runs as root as well.
    static void blockWritesTo(const std::filesystem::path& file);
    static void unblockWritesTo(const std::filesystem::path& file);

private:
    support::TempDir _folder;
    engine::Files _files{engine::findShippedRoot(), _folder.path()};
    double _now = 1'699'934'400;
    std::optional<int> _utcOffset = 8 * 3600;
    engine::ErrorHook _outerErrorHook;
    std::optional<Store> _store;
    std::optional<GameServer> _server;
};

}  // namespace devserver
