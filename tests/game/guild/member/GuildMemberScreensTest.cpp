/*
 * Plays the guild window's members tab through taps and handed-in answers, checking both what the
 * screen shows and what is sent. Each test starts with openMembers, which joins the guild, opens
 * the tab and hands in the guild's information, the player's post, the members and, for posts 1 to
 * 3, the applicants. From there tapRow selects a member, and the verify button leads to the
 * applicants' window. The record of sent messages is emptied once the tab is open, so checks see
 * what the test itself caused. Red point events gather in dots, where a later value replaces an
 * earlier one.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_154.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "game/base/NoticeEvent.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/member/GuildMemberTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr Int64 kGuildMemberScreensGuild{0x47, 1};
constexpr Int64 kChief{support::TestClient::kServerId << 6, 31};
constexpr Int64 kElder{support::TestClient::kServerId << 6, 32};
constexpr Int64 kGirl{support::TestClient::kServerId << 6, 33};
constexpr Int64 kNewcomer{support::TestClient::kServerId << 6, 34};
constexpr Int64 kDeputy{support::TestClient::kServerId << 6, 35};

// Members are online unless the test changes the record; one who is away needs is_online = 0 and a
// logout_ts as well.
proto::GuildMember guildMemberScreensMember(Int64 rid, std::string name, uint8_t job, uint8_t sex = 0) {
    return {.rid = rid,
            .name = std::move(name),
            .lev = 120,
            .sex = sex,
            .fc = 52000,
            .total_fund = 340,
            .job = job,
            .is_online = 1};
}

// The number runs through id, name and fc, so applicant(12) has 112 as the second half of its id
// and 30012 as its fc. Verdicts can then be traced back by id alone.
proto::GuildApplicant applicant(uint32_t n) {
    return {.rid = Int64{support::TestClient::kServerId << 6, 100 + n},
            .name = "求道者" + std::to_string(n),
            .lev = 90,
            .fc = 30000 + n};
}

// A test whose player is the chief has to pass kRoleId, because the default names kChief, who is
// someone else.
proto::U15403 guildInfo(uint32_t setFc = 0, Int64 chief = kChief) {
    return {.gid = kGuildMemberScreensGuild, .name = "青丘宗", .chief_id = chief, .lev = 3, .set_fc = setFc};
}

class GuildMemberScreens : public support::InGame {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld({{"role_lev", 120}});
        advance(10);  // the achievement of the level has shown itself and gone
        peer().clearSent();
        // Listening starts only once the player is in the world. A tab and sub pair that no event
        // has named since then is absent, and dots.at throws for it.
        scope.listen(GuildEvent::GUILD_UPDATE_RED_POINT, [this](bool show, int tab, int sub) {
            dots[{tab, sub}] = show;
        });
    }

    /// The members tab open for a player of post `job`.
    void openMembers(uint8_t job, std::vector<proto::GuildMember> members,
                     std::vector<proto::GuildApplicant> applicants = {}, const proto::U15403& info = guildInfo()) {
        // The guild id has to be set first: the window belongs to a player with a guild and closes
        // when the id is cleared.
        setAttr("guild_id", kGuildMemberScreensGuild);
        GuildCtrl::instance->openView();
        settle();
        receive(info);
        receive(proto::U15419{.job = job, .gift = 1});
        GuildCtrl::instance->changeTab(2);
        receive(proto::U15416{.list = std::move(members)});
        // For posts 4 and up no list of applicants arrives, and one passed to this helper is
        // ignored.
        if (job < 4) receive(proto::U15407{.list = std::move(applicants)});
        // ASSERT needs a function returning void and leaves only this helper when it fails; the
        // calling test still runs on.
        ASSERT_TRUE(isOpen("GuildMemberListUI")) << describeScreen();
        peer().clearSent();
    }
    // Rows count from 0 in the order the members were handed in, so row 3 is the fourth member.
    std::string row(int index, std::string_view part) {
        return fmt::format("GuildMemberListUI/ListView/{}/{}", index, part);
    }
    /// Taps the row's background, whichever shows, once a touch away from the menu has ended the selection.
    void tapRow(int index) {
        // The block tells that a selection is open, even on the player's own row, where no menu
        // appears.
        if (isShown("GuildMemberListUI/block")) {
            support::tapAt({1275, 5});
            settle();
        }
        tap(isShown(row(index, "Image_1")) ? row(index, "Image_1") : row(index, "Image_2"));
    }
    bool enabled(std::string_view name) {
        return find<engine::Button>(fmt::format("GuildMemberListUI/{}", name)).isEnabled();
    }

    sys::Scope scope;
    std::map<std::pair<int, int>, bool> dots;
};

TEST_F(GuildMemberScreens, EachPostGetsItsMenuAndTheFullMenuKeepsToTheCaps) {
    proto::GuildMember away = guildMemberScreensMember(kGirl, "<小蝶>", 5, 1);
    away.is_online = 0;
    // An absence of 90 is chosen to lie between two whole units: the row shows 1, with the rest
    // cut off.
    away.logout_ts = static_cast<uint32_t>(sys::Time::instance->getServerTime() - 90);
    openMembers(2, {guildMemberScreensMember(kChief, "宗主", 1), guildMemberScreensMember(kRoleId, kRoleName, 2),
                    guildMemberScreensMember(kElder, "长老", 3), away});

    // Post names are indexed from 0 while posts count from 1, so post 2 reads entry 1.
    EXPECT_EQ(textOf(row(1, "Text_5")), config::lang[GuildMemberTexts::kPostNames[1]]);
    EXPECT_EQ(textOf(row(0, "Text_6")), config::lang[GuildMemberTexts::kOnline]);
    EXPECT_EQ(textOf(row(3, "Text_6")), "1" + config::lang[248]);

    // A deputy may appoint, but not the chief; nobody acts on the own row.
    tapRow(0);
    // appointPanel2 is the short menu, without the appointing buttons; appointPanel is the full
    // one.
    EXPECT_TRUE(isShown("GuildMemberListUI/appointPanel2"));
    EXPECT_FALSE(isShown("GuildMemberListUI/appointPanel"));
    tapRow(1);
    EXPECT_TRUE(isShown("GuildMemberListUI/block"));
    EXPECT_FALSE(isShown("GuildMemberListUI/appointPanel2"));
    EXPECT_TRUE(isShown(row(1, "Image_3")));

    tapRow(2);
    ASSERT_TRUE(isShown("GuildMemberListUI/appointPanel"));
    EXPECT_FALSE(enabled("appointButton_0")) << "only the chief hands the post over";
    EXPECT_FALSE(enabled("appointButton_1")) << "the one deputy's post is held";
    EXPECT_FALSE(enabled("appointButton_2")) << "already an elder";
    EXPECT_TRUE(enabled("appointButton_4"));
    shot("full menu");
    // The number of a button is not the post it gives: button 4 sends post 5.
    tap("GuildMemberListUI/appointButton_4");
    EXPECT_EQ(sent<proto::P15411>().job, 5);
    EXPECT_FALSE(isShown("GuildMemberListUI/appointPanel"));

    // Expelling asks first, with the member's name as written.
    tapRow(3);
    EXPECT_FALSE(enabled("appointButton_3")) << "the baby's post wants sex 0";
    // Button 6 expels. Nothing may be sent until the question is confirmed, hence the check
    // between the two taps.
    tap("GuildMemberListUI/appointButton_6");
    EXPECT_FALSE(hasSent<proto::P15410>());
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang.format(GuildMemberTexts::kExpelAsk, "<小蝶>"));
    tap("DiscardPanelUI/confirmButton");
    EXPECT_EQ(sent<proto::P15410>().rid, kGirl);
}

TEST_F(GuildMemberScreens, TheChiefHandsThePostOverAndNewMembersJoinTheEnd) {
    openMembers(1,
                {guildMemberScreensMember(kRoleId, kRoleName, 1), guildMemberScreensMember(kElder, "长老", 3),
                 guildMemberScreensMember(kGirl, "小蝶", 6), guildMemberScreensMember(kDeputy, "副手", 2)},
                {}, guildInfo(0, kRoleId));
    tapRow(1);
    EXPECT_TRUE(enabled("appointButton_0"));
    // The last member in the list has post 2 and fills the only place, which keeps this button
    // shut until that member's post changes.
    EXPECT_FALSE(enabled("appointButton_1")) << "a deputy is held";
    EXPECT_FALSE(enabled("appointButton_3")) << "someone holds the baby's post";
    tap("GuildMemberListUI/appointButton_0");
    tap("DiscardPanelUI/confirmButton");
    EXPECT_EQ(sent<proto::P15442>().rid, kElder);

    // The deputy steps down: a newcomer may be made deputy.
    receive(proto::U15417{
        .list = {guildMemberScreensMember(kNewcomer, "新人", 5), guildMemberScreensMember(kDeputy, "副手", 5)}});
    // The update lists the newcomer first, yet row 4 gets it: a known id is replaced in its place,
    // an unknown one is appended. The former deputy therefore stays in row 3 with a new post name.
    EXPECT_EQ(textOf(row(4, "Text_1")), "新人");
    EXPECT_EQ(textOf(row(3, "Text_5")), config::lang[GuildMemberTexts::kPostNames[4]]);
    // Four members and one new make five; the deputy's second record does not count again.
    EXPECT_EQ(GuildCtrl::instance->getMemberList().size(), 5u) << "the new member is held once";
    tapRow(4);
    EXPECT_TRUE(enabled("appointButton_1"));

    // Removing the elder moves the later rows up by one, from row 2 to row 1 for the next member.
    // It also closes the menu, although that was open for another member.
    receive(proto::U15422{.rid = kElder});
    EXPECT_EQ(textOf(row(1, "Text_1")), "小蝶");
    EXPECT_FALSE(isShown("GuildMemberListUI/appointPanel"));
}

TEST_F(GuildMemberScreens, ApplicantsAreJudgedByTheirTicksAndEveryCloseSendsTheSettings) {
    std::vector<proto::GuildApplicant> applicants;
    for (uint32_t n = 1; n <= 12; ++n) applicants.push_back(applicant(n));
    openMembers(3, {guildMemberScreensMember(kChief, "宗主", 1), guildMemberScreensMember(kRoleId, kRoleName, 3)},
                applicants, guildInfo(123'456'789));
    EXPECT_TRUE(util::Tools::hasRedPoint(find("GuildMemberListUI/verifyButton")));

    tap("GuildMemberListUI/verifyButton");
    EXPECT_FALSE(util::Tools::hasRedPoint(find("GuildMemberListUI/verifyButton")));
    // Opening the window clears the dot on the button and also reports it gone for tab 2, sub 0.
    EXPECT_FALSE(dots.at({2, 0}));
    ASSERT_TRUE(isOpen("VerifyPanel"));
    // The stored 123456789 is cut to the eight digits 99999999 in the entry, and the same number
    // is sent on confirming.
    EXPECT_EQ(textOf("VerifyPanel/numPanel_2/inputText"), "99999999");
    EXPECT_TRUE(find<engine::CheckBox>("VerifyPanel/CheckBox_2").isSelected());

    // A tick stays with its applicant while the rows move.
    tap("VerifyPanel/ListView/0/CheckBox_1");
    // The list is moved to its end and back so that a tick kept by the row instead of the
    // applicant would turn up in the wrong place.
    find<engine::ListView>("VerifyPanel/ListView").jumpToBottom();
    settle();
    tap("VerifyPanel/ListView/11/CheckBox_1");
    find<engine::ListView>("VerifyPanel/ListView").jumpToTop();
    settle();
    EXPECT_TRUE(find<engine::CheckBox>("VerifyPanel/ListView/0/CheckBox_1").isSelected());
    EXPECT_FALSE(find<engine::CheckBox>("VerifyPanel/ListView/1/CheckBox_1").isSelected());
    shot("applicants");

    tap("VerifyPanel/confirmButton");
    // Confirming sends the verdicts first and the settings after them; ElementsAre checks the
    // order too.
    EXPECT_THAT(peer().sentIds(), testing::ElementsAre(15408, 15414));
    const proto::P15408 verdicts = sent<proto::P15408>();
    // Only the two ticked applicants are judged, the other ten are left out of the message.
    ASSERT_EQ(verdicts.list.size(), 2u);
    EXPECT_EQ(verdicts.list[0].rid, applicants[0].rid);
    EXPECT_EQ(verdicts.list[1].rid, applicants[11].rid);
    EXPECT_EQ(verdicts.list[1].res, 1);
    EXPECT_EQ(sent<proto::P15414>().set_fc, 99'999'999u) << "the stored requirement as far as it may go";
    EXPECT_FALSE(isOpen("VerifyPanel"));

    // Closing sends the settings alone; without the requirement ticked its number goes as 0.
    peer().clearSent();
    tap("GuildMemberListUI/verifyButton");
    tap("VerifyPanel/CheckBox_2");
    // CheckBox_1 switches set_auto on, while CheckBox_2 above switches the requirement off.
    tap("VerifyPanel/CheckBox_1");
    tap("VerifyPanel/closeButton");
    EXPECT_THAT(peer().sentIds(), testing::ElementsAre(15414));
    EXPECT_EQ(sent<proto::P15414>().set_fc, 0u);
    EXPECT_EQ(sent<proto::P15414>().set_auto, 1);
    // The controller's own data already has the new setting, with no answer handed in.
    EXPECT_EQ(GuildCtrl::instance->getData()->set_auto, 1);

    // Set back to a plain member, the player may verify no more.
    receive(proto::U15419{.job = 5, .gift = 1});
    EXPECT_FALSE(enabled("verifyButton"));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("GuildMemberListUI/verifyButton")));
}

TEST_F(GuildMemberScreens, TheApplicantsWindowGoesWithTheGuild) {
    openMembers(2, {guildMemberScreensMember(kChief, "宗主", 1), guildMemberScreensMember(kRoleId, kRoleName, 2)},
                {applicant(1)});
    tap("GuildMemberListUI/verifyButton");
    ASSERT_TRUE(isOpen("VerifyPanel"));
    // Emptied again after the window opened, so the last check covers only what losing the guild
    // sends.
    peer().clearSent();
    setAttr("guild_id", Int64{});
    settle();
    EXPECT_FALSE(isOpen("VerifyPanel"));
    EXPECT_FALSE(isOpen("GuildMemberListUI"));
    EXPECT_FALSE(hasSent<proto::P15414>()) << "no settings for a guild that is gone";
}

TEST_F(GuildMemberScreens, APostThatCannotJudgeApplicantsHasNoVerifyButtonToPress) {
    openMembers(5, {guildMemberScreensMember(kChief, "宗主", 1), guildMemberScreensMember(kRoleId, kRoleName, 5),
                    guildMemberScreensMember(kElder, "长老", 3)});
    EXPECT_FALSE(enabled("verifyButton"));
    tapRow(2);
    EXPECT_TRUE(isShown("GuildMemberListUI/appointPanel2"));
    // The short menu stays usable for a plain member: button 9 sends a message with the tapped
    // member's id.
    tap("GuildMemberListUI/appointButton2_9");
    EXPECT_EQ(sent<proto::P15102>().rid, kElder);
}

}  // namespace
}  // namespace game
