/*
 * Runs the GM console as its user would: the server's command list opens it, buttons choose a
 * command and fill in its line, and the send button passes the line on. The button pressed last
 * decides whether a line runs in the client or goes to the server, except for a few built-in lines
 * that need no button. Results are read from the answer text, the notices, the player's figure and
 * global settings, some of which the fixture must put back.
 */
#include <gmock/gmock.h>

#include "data/cfg/GMClientConfig.h"
#include "data/proto/proto_101.h"
#include "engine/ui/TextField.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/GMClientCommands.h"
#include "game/chat/GMCtrl.h"
#include "game/chat/GMView.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "native/Profiler.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "sys/Scope.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Commands = GMClientCommands;

// Derives the description and the example line from the name, so item8 yields the line item8 1
// once its button is pressed.
U10101::Command command(std::string group, std::string name) {
    return {std::move(group), name, name + "的说明", name + " 1"};
}

class GMConsole : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // The jump settings are globals and the layers are shared, so values changed by one test
        // would reach the next if they were not restored here.
        JumpMaxDis = 500, JumpSpeed = 350, JumpMinTime = 0.6f;
        sys::LayerManager::instance->showMainUI();
        InGame::TearDown();
    }
    void openConsole(std::vector<U10101::Command> cmds) {
        receive(U10101{std::move(cmds)});
        advance(0.3);
        ASSERT_TRUE(isOpen("GMPanelUI"));
    }
    void openWithClientCommands() { openConsole({command("服务器", "lev")}); }
    engine::TextField& input() { return find<engine::TextField>("GMPanelUI/gmInput"); }
    void send(std::string_view line) {
        input().setString(line);
        tap("GMPanelUI/sendGmBtn");
    }
    /// Presses the client command `cmd` of its group.
    void pressClientCommand(std::string_view cmd) {
        // Must be built from the same server list as openWithClientCommands(), because the button
        // numbers worked out below count the server's groups and commands too.
        const auto all = GMView::allCommands({command("服务器", "lev")});
        std::vector<std::string> groups;
        // Collects the groups in the order of their first appearance, which is the order of the
        // group buttons.
        for (const auto& entry : all) {
            if (std::ranges::find(groups, entry.type) == groups.end()) groups.push_back(entry.type);
        }
        const auto entry = std::ranges::find(all, cmd, &U10101::Command::cmd);
        ASSERT_NE(entry, all.end()) << cmd;
        const auto group = std::ranges::find(groups, entry->type) - groups.begin();
        // Button names count from 1, the positions from 0. The command's number is its place
        // within its own group, not in the whole list.
        tap(fmt::format("GMPanelUI/gmGroup{}", group + 1));
        std::vector<std::string> names;
        for (const auto& each : all) {
            if (each.type == entry->type) names.push_back(each.cmd);
        }
        tap(fmt::format("GMPanelUI/gmCommand{}", std::ranges::find(names, cmd) - names.begin() + 1));
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

// The expected order puts the two server groups before the client's own, with group buttons rising
// from the bottom by one row step each.
TEST_F(GMConsole, TheServersGroupsComeFirstAndAGroupOfEightFillsARowOfSevenAndOneMore) {
    std::vector<U10101::Command> cmds;
    for (int i = 1; i <= 8; ++i) cmds.push_back(command("物品", fmt::format("item{}", i)));
    cmds.push_back(command("角色", "lev"));
    openConsole(cmds);
    EXPECT_EQ(textOf("GMPanelUI/gmGroup1"), "物品");
    EXPECT_EQ(textOf("GMPanelUI/gmGroup2"), "角色");
    EXPECT_EQ(textOf("GMPanelUI/gmGroup3"), config::GMClientConfig.DATA1.front().type);
    EXPECT_EQ(find("GMPanelUI/gmGroup2").getPosition().y, GMView::kRowStep) << "the first group lowest";

    tap("GMPanelUI/gmGroup1");
    const float top = find("GMPanelUI/gmCommand1").getPosition().y;
    // Seven buttons fill a row: the seventh stands at six button widths, and the eighth starts
    // again at 0, one step lower.
    EXPECT_EQ(find("GMPanelUI/gmCommand7").getPosition(), engine::Vec2(6 * GMView::kButtonWidth, top));
    EXPECT_EQ(find("GMPanelUI/gmCommand8").getPosition(), engine::Vec2(0, top - GMView::kRowStep));
    tap("GMPanelUI/gmCommand8");
    EXPECT_EQ(input().getString(), "item8 1");
    EXPECT_EQ(textOf("GMPanelUI/gmDesc"), "说明:item8的说明");
    EXPECT_EQ(textOf("GMPanelUI/gmTitle"), "item8");
    shot("gm-console");
}

TEST_F(GMConsole, ALineGoesToTheServerAndItsAnswerShowsOnlyWhileTheConsoleIsOpen) {
    GMCtrl::instance->requestShowAllCommand();
    EXPECT_EQ(sent<P10100>().match_str, "");
    openWithClientCommands();
    tap("GMPanelUI/sendGmBtn");
    EXPECT_FALSE(hasSent<P10102>()) << "an empty line sends nothing";
    // Recalls the last sent line. The refused empty line was not recorded, so the field stays
    // empty.
    tap("GMPanelUI/sendGmBtn_0");
    EXPECT_EQ(input().getString(), "") << "no line sent yet";

    send("lev 50");
    EXPECT_EQ(sent<P10102>().cmd, "lev 50");
    // The answer carries font markup, which colours the text and does not appear in what is read
    // back.
    receive(U10103{"<font color='#7be8a8'>已到50级</font>"});
    tick();
    EXPECT_EQ(textOf("GMPanelUI/gmResultText"), "已到50级");
    EXPECT_EQ(input().getString(), "");
    tap("GMPanelUI/sendGmBtn_0");
    EXPECT_EQ(input().getString(), "lev 50");
    shot("gm-console-answer");

    tap("GMPanelUI/Button_7");
    advance(0.3);
    EXPECT_FALSE(isOpen("GMPanelUI"));
    // A late answer must neither reopen the console nor fail for want of its text widget.
    receive(U10103{"迟到的回答"});
    tick();
    EXPECT_FALSE(isOpen("GMPanelUI")) << "an answer to a closed console is dropped";
    openWithClientCommands();
    tap("GMPanelUI/sendGmBtn_0");
    EXPECT_EQ(input().getString(), "lev 50") << "the history outlives a closing";
}

// Sends several lines after one press to show that the choice of command lasts beyond a single
// line and that the line's own first word does not matter.
TEST_F(GMConsole, TheLastPressedButtonDecidesAndAClientCommandSendsNothing) {
    openWithClientCommands();
    pressClientCommand("C-跳跃调整");
    // The third number is given in thousandths: 250 becomes 0.25.
    send("C-跳跃调整 300 500 250");
    EXPECT_EQ(JumpMaxDis, 300);
    EXPECT_EQ(JumpSpeed, 500);
    EXPECT_FLOAT_EQ(JumpMinTime, 0.25f);
    EXPECT_EQ(textOf("GMPanelUI/gmResultText"), Commands::kDone);
    send("lev 50 60 70");  // still the jump command, whatever the line says
    EXPECT_EQ(JumpMaxDis, 50);
    EXPECT_FALSE(hasSent<P10102>());
    // Two numbers are too few, so none of the settings may change and the console says that
    // numbers are missing.
    send("C-跳跃调整 1 2");
    EXPECT_EQ(JumpMaxDis, 50) << "without its three numbers the setting stays";
    EXPECT_EQ(textOf("GMPanelUI/gmResultText"), Commands::kNumbersMissing);
    pressClientCommand("C-坐骑");
    const int steed = roleVo().skin_steed;
    send("C-坐骑");
    EXPECT_EQ(roleVo().skin_steed, steed) << "a look without its number stays";
    EXPECT_EQ(textOf("GMPanelUI/gmResultText"), Commands::kNumbersMissing);
    send("C-坐骑 2");
    EXPECT_EQ(roleVo().skin_steed, 2);

    pressClientCommand("C-查找物品");
    send("C-查找物品 没有这种东西");
    EXPECT_EQ(textOf("GMPanelUI/gmResultText"), "没有找到相应物品ID");
    pressClientCommand("C-查找物品");
    // A hit is listed as the name, a colon and the item's id.
    send("C-查找物品 元宝");
    EXPECT_THAT(textOf("GMPanelUI/gmResultText"), HasSubstr("元宝:1"));
}

TEST_F(GMConsole, TheMemoryCommandNamesTheFigureItMeasuredInANotice) {
    openWithClientCommands();
    pressClientCommand("C-内存占用");
    send("C-内存占用");
    ASSERT_EQ(notices.size(), 1u);
    // Under the address sanitizer its own allocator serves the heap, so the C library counts nothing in use there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_GM_CONSOLE_ASAN 1
#endif
#endif
#ifdef QUILLET_GM_CONSOLE_ASAN
    EXPECT_THAT(notices[0], testing::MatchesRegex("逻辑内存:[0-9]+KB"));
#else
    // The first digit must not be 0, so a figure that was never measured fails here.
    EXPECT_THAT(notices[0], testing::MatchesRegex("逻辑内存:[1-9][0-9]*KB"));
#endif
    EXPECT_EQ(textOf("GMPanelUI/gmResultText"), Commands::kDone);
}

// Makes three copies and recognises them by ids whose two halves are equal, running upwards one by
// one.
TEST_F(GMConsole, CopiesOfTheOwnFigureTakeIdsThatNoServerGives) {
    openWithClientCommands();
    pressClientCommand("C-复制角色");
    const auto copies = [] {
        std::vector<Int64> ids;
        for (const LivethingObj* figure : figures().getRoleList()) {
            const Int64 id = figure->getVo().id;
            if (id.high == id.low && !id.isZero()) ids.push_back(id);
        }
        return ids;
    };
    // Counts the matching ids that exist already, so that the checks below look at the new copies
    // alone.
    const size_t before = copies().size();
    send("C-复制角色 3");
    tick();
    const auto ids = copies();
    ASSERT_EQ(ids.size(), before + 3);
    engine::Vec2 from{static_cast<float>(roleVo().x), static_cast<float>(roleVo().y)};
    // Each copy is placed relative to the one before, not to the player: it lies within 300 on
    // either axis of its predecessor, so from moves along with each step.
    for (size_t i = before; i < ids.size(); ++i) {
        const engine::Vec2 at = figures().getObjByRid(ids[i])->getPixelPos();
        EXPECT_LE(std::abs(at.x - from.x), 300);
        EXPECT_LE(std::abs(at.y - from.y), 300);
        from = at;
    }
    const uint32_t k = ids[before].low;
    EXPECT_THAT(std::vector(ids.begin() + static_cast<long>(before), ids.end()),
                ElementsAre(Int64{k, k}, Int64{k + 1, k + 1}, Int64{k + 2, k + 2}));
    EXPECT_FALSE(hasSent<P10102>());
}

TEST_F(GMConsole, ALookReachesTheFigureAndItsFollowersAsTheServersChangeWould) {
    openWithClientCommands();
    // The role starts without a child, so the follower seen later is the command's work; the half
    // second gives it time to appear.
    ASSERT_FALSE(role().myChild);
    pressClientCommand("C-孩子");
    send("C-孩子 8501");
    advance(0.5);
    ASSERT_TRUE(role().myChild);
    EXPECT_EQ(role().myChild->getVo().resId, 8501);
    pressClientCommand("C-称号");
    send("C-称号 20000");
    EXPECT_EQ(roleVo().title, 20000);
}

TEST_F(GMConsole, HidingTheHudHidesTheConsoleWithItAndTheBuiltInsNeedNoButton) {
    openWithClientCommands();
    pressClientCommand("C-屏蔽主界面");
    send("C-屏蔽主界面 1");
    EXPECT_FALSE(sys::LayerManager::instance->getChatLayer().isVisible());
    EXPECT_FALSE(sys::LayerManager::instance->getMainUILayer().isVisible());
    // The console is hidden along with the HUD, so the layers must come back before the next line
    // can be sent by a tap.
    sys::LayerManager::instance->showMainUI();

    // The command toggles the profiler. Its line stays in the field, so a second press alone stops
    // it again.
    send(std::string(Commands::kProfilerCommand));
    EXPECT_TRUE(native::Profiler::isRunning());
    EXPECT_EQ(input().getString(), Commands::kProfilerCommand) << "the line stays for the next press";
    tap("GMPanelUI/sendGmBtn");
    EXPECT_FALSE(native::Profiler::isRunning());
    EXPECT_FALSE(hasSent<P10102>());

    // Restarts the client without a word to the server's command handler, which the last check
    // confirms.
    send(std::string(Commands::kRelogin));
    advance(1);
    EXPECT_FALSE(isOpen("GMPanelUI")) << "the restart has closed every window";
    EXPECT_FALSE(hasSent<P10102>());
}

}  // namespace
}  // namespace game
