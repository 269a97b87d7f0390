/*
 * Drives the welfare lines, gift codes and feedback through a test client and checks answers,
 * pushed records and role state. A claim is answered with a result, and an accepted one also
 * pushes fresh records of the lines it touches, so the helpers and tests drain queued messages
 * before they read a new one. Time matters throughout: skip() moves on by whole days and advance()
 * by seconds, and what a line allows depends on the day, the time online, the level or the
 * sign-ins so far.
 */
#include "data/cfg/WelfareSigninData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_301.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kDay = 86400;
// The values go over the wire as the type of P30101 and P30103, so they must match the server's
// numbers; 6 is left out here.
enum Line { kLevel = 1, kOnline = 2, kDaySign = 3, kAddSign = 4, kPaySign = 5, kSevenDays = 7 };

class ServerWelfare : public WorldTest {
protected:
    // Returns the result alone, 1 for a reward given and 0 for a refusal in these tests. The
    // echoed type and id are checked first, so an answer to another claim does not pass for this
    // one.
    uint16_t claim(GameClient& client, int type, int id) {
        client.send(P30103{.type = static_cast<uint8_t>(type), .id = static_cast<uint16_t>(id)});
        const U30104 answer = client.take<U30104>();
        EXPECT_EQ(answer.type, type);
        EXPECT_EQ(answer.id, id);
        return answer.res;
    }
    // Accepted claims push U30102 on their own, so queued ones are dropped before asking;
    // otherwise the record returned could be older than the request.
    U30102 line(GameClient& client, int type) {
        client.takeAll<U30102>();
        client.send(P30101{.type = static_cast<uint8_t>(type)});
        return client.take<U30102>();
    }
    // Keeps the order of the record, which the ElementsAre checks rely on.
    static std::vector<int> ids(const U30102& record) {
        std::vector<int> list;
        for (const U30102::Claimed& entry : record.his) list.push_back(entry.id);
        return list;
    }
    int64_t bound(GameClient& client) { return roles().get(client.session(), "assets_gold_bind"); }
};

TEST_F(ServerWelfare, ASignInTakesTheNextCellOnceADayAndThePaidClaimNeedsTheCondition) {
    GameClient ann = play("安");
    // The condition of the sign-in line goes 0, 2, 3, 4 in this test: not signed, signed, payment
    // condition met, paid cell taken.
    EXPECT_EQ(line(ann, kDaySign).condition, 0u);
    EXPECT_EQ(claim(ann, kDaySign, 2), 0) << "the first sign-in of the month takes cell 1";
    EXPECT_EQ(claim(ann, kDaySign, 1), 1);
    const std::vector<U30102> pushed = ann.takeAll<U30102>();
    // Two records for two claims: the refused one pushed nothing, and the accepted one pushed both
    // the sign-in line and the line of tiers that counts sign-ins.
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[0].type, kDaySign);
    EXPECT_EQ(pushed[0].condition, 2u);
    EXPECT_THAT(ids(pushed[0]), ElementsAre(1));
    EXPECT_EQ(pushed[1].type, kAddSign);
    EXPECT_EQ(pushed[1].condition, 1u);
    EXPECT_EQ(claim(ann, kDaySign, 2), 0) << "once a day";
    EXPECT_EQ(claim(ann, kPaySign, 1), 0) << "the payment condition is not met";

    (*server().findGmCommand("福利付费"))(ann.session(), {"福利付费", "1"});
    EXPECT_EQ(line(ann, kDaySign).condition, 3u);
    EXPECT_EQ(claim(ann, kPaySign, 2), 0) << "only today's cell";
    EXPECT_EQ(claim(ann, kPaySign, 1), 1);
    EXPECT_EQ(line(ann, kDaySign).condition, 4u);
    EXPECT_EQ(claim(ann, kPaySign, 1), 0);

    // Cells follow the number of sign-ins, while the condition belongs to the day: after midnight
    // cell 1 stays claimed, the condition is 0 again and cell 2 is next.
    skip(kDay);
    const U30102 nextDay = line(ann, kDaySign);
    EXPECT_EQ(nextDay.condition, 0u) << "a new day at midnight, and the condition was the last day's";
    EXPECT_THAT(ids(nextDay), ElementsAre(1));
    EXPECT_EQ(claim(ann, kDaySign, 2), 1);
    // For this line the condition is the count of sign-ins, 1 after the first day and 2 now.
    EXPECT_EQ(line(ann, kAddSign).condition, 2u);
}

TEST_F(ServerWelfare, ATierIsPaidOnceItsSignInsAreReached) {
    GameClient ann = play("安");
    EXPECT_EQ(claim(ann, kAddSign, 1), 0);
    EXPECT_EQ(claim(ann, kDaySign, 1), 1);
    skip(kDay);
    EXPECT_EQ(claim(ann, kDaySign, 2), 1);
    // Two sign-ins are enough for tier 1 but not for tier 2, which wants four.
    EXPECT_EQ(claim(ann, kAddSign, 2), 0) << "four sign-ins";
    EXPECT_EQ(claim(ann, kAddSign, 1), 1);
    // The sign-ins before it pushed records of this type too, so only the last one shows the tier
    // as claimed.
    EXPECT_THAT(ids(ann.takeAll<U30102>().back()), ElementsAre(1));
    EXPECT_EQ(claim(ann, kAddSign, 1), 0);
    EXPECT_EQ(claim(ann, kAddSign, 6), 0);
}

TEST_F(ServerWelfare, OnlineRewardsFollowTodaysTimeAndLevelRewardsTheLevel) {
    GameClient ann = play("安");
    // Empties the queue of notices and returns the text of the newest, or an empty string if there
    // was none. Calling it for its effect alone, as below, clears what entering or a level change
    // may have left.
    const auto refusal = [&] {
        const std::vector<U10005> notices = ann.takeAll<U10005>();
        return notices.empty() ? std::string() : notices.back().msg;
    };
    refusal();
    EXPECT_EQ(claim(ann, kOnline, 1), 0);
    EXPECT_THAT(refusal(), HasSubstr("还需5分钟")) << "a claim too early says why";
    // One second past the 300 that the first reward needs. The second needs 1800, so 1499 seconds
    // are left, which the notice rounds up to 25 minutes.
    advance(301);
    EXPECT_GE(line(ann, kOnline).condition, 300u);
    EXPECT_EQ(claim(ann, kOnline, 2), 0) << "30 minutes";
    EXPECT_THAT(refusal(), HasSubstr("还需25分钟"));
    EXPECT_EQ(claim(ann, kOnline, 1), 1);
    EXPECT_EQ(claim(ann, kOnline, 1), 0);
    skip(kDay);
    const U30102 nextDay = line(ann, kOnline);
    EXPECT_TRUE(nextDay.his.empty());
    // The clock stood at noon plus 301 seconds and moved on by a day, so 43200 + 301 = 43501
    // seconds lie since midnight. Counting on from yesterday would give 86701.
    EXPECT_EQ(nextDay.condition, 12 * 3600 + 301u) << "only the time since midnight, from noon on";

    // One level short of the first reward, then exactly on it, to fix the boundary at 50.
    roles().setLevel(ann.session(), 49);
    refusal();
    EXPECT_EQ(claim(ann, kLevel, 1), 0);
    EXPECT_THAT(refusal(), HasSubstr("50级"));
    roles().setLevel(ann.session(), 50);
    const int64_t before = bound(ann);
    EXPECT_EQ(claim(ann, kLevel, 1), 1);
    EXPECT_EQ(claim(ann, kLevel, 1), 0);
    EXPECT_EQ(claim(ann, kLevel, 99), 0);
    EXPECT_THAT(ids(line(ann, kLevel)), ElementsAre(1));
    // Only says that the claim took no bound gold; the reward need not contain some.
    EXPECT_GE(bound(ann), before);
}

TEST_F(ServerWelfare, SevenDaysCountLoginDaysUpToSeven) {
    GameClient ann = play("安");
    EXPECT_EQ(line(ann, kSevenDays).condition, 1u);
    EXPECT_EQ(claim(ann, kSevenDays, 2), 0);
    EXPECT_EQ(claim(ann, kSevenDays, 1), 1);
    EXPECT_THAT(ids(ann.takeAll<U30102>().back()), ElementsAre(1));
    // The role stays online over nine midnights. With the first day that makes ten, which the line
    // reports as seven.
    for (int day = 0; day < 9; ++day) {
        skip(kDay);
        advance(1);
    }
    EXPECT_EQ(line(ann, kSevenDays).condition, 7u) << "one who stays online counts each day, up to seven";
    EXPECT_EQ(claim(ann, kSevenDays, 7), 1);
    EXPECT_EQ(claim(ann, kSevenDays, 8), 0);
}

TEST_F(ServerWelfare, AGiftCodeIsLookedUpInTheTableAndTakenOncePerAccount) {
    GameClient ann = play("安");
    const std::string tooLong(35, 'Q');
    // An empty code, an unknown one, a valid code with text after it and one of 35 characters all
    // give 0: a code must match as a whole.
    for (const std::string& code : {std::string(), std::string("NOPE"), std::string("QUILLET2026' OR 1=1"), tooLong}) {
        ann.send(P30105{.id = code});
        EXPECT_EQ(ann.take<U30106>().res, 0) << code;
    }
    const int64_t before = bound(ann);
    ann.send(P30105{.id = "QUILLET2026"});
    EXPECT_EQ(ann.take<U30106>().res, 1);
    EXPECT_EQ(bound(ann), before + 500);
    // Result 2 means already taken, as distinct from 0 for a code that is refused outright.
    ann.send(P30105{.id = "QUILLET2026"});
    EXPECT_EQ(ann.take<U30106>().res, 2) << "once per role";
    GameClient bo = play("博");
    bo.send(P30105{.id = "QUILLET2026"});
    EXPECT_EQ(bo.take<U30106>().res, 1);

    // The account's role on another server is the same account.
    GameClient again = logIn("安");
    again.send(P10017{.role_name = "安又", .srv_id = kServerId + 1});
    again.send(P10013{.srv_id = kServerId + 1});
    again.send(P10019{.role_id = again.take<U10014>().role_list.at(0).id});
    again.take<U10020>();
    again.send(P30105{.id = "QUILLET2026"});
    EXPECT_EQ(again.take<U30106>().res, 2) << "once per account";
}

TEST_F(ServerWelfare, AGiftCodesUsesCountTheAccountsThatTookItAndOutliveARestart) {
    constexpr int kUses = 100;  // of "FULI666"
    // Accounts 0 to 98 take 99 uses, which leaves one. The restart falls between, so the hundredth
    // succeeds and the next is refused only if the count was stored.
    for (int taken = 0; taken < kUses - 1; ++taken) {
        GameClient role = play(fmt::format("客{}", taken));
        role.send(P30105{.id = "FULI666"});
        ASSERT_EQ(role.take<U30106>().res, 1);
    }
    restart();
    GameClient last = play("末");
    last.send(P30105{.id = "FULI666"});
    EXPECT_EQ(last.take<U30106>().res, 1);
    GameClient late = play("迟");
    late.send(P30105{.id = "FULI666"});
    EXPECT_EQ(late.take<U30106>().res, 2) << "all its uses are taken";
}

TEST_F(ServerWelfare, FeedbackIsKeptAsTextUpToItsLengthAndEachSendIsAnswered) {
    GameClient ann = play("安");
    ann.takeAll<U10005>();
    ann.send(P12043{.msg = "../../etc/passwd; rm -rf / \"'"});
    std::string longest;
    // The character takes three bytes in UTF-8, so this is 900 bytes and still accepted; one
    // character more is too long.
    for (int i = 0; i < 300; ++i) longest += "字";
    ann.send(P12043{.msg = longest});
    ann.send(P12043{.msg = longest + "多"});
    ann.send(P12043{.msg = ""});
    std::vector<std::string> answers;
    // Notices come in the order of the four sends, so the index tells which feedback was answered.
    for (const U10005& notice : ann.takeAll<U10005>()) answers.push_back(notice.msg);
    ASSERT_EQ(answers.size(), 4u) << "no message answers a feedback, a notice does";
    EXPECT_NE(answers[0].find("已提交"), std::string::npos);
    EXPECT_NE(answers[1].find("已提交"), std::string::npos);
    EXPECT_NE(answers[2].find("过长"), std::string::npos);
    EXPECT_NE(answers[3].find("反馈内容"), std::string::npos);
    // Reads the role's stored form: just the two accepted texts are kept, unchanged to the last
    // character.
    const engine::Json record = ann.session().role().record();
    const engine::Json::Array& kept = record.at("states").at("welfare").at("feedback").asArray();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].at("text").asString(), "../../etc/passwd; rm -rf / \"'");
    EXPECT_EQ(kept[1].at("text").asString(), longest);
}

TEST_F(ServerWelfare, AFullBagRefusesAClaimAndAGiftCodeBeforeAnythingChanges) {
    GameClient ann = play("安");
    // A reference into the role's own state, so the filling here and the resize further down act
    // on the bag that the server checks.
    auto& owned = ann.session().state<Belongings>().bag;
    while (owned.size() < BagFeature::kVolume) {
        // Ids and places follow the size and stay distinct: the first copy gets id 90000 and place
        // 1, the second 90001 and place 2.
        owned.push_back({.id = 90000u + static_cast<uint32_t>(owned.size()),
                         .quantity = 1,
                         .pos = static_cast<uint16_t>(owned.size() + 1)});
    }
    ann.takeAll<U10005>();
    EXPECT_EQ(claim(ann, kDaySign, 1), 0);
    ann.send(P30105{.id = "XINSHOU888"});
    EXPECT_EQ(ann.take<U30106>().res, 0);
    const std::vector<U10005> notices = ann.takeAll<U10005>();
    // One notice for the sign-in and one for the code.
    ASSERT_EQ(notices.size(), 2u);
    for (const U10005& notice : notices) EXPECT_NE(notice.msg.find(BagFeature::kNoRoom), std::string::npos);
    EXPECT_EQ(line(ann, kDaySign).condition, 0u) << "not signed";

    // Leaves places 1 to 10 filled and the rest free. Both requests are then repeated unchanged,
    // which works only if the refusals marked neither the day nor the code as used.
    owned.resize(10);
    EXPECT_EQ(claim(ann, kDaySign, 1), 1);
    ann.send(P30105{.id = "XINSHOU888"});
    EXPECT_EQ(ann.take<U30106>().res, 1) << "the code was not spent by the refusal";
}

}  // namespace
}  // namespace devserver
