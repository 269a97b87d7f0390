/*
 * Checks the team dungeon in two groups. The rule tests call static functions of MultiFubenModel,
 * and the step table, with plain values; only the step test loads the shipped tables. The
 * controller tests start a client, feed it server messages with receive, and read either what the
 * controller sent back or what the interface shows. Their SetUp empties the record of sent
 * messages, so a test counts only its own traffic.
 */
#include "data/proto/proto_135.h"
#include "data/proto/proto_210.h"
#include "game/common/TabHost.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/multiFuben/MultiFubenModel.h"
#include "game/multiFuben/MultiFubenStep.h"
#include "support/InGame.h"
#include "support/ShippedTables.h"
#include "support/Unlocks.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr Int64 kMultiFubenSelf = support::TestClient::kRoleId;
// The three made-up ids share their first part and differ in the second, 7, 8 and 9, so comparing
// rid alone tells these members apart.
constexpr Int64 kMultiFubenOther{support::TestClient::kServerId << 6, 7};
constexpr Int64 kMultiFubenThird{support::TestClient::kServerId << 6, 8};
constexpr Int64 kFourth{support::TestClient::kServerId << 6, 9};

// Name and fc are the same for all members built here, so a test can recognise a member only by
// its rid.
proto::MultiTeamMember multiFubenMem(Int64 rid, uint8_t ready = 0) {
    return {.rid = rid, .name = "队员", .fc = 1000, .ready = ready};
}

TEST(MultiFubenRules, EachStepTakesTheRowOfTheNextStepAndNeverTheFirst) {
    support::loadShippedTables();
    struct Case {
        int level;
        int row;
        int dungeon;
    };
    // Levels 60, 100 and 150 take row 200 and 250 takes row 300: the row is the next one above the
    // level. Level 1150 lies above row 1100 and still gets that row rather than null, so callers
    // have a dungeon at the top end too.
    for (const Case c : {Case{60, 200, 200}, Case{100, 200, 200}, Case{150, 200, 200}, Case{250, 300, 201},
                         Case{1050, 1100, 209}, Case{1150, 1100, 209}}) {
        const auto* row = multi_fuben::stepRow(c.level);
        ASSERT_NE(row, nullptr) << c.level;
        EXPECT_EQ(row->lev, c.row) << c.level;
        EXPECT_EQ(row->dun_id, c.dungeon) << c.level;
    }
}

TEST(MultiFubenRules, AGradeRewardWaitsFromSOnUntilClaimed) {
    struct Case {
        uint8_t best, claimed;
        bool waits;
    };
    // A reward waits when the best grade is at least 4 and above the claimed one. Best 6 with 4
    // claimed waits again, since a claim covers grades only up to its own; best 6 with 6 claimed
    // does not.
    for (const Case c : {Case{3, 0, false}, Case{4, 0, true}, Case{6, 4, true}, Case{6, 6, false}, Case{0, 0, false}})
        EXPECT_EQ(MultiFubenModel::hasReward({.grade_max = c.best, .grade_gain = c.claimed}), c.waits)
            << int{c.best} << "/" << int{c.claimed};
}

// The arguments are the present time, the time of the last call and the cooldown. At 1059 only 59
// of the 60 seconds since 1000 have passed; at 1060 the call is allowed, so the end of the
// cooldown is inclusive. A last call of 0 blocks nothing here.
TEST(MultiFubenRules, TheRecruitRestsItsCooldownFromTheLastCall) {
    EXPECT_TRUE(MultiFubenModel::canRecruit(1'000, 0, 60));
    EXPECT_FALSE(MultiFubenModel::canRecruit(1'059, 1'000, 60));
    EXPECT_TRUE(MultiFubenModel::canRecruit(1'060, 1'000, 60));
}

TEST(MultiFubenRules, TheLimitKeepsEightDigitsAndReadsAnythingElseAsNone) {
    EXPECT_EQ(MultiFubenModel::limitDigits("12a3"), "123");
    // The full-width digit is dropped like any other character that is not an ASCII digit, and so
    // is the minus sign, which means a limit can never turn out negative.
    EXPECT_EQ(MultiFubenModel::limitDigits("１2 -3"), "23");
    EXPECT_EQ(MultiFubenModel::limitDigits("123456789"), "12345678");
    // Eight digits give at most 99999999, which fits 32 bits. Both an empty text and "0" give 0,
    // the value for no limit.
    EXPECT_EQ(MultiFubenModel::limitValue("99999999"), 99'999'999u);
    EXPECT_EQ(MultiFubenModel::limitValue(""), 0u);
    EXPECT_EQ(MultiFubenModel::limitValue("0"), 0u);
}

TEST(MultiFubenRules, TeamsPairIntoRowsWithTheOddOneAlone) {
    // Numbers the teams from 1 and returns the ids row by row, so that the expectations check
    // order as well as row length.
    const auto sizes = [](size_t teams) {
        std::vector<proto::MultiTeamEntry> list(teams);
        for (size_t i = 0; i < teams; ++i) list[i].id = static_cast<uint32_t>(i + 1);
        std::vector<std::vector<uint32_t>> rows;
        for (const MultiTeamRow& row : MultiFubenModel::pairTeams(list)) {
            auto& ids = rows.emplace_back();
            for (const auto& team : row) ids.push_back(team.id);
        }
        return rows;
    };
    EXPECT_TRUE(sizes(0).empty());
    EXPECT_THAT(sizes(1), ElementsAre(ElementsAre(1)));
    EXPECT_THAT(sizes(5), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
}

TEST(MultiFubenRules, TheCaptainTakesTheFirstPlaceAndTheOthersFollowInTheirOrder) {
    // The captain listed second, and one member too many.
    const proto::U21006 team{.rid = kMultiFubenOther,
                             .mems = {multiFubenMem(kMultiFubenSelf), multiFubenMem(kMultiFubenOther),
                                      multiFubenMem(kMultiFubenThird), multiFubenMem(kFourth)}};
    // The captain moves from second place in the message to slot 0, self and the third member
    // follow in message order, and the fourth member is dropped because there are only three
    // slots.
    const MultiTeamSlots asMember = MultiFubenModel::arrangeTeam(team, kMultiFubenSelf);
    ASSERT_EQ(asMember.slots.size(), 3u);
    EXPECT_FALSE(asMember.selfIsCap);
    EXPECT_EQ(asMember.slots[0]->member.rid, kMultiFubenOther);
    EXPECT_TRUE(asMember.slots[0]->isCap);
    EXPECT_EQ(asMember.slots[1]->member.rid, kMultiFubenSelf);
    EXPECT_TRUE(asMember.slots[1]->isSelf);
    EXPECT_FALSE(asMember.slots[1]->selfIsCap);
    EXPECT_EQ(asMember.slots[2]->member.rid, kMultiFubenThird);

    // Places that nobody fills stay as empty optionals, so has_value must be tested before a slot
    // is read.
    const MultiTeamSlots asCaptain = MultiFubenModel::arrangeTeam(
        {.rid = kMultiFubenSelf, .mems = {multiFubenMem(kMultiFubenSelf)}}, kMultiFubenSelf);
    EXPECT_TRUE(asCaptain.selfIsCap);
    EXPECT_TRUE(asCaptain.slots[0]->isSelf);
    EXPECT_FALSE(asCaptain.slots[1].has_value());
    EXPECT_FALSE(asCaptain.slots[2].has_value());

    // A captain who is not among the members, as after a server's mistake, leaves the first place empty.
    const MultiTeamSlots headless =
        MultiFubenModel::arrangeTeam({.rid = kFourth, .mems = {multiFubenMem(kMultiFubenOther)}}, kMultiFubenSelf);
    // The remaining member is not promoted: it goes to slot 1, as it would behind a real captain.
    EXPECT_FALSE(headless.slots[0].has_value());
    EXPECT_EQ(headless.slots[1]->member.rid, kMultiFubenOther);
}

class MultiFubenController : public support::InGame {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld();
        // Must come last, since starting and entering the world may send messages that would spoil
        // the counts.
        peer().clearSent();
    }

    MultiFubenCtrl& ctrl() { return *MultiFubenCtrl::instance; }
    // Also gives false when no host of that name is found.
    bool dot() {
        const TabHost* host = TabHost::find("MultiFubenCtrl");
        return host && host->hasPop(MultiFubenCtrl::kLobbyTab);
    }
};

// The ready flag is taken from the switch at the moment of joining. The first join relies on the
// switch being on by default, as nothing has set it before.
TEST_F(MultiFubenController, JoinsGoOutReadyWhileAutomaticReadyIsOn) {
    ctrl().joinTeam(12);
    EXPECT_EQ(sent<proto::P21005>().id, 12u);
    EXPECT_EQ(sent<proto::P21005>().ready, 1);
    ctrl().setAutoReady(false);
    ctrl().joinTeam(13);
    EXPECT_EQ(sent<proto::P21005>().ready, 0);
}

TEST_F(MultiFubenController, ASecondRecruitInsideTheCooldownNeverGoesOut) {
    ctrl().chatToWorld();
    EXPECT_EQ(countSent<proto::P21010>(), 1);
    // The refused call at 59 seconds does not restart the cooldown: one second later, at 60, the
    // next call goes out.
    advance(59);
    ctrl().chatToWorld();
    EXPECT_EQ(countSent<proto::P21010>(), 1);
    advance(1);
    ctrl().chatToWorld();
    EXPECT_EQ(countSent<proto::P21010>(), 2);
}

// The dot has two causes, a grade reward to claim or entries left today, while showRewardRedPoint
// follows the reward alone.
TEST_F(MultiFubenController, TheDotFollowsTheDaysGradeAndTheEntriesLeft) {
    receive(proto::U21000{.grade_max = 3, .grade_gain = 0});
    EXPECT_FALSE(dot());
    EXPECT_FALSE(ctrl().showRewardRedPoint());
    receive(proto::U21000{.grade_max = 4, .grade_gain = 0});
    EXPECT_TRUE(dot());
    EXPECT_TRUE(ctrl().showRewardRedPoint());
    receive(proto::U21000{.grade_max = 4, .grade_gain = 4});
    EXPECT_FALSE(dot());

    // The counts must name the dungeon of the role's own step. With 19 entries used today one is
    // left and the dot shows; with 20 none is left.
    const int dungeon = multi_fuben::stepRowOfRole()->dun_id;
    receive(proto::U13500{.list = {{.id = static_cast<uint32_t>(dungeon), .count_day = 19}}});
    EXPECT_TRUE(dot());
    EXPECT_FALSE(ctrl().showRewardRedPoint());
    receive(proto::U13500{.list = {{.id = static_cast<uint32_t>(dungeon), .count_day = 20}}});
    EXPECT_FALSE(dot());
}

TEST_F(MultiFubenController, LeavingForgetsTheTeamAndAsksForTheListEvenWithTheLobbyClosed) {
    receive(proto::U21006{.rid = kMultiFubenSelf, .mems = {multiFubenMem(kMultiFubenSelf)}});
    ASSERT_NE(ctrl().getSelfTeam(), nullptr);
    EXPECT_TRUE(ctrl().hasTeamBadge());
    shot("teamBadge");
    receive(proto::U21006{.rid = kMultiFubenSelf,
                          .mems = {multiFubenMem(kMultiFubenSelf), multiFubenMem(kMultiFubenOther)}});
    EXPECT_TRUE(ctrl().hasTeamBadge());
    // Clearing here proves that the list request found below was caused by the leave message.
    peer().clearSent();
    receive(proto::U21014{});
    EXPECT_EQ(ctrl().getSelfTeam(), nullptr);
    EXPECT_TRUE(hasSent<proto::P21001>());
    EXPECT_FALSE(ctrl().hasTeamBadge());
}

}  // namespace
}  // namespace game
