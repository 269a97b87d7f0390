/*
 * Tests the connection through a scripted peer that accepts, sends messages and cuts the line. It
 * covers the wait for the server's base time, the heartbeat, the dispatch of messages to handlers,
 * and the text shown after a kick or a cut.
 */
#include "data/proto/proto_120.h"
#include "game/login/LoginScenario.h"
#include "game/network/GameNetWork.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

class Network : public LoginScenario {
protected:
    static GameNetWork& network() { return *GameNetWork::instance; }
};

TEST_F(Network, NothingIsSentOrKeptBeforeTheBaseTimeAndThenTheHeartBeats) {
    startConnecting();
    peer().accept();
    settle();
    // This message is dropped, not queued: 12004 is missing from the ids sent once the base time
    // has arrived.
    network().sendProto(P12004{});
    advance(6);
    EXPECT_THAT(peer().sentIds(), IsEmpty());

    peer().receive(U10002{.sys_time = 1'700'000'000, .open_time = 1'600'000'000, .merge_time = 1'650'000'000});
    receive(U10012{});
    EXPECT_THAT(peer().sentIds(), ElementsAre(10000, 10011)) << "what came behind the base time is discarded";
    EXPECT_EQ(sys::Time::instance->getOpenTime(), 1'600'000'000);
    EXPECT_EQ(sys::Time::instance->getMageTime(), 1'650'000'000);

    // Waiting for the second heartbeat lines the clock up with the beat. None follows within 4.9
    // seconds and one does within 5.1, so the period is about five seconds.
    runUntil([&] { return countSent<P10000>() == 2; }, 5);
    advance(4.9);
    EXPECT_EQ(countSent<P10000>(), 2);
    advance(0.2);
    EXPECT_EQ(countSent<P10000>(), 3);
    receive(U10001{.time = 1'800'000'000});
    EXPECT_NEAR(sys::Time::instance->getServerTime(), 1'800'000'000, 1);
}

TEST_F(Network, OnlyGoingToTheBackgroundIsReported) {
    connect();
    peer().clearSent();
    engine().setInBackground(true);
    engine().setInBackground(false);
    EXPECT_THAT(peer().sentIds(), ElementsAre(10006));
}

TEST_F(Network, AFramesMessagesAreHandledInOrderPastErrorsAndIdsWithoutAHandler) {
    connect();
    std::vector<std::string> names;
    const auto handler = [&](const U10016& message) {
        if (message.role_name.empty()) engine::fail("no name");
        names.push_back(message.role_name);
    };
    // An id that already has a handler refuses another, so the existing one must be removed before
    // the test can register its own.
    EXPECT_THROW(network().registerProtoCallback<U10016>(handler), engine::Error);
    network().removeProtoCallback(10016);
    network().removeProtoCallback(10012);
    network().registerProtoCallback<U10016>(handler);

    peer().receive(U10016{"a"});
    peer().receive(U10012{});
    // The empty name makes the handler fail, yet "b" behind it is still handled. Message 10012,
    // left without a handler, reports no error.
    peer().receive(U10016{""});
    peer().receive(U10016{"b"});
    tick();
    EXPECT_THAT(names, ElementsAre("a", "b"));
    EXPECT_THAT(takeErrors(), ElementsAre("no name"));
}

TEST_F(Network, AKickOrACutGivesItsReasonAndRestartsIntoASecondLogin) {
    // Pairs a kick reason with the index of its text. Reason 1 has its own text, 0 and 2 share
    // text 4, and a cut without a kick gives text 2.
    const std::pair<std::optional<uint8_t>, int> cases[] = {{1, 5}, {0, 4}, {std::nullopt, 2}, {2, 4}};
    for (const auto& [res, text] : cases) {
        logIn();
        EXPECT_EQ(countSent<P10013>(), 1);
        if (res) peer().receive(U10003{*res});
        peer().cut();
        settle();
        EXPECT_FALSE(network().isConnected());
        EXPECT_FALSE(isShown("PopMsgUI/Button_1"));
        EXPECT_EQ(closeBox(), config::lang[text]);
        // Without this the next pass would count two P10013 messages instead of one.
        peer().clearSent();
    }
}

}  // namespace
}  // namespace game
