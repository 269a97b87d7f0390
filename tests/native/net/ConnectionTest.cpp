/*
 * Drives a connection against a scripted peer and a virtual clock, so limits of many seconds pass
 * at once. A test lets the peer act, moves the clock and calls update(); the listener then holds
 * the latest status and the ids of the messages that arrived.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_100.h"
#include "data/wire/Codec.h"
#include "engine/base/Clock.h"
#include "native/net/Connection.h"
#include "support/ScriptedPeer.h"

namespace native {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The constructor already connects, so a test starts with an attempt under way that the peer has
// not answered.
class ConnectionTest : public testing::Test {
protected:
    ConnectionTest() {
        connection.setListener(
            {.onStatus = [this](NetworkStatus reported) { status = reported; },
             .onMessage = [this](const proto::AnyMessage& message) { ids.push_back(message.id()); }});
        connection.connectServer("game.test", 9000);
    }

    // Accepting is not enough: a connection counts as answered once a message has arrived. The ids
    // are cleared so that a test sees just its own.
    void greet() {
        peer.accept();
        peer.receive(proto::U10002{});
        connection.update();
        ids.clear();
    }

    NetworkStatus statusAfter(double seconds) {
        clock.advance(seconds);
        connection.update();
        return status;
    }

    // Declared ahead of the connection, so that the clock and the peer exist before it and outlast
    // it.
    engine::VirtualClock clock;
    support::ScriptedPeer peer;
    Connection connection;
    NetworkStatus status{};
    std::vector<int> ids;
};

TEST_F(ConnectionTest, AnAttemptThatIsRefusedUnansweredOrMetWithSilenceIsLost) {
    peer.refuse();
    EXPECT_EQ(statusAfter(0), NetworkStatus::CONNECT_LOST);

    connection.connectServer("game.test", 9000);
    // The limit itself is still in time; the second after it is not.
    EXPECT_EQ(statusAfter(Connection::kConnectTimeout), NetworkStatus::BEGIN_CONNECT);
    EXPECT_EQ(statusAfter(1), NetworkStatus::CONNECT_LOST);

    connection.connectServer("game.test", 9000);
    peer.accept();
    // The peer has accepted but said nothing, and the limit runs on to the same end.
    EXPECT_EQ(statusAfter(Connection::kConnectTimeout), NetworkStatus::CONNECTED);
    EXPECT_EQ(statusAfter(1), NetworkStatus::CONNECT_LOST);
    EXPECT_FALSE(peer.isOpen());
}

TEST_F(ConnectionTest, WritesWaitInOrderForAStalledServerButNotForever) {
    greet();
    // Silence after the greeting is no reason to give up while nothing waits to be written.
    EXPECT_EQ(statusAfter(100), NetworkStatus::CONNECTED);
    peer.setStalled(true);
    connection.sendProto(proto::P10013{});
    connection.sendProto(proto::P10000{});
    EXPECT_EQ(statusAfter(Connection::kWriteTimeout), NetworkStatus::CONNECTED);
    peer.setStalled(false);
    EXPECT_EQ(statusAfter(1), NetworkStatus::CONNECTED);
    EXPECT_THAT(peer.sentIds(), ElementsAre(10013, 10000));

    peer.setStalled(true);
    connection.sendProto(proto::P10000{});
    // A message that arrives does not excuse the write that is stuck.
    peer.receive(proto::U10001{});
    EXPECT_EQ(statusAfter(Connection::kWriteTimeout + 1), NetworkStatus::CONNECT_LOST);
}

// The four-byte length counts the two bytes of the id and the body, so 3 leaves one byte of body.
// The id 0x2711 is 10001.
TEST_F(ConnectionTest, BadMessagesAreSkippedAndABadLengthEndsTheConnection) {
    greet();
    // An unknown id, a body too short and a text that is not UTF-8.
    peer.receiveBytes("\0\0\0\3\0\x09x"s + "\0\0\0\3\x27\x11x"s +
                      proto::encode(proto::U10016{.role_name = "青\xE9\x9D"}) + proto::encode(proto::U10012{}));
    EXPECT_EQ(statusAfter(0), NetworkStatus::CONNECTED);
    // A bad message still has a usable length, which leads to the start of the next one.
    EXPECT_THAT(ids, ElementsAre(10012));

    // After an impossible length there is no telling where the next message starts, so the
    // connection ends.
    peer.receiveBytes("\xFF\xFF\xFF\xFF");
    EXPECT_EQ(statusAfter(0), NetworkStatus::CONNECT_LOST);

    // Bytes left over from the lost connection must not reach the new one.
    connection.connectServer("game.test", 9000);
    greet();
    EXPECT_EQ(statusAfter(0), NetworkStatus::CONNECTED);
}

TEST_F(ConnectionTest, TheServersLastWordsArriveAFrameBeforeTheLoss) {
    greet();
    peer.receive(proto::U10003{});
    peer.cut();
    // No time passes between the two updates: the first hands over the message, the second reports
    // the loss.
    EXPECT_EQ(statusAfter(0), NetworkStatus::CONNECTED);
    EXPECT_THAT(ids, ElementsAre(10003));
    EXPECT_EQ(statusAfter(0), NetworkStatus::CONNECT_LOST);
}

}  // namespace
}  // namespace native
