// The game port and the client's real socket, against each other.
#include <thread>

#include <gmock/gmock.h>

#include "data/proto/proto_100.h"
#include "devserver/features/Game.h"
#include "engine/base/Clock.h"
#include "native/net/Connection.h"
#include "native/net/SocketTransport.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using native::NetworkStatus;

// Runs both ends in one process over a real socket.
TEST(GamePort, SpeaksFirstAnswersAndDeliversAKickBeforeClosing) {
    const engine::SystemClock clock;
    const support::TempDir folder;
    // Optional, so that the server can be taken down in the middle of the test while its folder
    // and the client remain.
    std::optional<Server> server(Options{.dataDir = folder.path(), .packageDir = folder.path()});
    const uint16_t port = server->feature<Game>().port();

    native::SocketTransport transport;
    native::Connection connection;
    NetworkStatus status{};
    std::vector<int> ids;
    connection.setListener({.onStatus = [&](NetworkStatus reported) { status = reported; },
                            .onMessage = [&](const proto::AnyMessage& message) { ids.push_back(message.id()); }});
    // Pumps the connection until it is lost or enough messages have come in all; ids is not
    // cleared between calls.
    const auto runUntilLostOr = [&](size_t messageCount) {
        while (status != NetworkStatus::CONNECT_LOST && ids.size() < messageCount) {
            connection.update();
            std::this_thread::yield();
        }
    };

    connection.connectServer(GamePort::kHost, port);
    connection.connectServer(GamePort::kHost, port);  // the attempt that is given up must not interfere
    // The server's first message comes before the client has sent anything.
    runUntilLostOr(1);
    connection.sendProto(proto::P10000{});
    connection.sendProto(proto::P10011{.user_name = std::string(60'000, 'x')});
    // Only three messages are expected, so this wait ends by the loss of the connection; the last
    // answer must have arrived before it.
    runUntilLostOr(4);
    EXPECT_THAT(ids, testing::ElementsAre(10002, 10001, 10003));

    server.reset();
    // Nothing listens on the port any more, so the attempt must be reported as lost.
    connection.connectServer(GamePort::kHost, port);
    runUntilLostOr(4);
    EXPECT_EQ(status, NetworkStatus::CONNECT_LOST);
}

}  // namespace
}  // namespace devserver
