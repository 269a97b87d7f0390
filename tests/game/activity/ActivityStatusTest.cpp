/*
 * Checks how status messages fill the activity store and how its questions by id and by type are
 * answered. A list message merges into the store and a single record replaces that id's entry;
 * both announce the change through UPDATE_INFO. The type comes from the schedule's row for the id,
 * so an activity without a row can be found by id but not by type.
 */
#include "data/proto/proto_168.h"
#include "game/activity/ActivityCtrl.h"
#include "game/activity/ActivityEvent.h"
#include "game/base/GameState.h"
#include "support/Scenario.h"

namespace game {
namespace {

using proto::ActivityStatus;
using testing::UnorderedElementsAre;
namespace A = config::ACTIVITY;

constexpr int16_t kPeachFeast = 3;  // of type 3
constexpr int16_t kMammon = 2;      // of type 8
constexpr int16_t kUnscheduled = 77;

class ActivityStatusTest : public support::LoggedIn {
protected:
    static ActivityCtrl& ctrl() { return *ActivityCtrl::instance; }
    static std::vector<int> openIds() {
        std::vector<int> ids;
        for (const ActivityStatus& record : ctrl().getModel().getOpenAct()) ids.push_back(record.act_id);
        return ids;
    }

    std::vector<std::optional<ActivityStatus>> updates;
    // Kept after the vector because members are destroyed in reverse order: the scope goes before
    // the data its listener writes to.
    sys::Scope scope;
};

TEST_F(ActivityStatusTest, AsksForEveryStatusAtEachLogin) {
    EXPECT_EQ(countSent<proto::P16801>(), 1);
}

TEST_F(ActivityStatusTest, AListMergesAndASingleRecordReplaces) {
    // A list is announced with an empty value and a single record with the record itself, which is
    // why the updates are kept as optionals.
    scope.listen(ActivityEvent::UPDATE_INFO, [&](const auto& record) { updates.push_back(record); });
    receive(proto::U16802{{{kPeachFeast, A::ACT_STATUS_PREPARE, 100}, {kMammon, A::ACT_STATUS_ACTIVE, 200}}});
    receive(proto::U16802{{{kPeachFeast, A::ACT_STATUS_ACTIVE, 300}}});
    // The second list does not mention this activity, and its end time of 200 stays.
    EXPECT_EQ(ctrl().getActivityDataById(kMammon)->end_ts, 200);
    EXPECT_EQ(ctrl().getActivityDataById(kPeachFeast)->end_ts, 300);

    receive(proto::U16800{{kUnscheduled, A::ACT_STATUS_ACTIVE, 400}});
    receive(proto::U16800{{kUnscheduled, A::ACT_STATUS_SETTLEMENT, 500}});
    EXPECT_EQ(ctrl().getActivityDataById(kUnscheduled)->end_ts, 500);
    EXPECT_EQ(ctrl().getActivityStatusById(kUnscheduled), A::ACT_STATUS_SETTLEMENT);

    receive(proto::U16802{});
    // An empty list removes nothing: ids 2, 3 and 77 remain. It is still announced, which makes
    // three lists and two records, five updates in all.
    EXPECT_EQ(ctrl().getModel().getActivityList().size(), 3u);
    ASSERT_EQ(updates.size(), 5u);
    EXPECT_FALSE(updates[0].has_value());
    EXPECT_EQ(updates[3]->act_status, A::ACT_STATUS_SETTLEMENT);
    EXPECT_FALSE(updates[4].has_value());
}

TEST_F(ActivityStatusTest, OnlyARunningActivityIsOpenButAPreparingOneIsListed) {
    // A value outside the statuses named here: it still counts as open, while preparing does not.
    const int8_t unknownStatus = 42;
    receive(proto::U16802{{{kPeachFeast, A::ACT_STATUS_PREPARE, 0},
                           {kMammon, unknownStatus, 0},
                           {kUnscheduled, A::ACT_STATUS_ACTIVE, 0},
                           {9, A::ACT_STATUS_IDEL, 0}}});

    EXPECT_FALSE(ctrl().checkIsOpen(kPeachFeast));
    EXPECT_FALSE(ctrl().checkIsOpenByType(A::ACT_TYPE_PANTAO));
    EXPECT_TRUE(ctrl().checkIsOpen(kMammon));
    EXPECT_TRUE(ctrl().checkIsOpenByType(A::ACT_TYPE_MAMMON));
    EXPECT_EQ(ctrl().getActivityDataByType(A::ACT_TYPE_MAMMON)->act_id, kMammon);
    // Running, but without a row of the schedule it has no type.
    EXPECT_TRUE(ctrl().checkIsOpen(kUnscheduled));
    // Id 77 is running, but its missing type must not be taken for type 0.
    EXPECT_EQ(ctrl().getActivityDataByType(0), nullptr);
    EXPECT_FALSE(ctrl().checkIsOpen(404));
    EXPECT_EQ(ctrl().getActivityDataById(404), nullptr);
    EXPECT_EQ(ctrl().getActivityStatusById(404), std::nullopt);
    // The preparing feast is listed although checkIsOpen() denies it; the idle id 9 is left out.
    // The order is left free.
    EXPECT_THAT(openIds(), UnorderedElementsAre(kPeachFeast, kMammon, kUnscheduled));
}

TEST_F(ActivityStatusTest, TwoRunningActivitiesOfOneTypeAnswerWithOneOfThem) {
    receive(proto::U16802{{{kPeachFeast, A::ACT_STATUS_ACTIVE, 0}, {9, A::ACT_STATUS_ACTIVE, 0}}});
    EXPECT_TRUE(ctrl().checkIsOpenByType(A::ACT_TYPE_PANTAO));
    // Ids 3 and 9 share a type, and which of them answers is left open, so callers must not rely
    // on either.
    const int found = ctrl().getActivityDataByType(A::ACT_TYPE_PANTAO)->act_id;
    EXPECT_TRUE(found == kPeachFeast || found == 9);
}

TEST_F(ActivityStatusTest, ARestartStartsWithAnEmptyStore) {
    receive(proto::U16800{{kMammon, A::ACT_STATUS_ACTIVE, 0}});
    GameState::instance->changeState(GameState::State::RESTART);
    settle();
    // The record was received before the restart, so finding it here would mean that state
    // survived it.
    EXPECT_EQ(ctrl().getActivityDataById(kMammon), nullptr);
}

}  // namespace
}  // namespace game
