// The road through the later features, against the real development server, with a second player beside the client:
// an event's reward claimed in the events' hall, a guild founded by the client that the other player asks to join and
// is let into, an arena fight fought to its result, the day's sign-in, and a courtship that ends in a marriage the
// other player accepts.
#include "data/cfg/Lang.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_201.h"
#include "data/proto/proto_309.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaTexts.h"
#include "game/bag/BagCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/scene/map/MapCtl.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareRows.h"
#include "support/LiveTwoPlayers.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr const char* kLoginGift = "登陆有礼";
constexpr int kLoginGiftItem = 4000001;
constexpr int64_t kLoginGiftCount = 5;
constexpr const char* kGuildName = "青丘宗";
constexpr uint8_t kMarried = 2;
/// An arena fight that is replayed in its scene ends, and its result shows, well within this.
constexpr double kLongestArenaFight = 60;

class ProcessSecondHalf : public support::LiveTwoPlayers {
protected:
    ProcessSecondHalf() : LiveTwoPlayers({"--veteran"}) {}

    void closeContainer() {
        tap(*CommonCtrl::instance->getCommonCloseBtn());
        settle();
    }
};

TEST_F(ProcessSecondHalf, AnEventRewardAGuildTheArenaTheSignInAndAMarriage) {
    // The login gift of the first events' hall, claimed from its page; the claimed reward is stamped.
    const int64_t gifts = BagCtrl::instance->getItemNum(kLoginGiftItem);
    tapFunction("fun_open_operate_activity_1");
    waitFor("OperateActivityHall/ListView");
    tap(rowWith("OperateActivityHall/ListView", kLoginGift));
    waitFor("getLoginBtn");
    tap("getLoginBtn");
    waitFor("getImg1");
    runUntil([&] { return BagCtrl::instance->getItemNum(kLoginGiftItem) == gifts + kLoginGiftCount; });
    EXPECT_FALSE(isShown("getLoginBtn"));
    shot("eventClaimed");
    tap("OperateActivityHall/closeButton");
    closeOpenedWindows();

    // A guild founded for yuanbao; the other player finds it in the list and asks to join, and the chief lets it in
    // from the applicants' window. Both see it a member.
    tapFunction("fun_open_guild");
    waitFor("GuildListUI/createButton");
    tap("GuildListUI/createButton");
    waitFor("CreatePanel/confirmButton");
    tap("CreatePanel/CheckBox_2");
    type("CreatePanel/InputText_1", kGuildName);
    tap("CreatePanel/confirmButton");
    waitFor("GuildMainUI");
    EXPECT_THAT(textOf("GuildMainUI"), HasSubstr(kGuildName));
    other->send(proto::P15400{});
    const proto::U15401 guilds = waitForOther<proto::U15401>().back();
    const auto listed = std::ranges::find(guilds.list, std::string(kGuildName), &proto::GuildEntry::name);
    ASSERT_NE(listed, guilds.list.end()) << "the other player finds the new guild";
    other->send(proto::P15405{.gid = listed->gid});
    tap("InterfaceUI/tab_list/1/tab_n");
    waitFor("GuildMemberListUI/verifyButton");
    runUntil([&] { return util::Tools::hasRedPoint(find("GuildMemberListUI/verifyButton")); });
    tap("GuildMemberListUI/verifyButton");
    waitFor("VerifyPanel/ListView/0/CheckBox_1");
    EXPECT_THAT(textOf("VerifyPanel/ListView/0"), HasSubstr(kOtherName));
    shot("applicant");
    tap("VerifyPanel/ListView/0/CheckBox_1");
    tap("VerifyPanel/confirmButton");
    const auto joined = waitForOther<proto::U15403>(
        [&](const proto::U15403& info) { return info.gid == listed->gid && info.num == 2; });
    EXPECT_EQ(joined.name, kGuildName);
    runUntil([&] { return textOf("GuildMemberListUI/ListView").find(kOtherName) != std::string::npos; });
    shot("guildMembers");
    tap("InterfaceUI/titleFrameNode/returnButton");
    settle();

    // The other player takes its place on the arena's ladder first, so that it stands above the client, which
    // challenges it. The fight is fought to its result, beneath the window or in the arena's scene; the role comes back
    // to the field and to the arena's window, with one challenge fewer for the day.
    other->send(proto::P20100{});
    const uint32_t otherRank = waitForOther<proto::U20101>().back().rank;
    const int field = MapCtl::instance->curId();
    tapFunction("fun_open_battle");
    waitFor("ArenaUI/btnChallenge1");
    const std::string rankLine = config::lang.format(ArenaTexts::kRivalRank, otherRank);
    std::optional<int> slot;
    runUntil([&] {
        for (int each = 1; each <= 3 && !slot; ++each) {
            if (textOf(fmt::format("ArenaUI/textRank{}", each)) == rankLine) slot = each;
        }
        return slot.has_value();
    });
    const int challenges = ArenaCtrl::instance->getModel().getRemainChallengeCount();
    tap(fmt::format("ArenaUI/btnChallenge{}", *slot));
    runUntil([&] { return isShown("ArenaFinishUI/btn"); }, kLongestArenaFight);
    settle();
    EXPECT_NE(textOf("ArenaFinishUI"), "");
    shot("arenaResult");
    tap("ArenaFinishUI/btn");
    runUntil([&] { return MapCtl::instance->curId() == field && !isOpen("ArenaFinishUI"); });
    finishLoading();
    waitFor("ArenaUI/btnChallenge1");
    runUntil([&] { return ArenaCtrl::instance->getModel().getRemainChallengeCount() == challenges - 1; });
    closeContainer();

    // The day's sign-in, the role's first: its cell is ticked.
    WelfareCtrl::instance->openView(WelfareTab::kSign);
    waitFor("WelfareHall/cell_1/signBtn");
    tap("WelfareHall/cell_1/signBtn");
    waitFor("WelfareHall/cell_1/tick");
    EXPECT_FALSE(isShown("WelfareHall/cell_1/signBtn"));
    shot("signedIn");
    tap("WelfareHall/closeButton");
    closeOpenedWindows();

    // Friends first: the other player asks, and the client takes it from the prompt.
    other->send(proto::P15102{.rid = me, .type = 1});
    waitFor("friendApply");
    tap("friendApply");
    waitFor("applyListView/0/btn_1");
    tap("applyListView/0/btn_1");
    waitForOther<proto::U15111>([](const proto::U15111& told) { return told.type == 1; });
    tap("FriendBgUI/btnClose");
    settle();

    // A confession to the friend, which it accepts, and a proposal at the first wedding grade, which it accepts too.
    // Both hear that they are married.
    tapFunction("fun_open_fuqi");
    waitFor("MarryOverUI/express_btn");
    tap("MarryOverUI/express_btn");
    waitFor("ExpressSendUI/friend_btn");
    tap("ExpressSendUI/friend_btn");
    tap(rowWith("nameList", kOtherName));
    type("ExpressSendUI/InputText", "愿与君同行");
    tap("ExpressSendUI/express_btn");
    const auto confessed = waitForOther<proto::U30907>();
    EXPECT_EQ(confessed.back().words, "愿与君同行");
    other->send(proto::P30908{.from_id = me, .type = proto::P30908::kAccept});
    waitForOther<proto::U30916>();
    runUntil([] { return MarryCtrl::instance->getModel().getOverData().type == 1; });
    closeOpenedWindows();

    tapFunction("fun_open_fuqi");
    waitFor("MarryHallUI/tab_n_3");
    tap("MarryHallUI/tab_n_3");
    waitFor("MarryWeddingUI/marry_btn");
    tap("MarryWeddingUI/marry_btn");
    waitFor("MarryAlertUI/confirmButton");
    tap("MarryAlertUI/confirmButton");
    const auto proposed = waitForOther<proto::U30911>();
    EXPECT_EQ(proposed.back().from_id, me);
    other->send(proto::P30912{.from_id = me, .result = 1});
    const auto wed = waitForOther<proto::U30917>();
    EXPECT_EQ(wed.back().rid, me);
    waitForOther<proto::U30905>(
        [&](const proto::U30905& bond) { return bond.type == kMarried && bond.object_id == me; });
    runUntil([] { return MarryCtrl::instance->getModel().getOverData().type == kMarried; });
    EXPECT_EQ(MarryCtrl::instance->getModel().getOverData().object_id, otherId);
    settle();
    shot("married");
    closeOpenedWindows();
}

}  // namespace
}  // namespace game
