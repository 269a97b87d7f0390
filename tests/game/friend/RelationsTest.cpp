/*
 * Checks the relation lists that FriendCtrl keeps, without opening a window. A full list message
 * sets the starting state, smaller messages then add, change or remove single roles, and the tests
 * compare the resulting lists with the events raised on the way. The other tests cover requests to
 * add a role, the titles for hot chat, and online queries, whose callbacks wait for an answer, a
 * time limit or a restart. The fixture collects notices, red-point states and application counts
 * in the order they come.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_151.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Int64 roleIdOf(uint32_t serverId, uint32_t serial) {
    return {serverId << 6, serial};
}
constexpr Int64 kRelationsA = roleIdOf(support::TestClient::kServerId, 11);
constexpr Int64 kRelationsB = roleIdOf(support::TestClient::kServerId, 12);
constexpr Int64 kRelationsC = roleIdOf(support::TestClient::kServerId, 13);
constexpr uint32_t kOtherServer = 20002;

// By default the role counts as online, since a logout of 0 means that it has no time of leaving;
// a test then names only the values it varies.
proto::RelationRecord record(Int64 rid, std::string name, uint32_t logout = 0, uint32_t intimacy = 0,
                             uint16_t lev = 1) {
    return {.rid = rid, .name = std::move(name), .lev = lev, .logout = logout, .intimacy = intimacy};
}

std::vector<std::string> namesOf(const RelationList& list) {
    std::vector<std::string> names;
    for (const auto& relation : list) names.push_back(relation.name);
    return names;
}

class Relations : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        // The event names the function it concerns, so others are filtered out. Each state is
        // kept, and a test reads the last one or checks that there was none.
        scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [this](const std::string& function, bool dotted) {
            if (function == "fun_open_friend") dots.push_back(dotted);
        });
        scope.listen(FriendEvent::SHOW_FRIEND_APPLY_BTN, [this](int count) { applyCounts.push_back(count); });
    }

    static FriendCtrl& ctrl() { return *FriendCtrl::instance; }
    // One message carries all four lists and replaces what was there; a list left out arrives
    // empty, not unchanged.
    void lists(std::vector<proto::RelationRecord> friends, std::vector<proto::RelationRecord> enemies = {},
               std::vector<proto::RelationRecord> black = {}, std::vector<proto::RelationRecord> apply = {}) {
        receive(proto::U15101{.friend_ = std::move(friends),
                              .enemy = std::move(enemies),
                              .black = std::move(black),
                              .apply = std::move(apply)});
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<bool> dots;
    std::vector<int> applyCounts;
};

using RelationsLogin = support::LoggedIn;

TEST_F(RelationsLogin, AsksForTheRelationLists) {
    EXPECT_EQ(countSent<proto::P15100>(), 1);
}

TEST_F(Relations, ListsAreSortedOnlineFirstThenByIntimacyAndLevel) {
    std::vector<std::string> order;
    // Both listeners write to one vector, so the order of the two events is checked and not merely
    // their arrival.
    scope.listen(FriendEvent::FRIEND_BASEINFO_RETURN, [&] { order.push_back("base"); });
    scope.listen(FriendEvent::GET_RELATION_RETURN, [&] { order.push_back("relation"); });
    // B has the highest intimacy and level but a logout time, so it comes last; A and C tie at
    // intimacy 10, and level 80 puts C before A.
    lists({record(kRelationsA, "A", 0, 10, 50), record(kRelationsB, "B", 900, 900, 90),
           record(kRelationsC, "C", 0, 10, 80)},
          {record(kRelationsB, "B2", 5), record(kRelationsA, "A2")});

    EXPECT_THAT(namesOf(ctrl().getRelationList(Relation::Friend)), ElementsAre("C", "A", "B"));
    EXPECT_THAT(namesOf(ctrl().getRelationList(Relation::Enemy)), ElementsAre("A2", "B2"));
    EXPECT_THAT(order, ElementsAre("base", "relation"));
    EXPECT_EQ(ctrl().getRelationNum(Relation::Friend), 3);
    std::vector<std::string> online;
    for (const RelationRecord* friendRecord : ctrl().getOnlineFriends()) online.push_back(friendRecord->name);
    EXPECT_THAT(online, ElementsAre("C", "A"));
    // The lists of a login light no dot, even with applications.
    EXPECT_THAT(dots, IsEmpty());
}

TEST_F(Relations, RelationsAreAskedInOrderAndSkipTheBlacklist) {
    const Int64 blackOnly = roleIdOf(kServerId, 20);
    // The roles overlap on purpose: A is friend and enemy, B friend and applicant, C enemy and
    // blacklisted, and D blacklisted only.
    lists({record(kRelationsA, "A"), record(kRelationsB, "B")}, {record(kRelationsA, "A"), record(kRelationsC, "C")},
          {record(blackOnly, "D"), record(kRelationsC, "C")}, {record(kRelationsB, "B")});

    EXPECT_EQ(ctrl().getRelation(kRelationsA), Relation::Friend);
    EXPECT_EQ(ctrl().getRelation(kRelationsC), Relation::Enemy);
    // Being blacklisted does not count as a relation in this answer; isBlackRelation has to be
    // asked separately.
    EXPECT_EQ(ctrl().getRelation(blackOnly), Relation::None);
    EXPECT_TRUE(ctrl().getModule().isBlackRelation(blackOnly));
    EXPECT_EQ(ctrl().getRelation(roleIdOf(kServerId, 99)), Relation::None);

    struct Case {
        Relation list;
        Int64 rid;
        Relation other;
    };
    // The given list is left out, and the first of friend, enemy and blacklist that holds the role
    // is returned: C asked from the enemies gives Blacklist. Applications do not count, so B asked
    // from the friends gives None. The role need not be in the given list: A is not blacklisted,
    // yet asking from Blacklist gives Friend. Asking from None finds nothing, even for A.
    for (const auto& [list, rid, other] :
         {Case{Relation::Friend, kRelationsA, Relation::Enemy}, Case{Relation::Friend, kRelationsB, Relation::None},
          Case{Relation::Enemy, kRelationsA, Relation::Friend}, Case{Relation::Enemy, kRelationsC, Relation::Blacklist},
          Case{Relation::Blacklist, kRelationsA, Relation::Friend},
          Case{Relation::Blacklist, blackOnly, Relation::None}, Case{Relation::Apply, kRelationsC, Relation::Enemy},
          Case{Relation::Apply, blackOnly, Relation::Blacklist}, Case{Relation::None, kRelationsA, Relation::None}}) {
        EXPECT_EQ(ctrl().getOtherRelation(list, rid), other) << static_cast<int>(list) << " " << rid.low;
    }
}

TEST_F(Relations, AChangedRoleKeepsItsPlaceAndANewOneGoesFirst) {
    lists({record(kRelationsA, "A", 0, 5), record(kRelationsB, "B", 0, 1)});
    int added = 0;
    int relations = 0;
    scope.listen(FriendEvent::ADD_RELATION_RETURN, [&](Relation type, const RelationRecord& added_) {
        EXPECT_EQ(type, Relation::Friend);
        EXPECT_EQ(added_.name, "C");
        ++added;
    });
    scope.listen(FriendEvent::GET_RELATION_RETURN, [&] { ++relations; });

    // Intimacy 99 would put B first in a sort, but an update leaves it where it stands and does
    // not count as an addition.
    receive(proto::U15111{.type = 1, .list = {record(kRelationsB, "B renamed", 0, 99)}});
    EXPECT_THAT(namesOf(ctrl().getRelationList(Relation::Friend)), ElementsAre("A", "B renamed"));
    EXPECT_EQ(added, 0);
    // Only the first record of the message is taken: C goes to the front, and A keeps its old
    // name.
    receive(proto::U15111{.type = 1, .list = {record(kRelationsC, "C"), record(kRelationsA, "ignored")}});
    EXPECT_THAT(namesOf(ctrl().getRelationList(Relation::Friend)), ElementsAre("C", "A", "B renamed"));
    EXPECT_EQ(added, 1);
    receive(proto::U15111{.type = 1, .list = {}});
    // Three messages raise the event twice, as the one with an empty list changes nothing.
    EXPECT_EQ(relations, 2);

    std::vector<Int64> removed;
    scope.listen(FriendEvent::REMOVE_RELATION_RETURN, [&](Relation, Int64 rid) { removed.push_back(rid); });
    receive(proto::U15110{.type = 1, .rid = kRelationsA});
    // The second removal of A finds nothing, and B is not an enemy, so neither this message nor
    // the next raises the event.
    receive(proto::U15110{.type = 1, .rid = kRelationsA});
    receive(proto::U15110{.type = 2, .rid = kRelationsB});
    EXPECT_THAT(removed, ElementsAre(kRelationsA));
    EXPECT_THAT(namesOf(ctrl().getRelationList(Relation::Friend)), ElementsAre("C", "B renamed"));
}

TEST_F(Relations, ApplicationsDotTheFunctionAndCountOnTheMainScreen) {
    lists({});
    receive(proto::U15111{.type = 4, .list = {record(kRelationsA, "A")}});
    // Calling back on an empty vector is undefined, so the test has to stop here if no state was
    // recorded.
    ASSERT_THAT(dots, testing::Not(IsEmpty()));
    EXPECT_TRUE(dots.back());
    receive(proto::U15111{.type = 4, .list = {record(kRelationsB, "B")}});
    EXPECT_THAT(namesOf(ctrl().getRelationList(Relation::Apply)), ElementsAre("B", "A"));
    receive(proto::U15110{.type = 4, .rid = kRelationsA});
    receive(proto::U15110{.type = 4, .rid = kRelationsB});
    EXPECT_FALSE(dots.back());
    // Each arrival and each removal reports the new total, while the empty lists at the start add
    // no entry.
    EXPECT_THAT(applyCounts, ElementsAre(1, 2, 1, 0));

    ctrl().sendRequestApply(kRelationsA, 1);
    EXPECT_EQ(sent<proto::P15105>().rid, kRelationsA);
    EXPECT_EQ(sent<proto::P15105>().res, 1);
}

TEST_F(Relations, RolesOfAnUnmergedServerCannotBeAdded) {
    const Int64 stranger = roleIdOf(kOtherServer, 5);
    ctrl().sendAddRelation(stranger, Relation::Friend);
    ctrl().sendAddRelation(stranger, Relation::Blacklist);
    EXPECT_FALSE(hasSent<proto::P15102>());
    EXPECT_THAT(notices, ElementsAre(config::lang[5210], config::lang[5210]));

    // Once this message names the server, the call refused above goes through. Type 3 stands for
    // the blacklist and 1 for the friends.
    receive(proto::U12047{.list = {{kOtherServer}}});
    ctrl().sendAddRelation(stranger, Relation::Blacklist);
    EXPECT_EQ(sent<proto::P15102>().rid, stranger);
    EXPECT_EQ(sent<proto::P15102>().type, 3);
    ctrl().sendAddRelation(kRelationsA, Relation::Friend);
    EXPECT_EQ(sent<proto::P15102>().type, 1);
}

TEST_F(Relations, HotChatTitlesFollowTheDayThresholds) {
    struct Case {
        int64_t days;
        std::string title;
    };
    // A title holds from its threshold up to the next: 1 and 2 share one, 3 starts another, and
    // the one from 10 has no upper end, so 500 gives it too. Zero days has a title of its own.
    for (const auto& [days, title] :
         {Case{0, "从来没聊过"}, Case{1, "点头之交"}, Case{2, "点头之交"}, Case{3, "君子之交"}, Case{9, "情同手足"},
          Case{10, "亲密无间"}, Case{500, "亲密无间"}}) {
        EXPECT_EQ(FriendCtrl::getFriendCfgInfo(days), title) << days;
    }
}

TEST_F(Relations, OnlineAnswersReachEveryQueryOfTheRoleAskedWithinTenSeconds) {
    std::vector<std::string> heard;
    // The callback takes heard by reference but who by copy, because the parameter is gone by the
    // time the answer comes.
    const auto note = [&](std::string who) {
        return [&heard, who](const proto::U15117& reply) { heard.push_back(who + std::to_string(reply.online)); };
    };
    ctrl().sendSearchRoleOnline(kRelationsA, note("a"));
    ctrl().sendSearchRoleOnline(kRelationsA, note("b"));
    ctrl().sendSearchRoleOnline(kRelationsB, note("other"));
    // Asking twice about one role sends two requests, although a single answer serves both
    // callbacks.
    EXPECT_EQ(countSent<proto::P15116>(), 3);
    // Ten seconds still count as in time; the eleven further down do not.
    advance(10);
    receive(proto::U15117{.rid = kRelationsA, .online = 1});
    EXPECT_THAT(heard, ElementsAre("a1", "b1"));
    // An answered query is dropped, so a repeated answer reaches nobody.
    receive(proto::U15117{.rid = kRelationsA, .online = 1});
    EXPECT_THAT(heard, ElementsAre("a1", "b1"));

    // Too late: forgotten, and a later answer does not wake it either.
    ctrl().sendSearchRoleOnline(kRelationsC, note("late"));
    advance(11);
    receive(proto::U15117{.rid = kRelationsC, .online = 0});
    ctrl().sendSearchRoleOnline(kRelationsA, note("fresh"));
    receive(proto::U15117{.rid = kRelationsC, .online = 0});
    // B was asked about 10 + 11 = 21 seconds ago without an answer, so that query has lapsed as
    // well; only the fresh one for A is left to hear something.
    receive(proto::U15117{.rid = kRelationsB, .online = 0});
    receive(proto::U15117{.rid = kRelationsA, .online = 0});
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "fresh0"));
}

TEST_F(Relations, ARestartForgetsTheListsAndTheQueries) {
    lists({record(kRelationsA, "A")});
    bool heard = false;
    ctrl().sendSearchRoleOnline(kRelationsA, [&](const proto::U15117&) { heard = true; });
    GameState::instance->changeState(GameState::State::RESTART);
    settle();
    enterWorld();
    // This answers the query made before the restart; a callback that outlived it would run here.
    receive(proto::U15117{.rid = kRelationsA, .online = 1});
    EXPECT_FALSE(heard);
    EXPECT_EQ(FriendCtrl::instance->getRelation(kRelationsA), Relation::None);
}

}  // namespace
}  // namespace game
