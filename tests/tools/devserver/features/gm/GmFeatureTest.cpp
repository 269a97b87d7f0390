/*
 * Tests the game master's text commands: P10100 asks for the list of commands, P10102 carries one
 * command line, and U10103 brings back its result as text. Each test first restarts the server,
 * the third argument of restart deciding whether commands are answered, and then compares the
 * answers with the role's numbers or an activity's status.
 */
#include "data/cfg/ActivityConst.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_168.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::Field;
using testing::IsEmpty;

constexpr int kBoxActivity = 7;  // of type 6, which runs on the third and fifth days only

class ServerGm : public WorldTest {};

TEST_F(ServerGm, WithoutTheSettingNeitherTheListNorACommandNorTheRechargeIsAnswered) {
    restart(0, false, false);
    GameClient ann = play("安");
    // Read before the commands are sent, so that the checks below compare with the role's own
    // starting values and not with fixed numbers.
    const int64_t gold = roles().get(ann.session(), "assets_gold");
    const int64_t level = roles().get(ann.session(), "role_lev");
    ann.send(P10100{});
    for (const char* line : {"充值 1 3000", "lev 50", "marry 1", "acttype 6 1"}) ann.send(P10102{.cmd = line});
    EXPECT_THAT(ann.takeAll<U10101>(), IsEmpty());
    EXPECT_THAT(ann.takeAll<U10103>(), IsEmpty());
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), gold);
    EXPECT_EQ(roles().get(ann.session(), "role_lev"), level);
    EXPECT_EQ(roles().get(ann.session(), "marry_type"), 0);
}

TEST_F(ServerGm, ATrustedAccountGetsTheListAndItsCommandsChangeTheRole) {
    restart(0, false, true);
    GameClient ann = play("安");
    ann.send(P10100{});
    const auto listed = ann.take<U10101>().cmds;
    // "act" and "充值" run without being listed.
    for (const char* word : {"item", "lev", "acttype", "marry"}) {
        EXPECT_THAT(listed, Contains(Field(&U10101::Command::cmd, word))) << word;
    }

    ann.send(P10102{.cmd = "marry 2"});
    EXPECT_EQ(ann.take<U10103>().result, "结婚类型已设为2");
    EXPECT_EQ(roles().get(ann.session(), "marry_type"), 2);
    // No argument, one above the range, one below it and one that is no number. The earlier "marry
    // 2" leaves a value other than 0, so a bad argument taken as 0 or clamped to 3 would show in
    // the check after the loop.
    for (const char* bad : {"marry", "marry 4", "marry -1", "marry x"}) {
        ann.send(P10102{.cmd = bad});
        EXPECT_EQ(ann.take<U10103>().result, "用法：marry 0到3") << bad;
    }
    EXPECT_EQ(roles().get(ann.session(), "marry_type"), 2);
    ann.send(P10102{.cmd = "没有的命令 1"});
    EXPECT_EQ(ann.take<U10103>().result, "未知命令");
}

TEST_F(ServerGm, AnActivityTypeStartsAndStopsOnCommand) {
    restart(0, false, true);
    GameClient ann = play("安");
    // Asks for the whole activity list anew at each call and picks out the one activity, so a
    // status is never left over from an earlier step.
    const auto statusOf = [&] {
        ann.send(P16801{});
        for (const ActivityStatus& status : ann.take<U16802>().list) {
            if (status.act_id == kBoxActivity) return status.act_status;
        }
        // Means that the list lacks the activity. It is spelled as int8_t because a lambda's
        // returns must all deduce to one type, that of act_status.
        return int8_t{-1};
    };
    advance(1);
    ann.takeAll<U16800>();
    EXPECT_NE(statusOf(), config::ACTIVITY::ACT_STATUS_ACTIVE);

    ann.send(P10102{.cmd = "acttype 6 1"});
    EXPECT_EQ(ann.take<U10103>().result, "活动已开启");
    // The command's answer comes at once, but the status is only read after the server has run for
    // a second.
    advance(1);
    EXPECT_EQ(statusOf(), config::ACTIVITY::ACT_STATUS_ACTIVE);

    ann.send(P10102{.cmd = "acttype 6 0"});
    EXPECT_EQ(ann.take<U10103>().result, "活动已关闭");
    advance(1);
    EXPECT_EQ(statusOf(), config::ACTIVITY::ACT_STATUS_IDEL);
    // An unknown type, a missing switch and a switch that is neither 0 nor 1. Only the success
    // text is ruled out here, so the wording of the refusals may change freely.
    for (const char* bad : {"acttype 999 1", "acttype 6", "acttype 6 2"}) {
        ann.send(P10102{.cmd = bad});
        EXPECT_NE(ann.take<U10103>().result, "活动已开启") << bad;
    }

    // "act" takes the activity's own id, 7, where "acttype" takes the type, 6, and so covers
    // whatever activities share it.
    ann.send(P10102{.cmd = fmt::format("act {}", kBoxActivity)});
    EXPECT_EQ(ann.take<U10103>().result, "活动已开启");
    advance(1);
    EXPECT_EQ(statusOf(), config::ACTIVITY::ACT_STATUS_ACTIVE) << "one activity of a stopped type starts again";
}

TEST_F(ServerGm, TheLevelIsRaisedOnCommandAndALowerOneIsRefusedAsSuch) {
    restart(0, false, true);
    GameClient ann = play("安");
    ann.send(P10102{.cmd = "lev 50"});
    EXPECT_EQ(ann.take<U10103>().result, "等级已设置");
    EXPECT_EQ(roles().get(ann.session(), "role_lev"), 50);
    // With the level at 50, both a lower and an equal one are refused: only a strictly higher
    // level is accepted.
    for (const char* same : {"lev 10", "lev 50"}) {
        ann.send(P10102{.cmd = same});
        EXPECT_EQ(ann.take<U10103>().result, "等级只能提升，当前为50级") << same;
    }
    EXPECT_EQ(roles().get(ann.session(), "role_lev"), 50);
}

}  // namespace
}  // namespace devserver
