/*
 * Checks that a chat line comes back to its speaker and reaches another player, with the speaker's
 * name and the channel it was sent on.
 */
#include "data/proto/proto_102.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using ServerChat = GameTest;

TEST_F(ServerChat, ALineReachesEveryPlayerWithItsSpeaker) {
    GameClient speaker = play("阿青");
    GameClient listener = play("阿丘");
    speaker.send(proto::P10201{16, "好桃"});
    EXPECT_EQ(speaker.take<proto::U10202>().msg, "好桃");
    const auto line = listener.take<proto::U10202>();
    EXPECT_EQ(line.name, "阿青");
    EXPECT_EQ(line.channel, 16);
}

}  // namespace
}  // namespace devserver
