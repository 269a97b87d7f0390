/*
 * Checks how requests for a role's data go out and how their callbacks wait for the answers. A
 * callback is filed under the role and the kind of request. A matching answer then calls the
 * waiting ones in the order of asking and forgets them, and waitingCount tells how many are left.
 */
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr Int64 kAnn{5, 11};
constexpr Int64 kBo{5, 12};

class PlayerInfo : public support::InGame {
protected:
    PlayerInfoCtrl& service() { return *PlayerInfoCtrl::instance; }
};

TEST_F(PlayerInfo, EveryRequestGoesOutAndTheFirstAnswerServesAllThatWaitInOrder) {
    std::vector<std::string> calls;
    service().getPlayerInfo(kAnn, [&](const proto::U17302& info) { calls.push_back("a:" + info.name); });
    service().getPlayerInfo(kAnn, [&](const proto::U17302& info) { calls.push_back("b:" + info.name); });
    // The short form is another kind of request for the same role, so the full answer below leaves
    // it waiting.
    service().getShortInfo(kAnn, [&](const proto::U17304& info) { calls.push_back("short:" + info.name); });
    // Two of the requests are alike and both are sent: waiting callbacks do not hold back a new
    // request.
    EXPECT_EQ(peer().countSent<proto::P17300>(), 3);
    EXPECT_EQ(peer().allSent<proto::P17300>()[0].type, PlayerInfoType::kFull);

    receive(proto::U17302{.rid = kBo, .name = "别人"});  // nobody waits for this role
    receive(proto::U17302{.rid = kAnn, .name = "安"});
    receive(proto::U17302{.rid = kAnn, .name = "又一次"});  // already answered
    EXPECT_THAT(calls, ElementsAre("a:安", "b:安"));
    receive(proto::U17304{.rid = kAnn, .name = "安"});
    EXPECT_THAT(calls, ElementsAre("a:安", "b:安", "short:安"));
    EXPECT_EQ(service().waitingCount(), 0u);
}

TEST_F(PlayerInfo, ALinesAnswerServesTheRequestOfItsLinePlusTwo) {
    std::vector<int> served;
    service().getExteriorInfo(kAnn, 4, [&](const proto::U17303& line) { served.push_back(line.type); });
    service().getExteriorInfo(kAnn, 2, [&](const proto::U17303& line) { served.push_back(line.type); });
    EXPECT_EQ(peer().allSent<proto::P17300>()[0].type, 6) << "the pet line is asked for as 6";
    receive(proto::U17303{.rid = kAnn, .type = 4});
    EXPECT_THAT(served, ElementsAre(4));
    receive(proto::U17303{.rid = kAnn, .type = 6});  // would be request type 8
    EXPECT_THAT(served, ElementsAre(4));
    EXPECT_EQ(service().waitingCount(), 1u);
}

TEST_F(PlayerInfo, ARequestWithoutARoleIsSentButFilesNothing) {
    bool called = false;
    // The empty role id cannot be matched to an answer, so the callback is not kept, and an answer
    // with an empty id calls nobody.
    service().getOpenFuncList({}, [&](const proto::U17301&) { called = true; });
    EXPECT_EQ(peer().countSent<proto::P17300>(), 1);
    receive(proto::U17301{});
    EXPECT_FALSE(called);
    EXPECT_EQ(service().waitingCount(), 0u);
}

TEST_F(PlayerInfo, ACallbackThatAsksAgainWaitsForTheNextAnswer) {
    int calls = 0;
    // The function captures itself by reference and must therefore outlive both answers. A request
    // made from within a callback belongs to the next answer: if the running one served it too,
    // calls would already be 2 after the first.
    std::function<void(const proto::U17302&)> again = [&](const proto::U17302&) {
        if (++calls == 1) service().getPlayerInfo(kAnn, again);
    };
    service().getPlayerInfo(kAnn, again);
    receive(proto::U17302{.rid = kAnn});
    EXPECT_EQ(calls, 1);
    receive(proto::U17302{.rid = kAnn});
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace game
