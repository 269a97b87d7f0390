/*
 * Plays the guild window through taps, typing and hand-fed server packets, for a player without a
 * guild and for one inside. Without a guild the window has one tab, listing guilds to join and
 * leading to the founding panel; with a guild it has six, the first being the information page.
 * The two open helpers set up these states, and each test then alternates between server packets,
 * input and checks of texts, buttons and sent requests. Sent packets pile up in the peer until
 * cleared, so the counts depend on where clearSent is called.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_154.h"
#include "data/proto/proto_173.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "game/common/CommonTexts.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildTexts.h"
#include "game/guild/view/GuildViewTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr Int64 kGuildWindowGuild{support::TestClient::kServerId << 6, 901};
constexpr Int64 kChief{support::TestClient::kServerId << 6, 77};

// Power grows with rank, and the level is fixed at 4, which the member cap checked in the list
// test relies on. Applied defaults to 0, an open application.
proto::GuildEntry guild(uint16_t rank, uint32_t id, std::string name, uint8_t applied = 0) {
    return {.rank = rank,
            .gid = {0, id},
            .name = std::move(name),
            .fc = 12000u * rank,
            .lev = 4,
            .num = 20,
            .max_num = 50,
            .is_apply = applied};
}

// The online flag is derived from logout, so the two can't disagree: 0 means online, any other
// time means away since then.
proto::GuildMember guildWindowMember(Int64 rid, std::string name, uint8_t job, uint32_t logout = 0) {
    return {.rid = rid,
            .name = std::move(name),
            .lev = 80,
            .fc = 30000,
            .total_fund = 500,
            .job = job,
            .is_online = uint8_t(logout == 0),
            .logout_ts = logout};
}

class GuildWindow : public support::InGame {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        // Level, gold and bound gold are high enough for either way of founding a guild; tests
        // lower them to reach the refusals.
        enterWorld({{"role_lev", 120}, {"assets_gold", 5000}, {"assets_gold_bind", 7000}});
        // Entering the world may send requests of its own, so they are dropped before a test
        // starts to count.
        peer().clearSent();
    }

    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    int tabs() { return find<engine::ListView>("InterfaceUI/tab_list").getItemCount(); }
    /// Lets frames pass until the text floats up, for at most two seconds.
    bool noticeShows(int text) {
        for (int frame = 0; frame < 90; ++frame) {
            if (screenText().find(config::lang[text]) != std::string::npos) return true;
            tick();
        }
        return false;
    }
    engine::Button& button(std::string_view path) { return find<engine::Button>(path); }

    void openGuildless() {
        GuildCtrl::instance->openView();
        settle();
    }

    /// A guild of level `level` whose chief is another role; the player holds `job`.
    void openInGuild(int job, std::vector<proto::GuildMember> members, uint8_t level = 10, uint8_t gift = 1) {
        // Guild id, guild data and members are in place before the window opens, while the
        // player's own post and gift state arrive after it, so the page has to take them up while
        // already showing.
        setAttr("guild_id", kGuildWindowGuild);
        receive(proto::U15403{.rank = 3,
                              .gid = kGuildWindowGuild,
                              .name = "青云宗",
                              .chief_id = kChief,
                              .exp = 720000,
                              .lev = level,
                              .num = static_cast<uint16_t>(members.size()),
                              .max_num = 40,
                              .desc = "<font color='#ff0000' url=map,1001,1,1>点我</font>"});
        // The move comes after members.size() was read for the packet above; the other way round
        // num would not be the real count.
        receive(proto::U15416{.list = std::move(members)});
        GuildCtrl::instance->openView();
        settle();
        receive(proto::U15419{.job = static_cast<uint8_t>(job), .gift = gift, .total_fund = 1000});
        settle();
    }
};

TEST_F(GuildWindow, AGuildlessPlayerListsGuildsByRankAndAppliesOnceARow) {
    openGuildless();
    EXPECT_EQ(tabs(), 1);
    // Without a guild the window asks for the guild list once and doesn't ask for P15402, which a
    // member's window does.
    EXPECT_EQ(countSent<proto::P15400>(), 1);
    EXPECT_FALSE(hasSent<proto::P15402>());

    // Sent in the order 3, 1, 2, so the rows come out right only if they are sorted by rank. Guild
    // 2 arrives already applied for, hence its disabled button below.
    std::vector<proto::GuildEntry> list{guild(3, 3, "丙宗"), guild(1, 1, "甲宗"), guild(2, 2, "乙宗", 1)};
    // Twenty guilds give the list enough rows for the jump to the bottom and back.
    for (uint16_t rank = 4; rank <= 20; ++rank) list.push_back(guild(rank, rank, fmt::format("宗{}", rank)));
    receive(proto::U15401{.list = list});
    settle();
    EXPECT_EQ(textOf("GuildListUI/ListView/0/Text_2"), "甲宗");
    EXPECT_EQ(textOf("GuildListUI/ListView/1/Text_2"), "乙宗");
    EXPECT_EQ(textOf("GuildListUI/ListView/2/Text_2"), "丙宗");
    EXPECT_EQ(textOf("GuildListUI/ListView/0/Text_5"), "20/33") << "the cap of level 4, not max_num";
    EXPECT_FALSE(button("GuildListUI/ListView/1/Button").isEnabled());
    shot("list");

    tap("GuildListUI/ListView/0/Button");
    EXPECT_EQ(sent<proto::P15405>().gid, (Int64{0, 1}));
    // The button goes dead at the tap, with no answer from the server fed in.
    EXPECT_FALSE(button("GuildListUI/ListView/0/Button").isEnabled());
    // Away and back: the rows are drawn again from the list's data.
    auto& rows = find<engine::ListView>("GuildListUI/ListView");
    rows.jumpToBottom();
    settle();
    rows.jumpToTop();
    settle();
    EXPECT_EQ(textOf("GuildListUI/ListView/0/Text_2"), "甲宗");
    // Guild 1 arrived with is_apply 0, so the tap must have been written into the list's data for
    // the redrawn row to stay disabled. Row 2 was not tapped and must not pick up that state.
    EXPECT_FALSE(button("GuildListUI/ListView/0/Button").isEnabled());
    EXPECT_TRUE(button("GuildListUI/ListView/2/Button").isEnabled());

    const std::string quick = config::lang[GuildViewTexts::kQuickApply];
    tap("GuildListUI/applyButton");
    EXPECT_TRUE(hasSent<proto::P15420>());
    // Quick apply locks itself for ten seconds and counts down in its caption: (10) at the tap,
    // (9) after one second, and the plain caption once the other nine have passed.
    EXPECT_EQ(button("GuildListUI/applyButton").getTitleText(), quick + "(10)");
    EXPECT_FALSE(button("GuildListUI/applyButton").isEnabled());
    advance(1);
    EXPECT_EQ(button("GuildListUI/applyButton").getTitleText(), quick + "(9)");
    advance(9);
    EXPECT_EQ(button("GuildListUI/applyButton").getTitleText(), quick);
    EXPECT_TRUE(button("GuildListUI/applyButton").isEnabled());

    // The single tab chosen again asks again.
    tap("InterfaceUI/tab_list/0/tab_n");
    // The total is two because the request made on opening is still counted.
    EXPECT_EQ(countSent<proto::P15400>(), 2);
}

TEST_F(GuildWindow, FoundingChecksInOrderAndAlwaysSendsATickedOption) {
    openGuildless();
    receive(proto::U15401{});
    settle();
    auto openCreate = [this] {
        tap("GuildListUI/createButton");
        settle();
        // The ASSERT leaves just this lambda; the test itself goes on after a failure.
        ASSERT_TRUE(isOpen("CreatePanel"));
    };

    openCreate();
    // The name is still blank, so the notice appears and the panel stays open, which is why the
    // next steps need no new openCreate.
    tap("CreatePanel/confirmButton");
    EXPECT_TRUE(noticeShows(GuildViewTexts::kNoName));

    // Tapping the ticked option keeps it ticked.
    tap("CreatePanel/CheckBox_2");
    EXPECT_TRUE(find<engine::CheckBox>("CreatePanel/CheckBox_2").isSelected());
    EXPECT_FALSE(find<engine::CheckBox>("CreatePanel/CheckBox_3").isSelected());
    type("CreatePanel/InputText_1", "青云宗");
    tap("CreatePanel/confirmButton");
    // CheckBox_2 is the default choice and is sent as type 1; CheckBox_3 goes out as type 2.
    EXPECT_EQ(sent<proto::P15404>().type, 1);
    EXPECT_FALSE(isOpen("CreatePanel"));

    // Short of gold: the recharge prompt, nothing sent.
    peer().clearSent();
    setAttr("assets_gold", 2000);
    openCreate();
    // The panel shows the gold held against the price, here 2000 of the 3000 that the first option
    // costs.
    EXPECT_THAT(screenText(), HasSubstr("(2000/3000)"));
    type("CreatePanel/InputText_1", "青云宗");
    tap("CreatePanel/confirmButton");
    settle();
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    EXPECT_FALSE(hasSent<proto::P15404>());
    closeOpenedWindows();

    // The second option reports the level before the bound gold.
    setAttrs({{"role_lev", 50}, {"assets_gold_bind", 10}});
    openCreate();
    tap("CreatePanel/CheckBox_3");
    EXPECT_FALSE(find<engine::CheckBox>("CreatePanel/CheckBox_2").isSelected());
    type("CreatePanel/InputText_1", "青云宗");
    tap("CreatePanel/confirmButton");
    EXPECT_TRUE(noticeShows(GuildViewTexts::kLevelTooLow));
    EXPECT_FALSE(hasSent<proto::P15404>());
    closeOpenedWindows();

    // At 101 the level passes and the bound gold, still 10, becomes the reason for refusal.
    setAttrs({{"role_lev", 101}});
    openCreate();
    tap("CreatePanel/CheckBox_3");
    type("CreatePanel/InputText_1", "青云宗");
    tap("CreatePanel/confirmButton");
    EXPECT_TRUE(noticeShows(GuildViewTexts::kBoundGoldShort));
    EXPECT_FALSE(hasSent<proto::P15404>());
    closeOpenedWindows();

    setAttrs({{"role_lev", 120}, {"assets_gold_bind", 7000}});
    openCreate();
    shot("create");
    tap("CreatePanel/CheckBox_3");
    type("CreatePanel/InputText_1", "青云宗");
    tap("CreatePanel/confirmButton");
    const auto created = sent<proto::P15404>();
    EXPECT_EQ(created.type, 2);
    EXPECT_EQ(created.name, "青云宗");
    // The player is never asked for a notice; the request carries a ready-made text.
    EXPECT_EQ(created.desc, config::lang[GuildTexts::kFirstNotice]);

    // Founded: the open window turns into a member's six tabs.
    peer().clearSent();
    setAttr("guild_id", kGuildWindowGuild);
    // The result names the request it answers by number, 15404 for P15404. It comes after guild_id
    // is set, and the window that was open for a guildless player has to rebuild itself.
    receive(proto::U15421{.cmd = 15404, .res = 1});
    settle();
    EXPECT_EQ(tabs(), 6);
    EXPECT_TRUE(hasSent<proto::P15415>());
    EXPECT_TRUE(hasSent<proto::P15402>());
}

TEST_F(GuildWindow, TheInformationPageFillsEachPostWithinItsSlots) {
    // 259200 seconds are three days (3 * 86400), the limit itself. The value is kept so that gone
    // - 1 below is one second past it.
    const uint32_t gone = now() - 259200;
    // The player is a deputy, job 2. Five elders compete for three slots, and the closing
    // arguments set level 10 and gift 0, the state in which the welfare button carries its dot.
    openInGuild(2,
                {guildWindowMember(kChief, "掌门", 1, gone), guildWindowMember({0, 2}, "长老甲", 3),
                 guildWindowMember({0, 3}, "长老乙", 3), guildWindowMember({0, 4}, "长老丙", 3),
                 guildWindowMember({0, 5}, "长老丁", 3), guildWindowMember({0, 6}, "长老戊", 3),
                 guildWindowMember({0, 7}, "弟子", 5)},
                10, 0);
    ASSERT_TRUE(isOpen("GuildMainUI"));
    EXPECT_EQ(tabs(), 6);
    const std::string vacant = config::lang[GuildViewTexts::kVacantPost];
    // The labels count from 1: the chief in 1, the deputy in 2, three elders in 3 to 5 and the
    // elites from 6. The fourth and fifth elder appear nowhere.
    EXPECT_EQ(textOf("GuildMainUI/nameText_1"), "掌门");
    EXPECT_EQ(textOf("GuildMainUI/nameText_2"), vacant);
    EXPECT_EQ(textOf("GuildMainUI/nameText_3"), "长老甲");
    EXPECT_EQ(textOf("GuildMainUI/nameText_5"), "长老丙");
    EXPECT_EQ(textOf("GuildMainUI/nameText_6"), vacant) << "an extra elder takes no elite's slot";
    // The 7 comes from the seven members passed to openInGuild.
    EXPECT_EQ(textOf("GuildMainUI/Text_value_2"), "7/40");
    // At level 10 there is no further level to reach, so a text stands where a lower level shows
    // the experience needed.
    EXPECT_EQ(textOf("GuildMainUI/Text_value_4"), "720000/" + config::lang[GuildViewTexts::kTopLevel]);
    // The notice is shown as written, its markup and all.
    EXPECT_THAT(textOf("GuildMainUI/ListView_1"), HasSubstr("<font color='#ff0000'"));
    EXPECT_TRUE(isShown("GuildMainUI/modifyButton"));
    // The chief is another role: the figure waits for the role's looks.
    receive(proto::U17304{.rid = kChief, .name = "掌门"});
    EXPECT_EQ(textOf("GuildMainUI/role_name"), "掌门");

    // Exactly three days away is not enough; a second more is.
    EXPECT_FALSE(isShown("GuildMainUI/impeachButton"));
    // The update holds just the chief, and the button must appear on the open page without
    // reopening the window.
    receive(proto::U15417{.list = {guildWindowMember(kChief, "掌门", 1, gone - 1)}});
    settle();
    EXPECT_TRUE(isShown("GuildMainUI/impeachButton"));
    shot("information");
    tap("GuildMainUI/impeachButton");
    settle();
    // Impeaching goes through a prompt that states its cost of 200; the request is checked after
    // the confirm.
    EXPECT_THAT(screenText(), HasSubstr(config::lang.format(GuildViewTexts::kImpeachCost, 200)));
    tap("DiscardPanelUI/confirmButton");
    EXPECT_TRUE(hasSent<proto::P15440>());

    // The welfare's dot goes at the tap, before any answer.
    EXPECT_TRUE(util::Tools::hasRedPoint(find<engine::Node>("GuildMainUI/welfareButton")));
    tap("GuildMainUI/welfareButton");
    EXPECT_TRUE(hasSent<proto::P15418>());
    // No packet was fed in between, so the page itself took the dot off.
    EXPECT_FALSE(util::Tools::hasRedPoint(find<engine::Node>("GuildMainUI/welfareButton")));

    // An edit that ends unchanged sends nothing; a changed one is sent once.
    auto& notice = find<engine::TextField>("GuildMainUI/notice_text");
    tap("GuildMainUI/modifyButton");
    // Giving up the keyboard ends the edit. The text is still the old notice, so no request goes
    // out.
    notice.detachWithIME();
    EXPECT_FALSE(hasSent<proto::P15413>());
    tap("GuildMainUI/modifyButton");
    // What the player types shows where the notice stood, until the field gives the keyboard back.
    EXPECT_TRUE(isShown("GuildMainUI/notice_text"));
    EXPECT_FALSE(isShown("GuildMainUI/ListView_1"));
    // The field starts with the current notice; clearing it leaves just what is typed next.
    notice.setString("");
    engine::TextInput::instance->type("今晚八点宗门战");
    EXPECT_EQ(notice.getShownString(), "今晚八点宗门战");
    // Enter gives the keyboard back, which ends the edit: the field hides, the list shows the new
    // text and the request is sent.
    engine::TextInput::instance->press(engine::EditKey::Enter);
    EXPECT_FALSE(isShown("GuildMainUI/notice_text"));
    EXPECT_TRUE(isShown("GuildMainUI/ListView_1"));
    EXPECT_EQ(textOf("GuildMainUI/ListView_1"), "今晚八点宗门战");
    EXPECT_EQ(sent<proto::P15413>().desc, "今晚八点宗门战");
    // A second edit without a change must be compared with the notice just sent, not with the one
    // the page opened with, or the request would go out twice.
    notice.attachWithIME();
    notice.detachWithIME();
    EXPECT_EQ(countSent<proto::P15413>(), 1);
    tap("GuildMainUI/block");
    EXPECT_EQ(textOf("GuildMainUI/ListView_1"), "今晚八点宗门战");
    shot("notice");
}

TEST_F(GuildWindow, AMemberWithoutPowersSeesNeitherPenNorAChiefsImpeachButton) {
    // An absence of 400000 seconds is past the limit of 259200, so even an ordinary member, job 5,
    // gets the impeach button, though neither pen.
    openInGuild(5, {guildWindowMember(kChief, "掌门", 1, now() - 400000), guildWindowMember(kRoleId, kRoleName, 5)}, 4);
    EXPECT_FALSE(isShown("GuildMainUI/modifyButton"));
    EXPECT_FALSE(isShown("GuildMainUI/modifynameButton"));
    EXPECT_TRUE(isShown("GuildMainUI/impeachButton"));
    // At level 4 the next level needs 87000, and the larger experience held is shown as it is, not
    // cut down to that figure.
    EXPECT_EQ(textOf("GuildMainUI/Text_value_4"), "720000/87000");

    // Appointed deputy while the page shows: the pens come with the new post.
    receive(proto::U15417{.list = {guildWindowMember(kRoleId, kRoleName, 2)}});
    receive(proto::U15419{.job = 2, .gift = 1, .total_fund = 1000});
    EXPECT_TRUE(isShown("GuildMainUI/modifyButton"));
    EXPECT_TRUE(isShown("GuildMainUI/modifynameButton"));

    // The chief himself never may.
    tap("InterfaceUI/tab_list/0/tab_n");
    // The list still has a chief who is long away, so it is the player's own job 1 that takes the
    // button off.
    receive(proto::U15419{.job = 1, .gift = 1, .total_fund = 1000});
    settle();
    EXPECT_FALSE(isShown("GuildMainUI/impeachButton"));
}

}  // namespace
}  // namespace game
