/*
 * Drives the treasury page of the guild window with hand-fed server packets and checks both what
 * it shows and what it sends back. The fixture puts the player in a guild with four members and
 * opens the window; openTreasury then sets the player's post and contribution and switches to the
 * page. From there the tests feed item lists, log entries or applicants, tap the page's buttons
 * and read the packets recorded by the peer. The order matters: guild and member data arrive
 * before the window opens, and the post before the page does.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_154.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/store/GuildStoreTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr Int64 kGuildTreasuryGuild{support::TestClient::kServerId << 6, 901};
constexpr int kHour = 3600;

// The defaults let a test name just the id when the kind and amount of the item don't matter to
// it.
proto::ItemEntry treasure(uint32_t id, uint32_t baseId = 3010002, int64_t quantity = 5) {
    return {.id = id, .base_id = baseId, .bind = 1, .quantity = quantity};
}

class GuildTreasury : public support::InGame {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld({{"role_lev", 120}});
        setAttr("guild_id", kGuildTreasuryGuild);
        receive(proto::U15403{.gid = kGuildTreasuryGuild, .name = "青云宗", .chief_id = kRoleId, .lev = 3, .num = 4});
        // The members are deliberately out of post order, and the two of job 5 have contributions
        // 10 and 90 with the smaller first, so a list that was never sorted can't pass the
        // hand-out test.
        receive(proto::U15416{.list = {{.rid = {0, 5}, .name = "小五", .total_fund = 10, .job = 5},
                                       {.rid = kRoleId, .name = kRoleName, .total_fund = 3000, .job = 1},
                                       {.rid = {0, 6}, .name = "阿六", .total_fund = 90, .job = 5},
                                       {.rid = {0, 3}, .name = "长老", .total_fund = 40, .job = 3}}});
        GuildCtrl::instance->openView();
        settle();
    }

    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }

    /// The page of the window's last tab, as the player of `job` with `fund` opens it.
    void openTreasury(int job, uint32_t fund) {
        receive(proto::U15419{.job = static_cast<uint8_t>(job), .total_fund = fund});
        settle();
        // Drops what was sent while the window opened, so the checks below see just the requests
        // this page makes.
        peer().clearSent();
        // Tabs count from 1 here but from 0 in node paths, so 6 is the tab tapped elsewhere as
        // tab_list/5.
        GuildCtrl::instance->changeTab(6);
        settle();
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(isOpen("TreasuryPanel"));
        EXPECT_FALSE(hasSent<proto::P15431>()) << "asked a moment after opening";
        // The page asks for its data after a short delay: nothing has gone out once the window
        // settles, and both requests have by 0.2 seconds later.
        advance(0.2);
        EXPECT_TRUE(hasSent<proto::P15431>());
        EXPECT_TRUE(hasSent<proto::P15438>());
    }

    engine::Button& button(std::string_view name) {
        return find<engine::Button>(fmt::format("TreasuryPanel/{}", name));
    }
    size_t cells() { return find<engine::ScrollView>("TreasuryPanel/ScrollView").getContainer().getChildren().size(); }
    /// Lets frames pass until the text floats up, for at most two seconds.
    bool noticeShows(int text) {
        // The text is looked for before each tick, so a notice already on screen is found without
        // a frame passing, and the loop stops at the first hit.
        for (int frame = 0; frame < 90; ++frame) {
            if (screenText().find(config::lang[text]) != std::string::npos) return true;
            tick();
        }
        return false;
    }
    size_t logRows() { return find<engine::ScrollView>("TreasuryPanel/ListView").getContainer().getChildren().size(); }
};

TEST_F(GuildTreasury, TheWindowsLastTabLeadsToIt) {
    receive(proto::U15419{.job = 5, .total_fund = 999});
    tap("InterfaceUI/tab_list/5/tab_n");
    EXPECT_TRUE(isOpen("TreasuryPanel"));
    advance(0.2);
    EXPECT_TRUE(hasSent<proto::P15431>());
    tap("InterfaceUI/tab_list/0/tab_n");
    // The player has already left the page when this packet comes; it must not bring the panel
    // back.
    receive(proto::U15419{.job = 5, .total_fund = 999});
    advance(0.2);
    EXPECT_FALSE(isOpen("TreasuryPanel"));
}

TEST_F(GuildTreasury, AMemberAppliesFromTheContributionNeededOn) {
    openTreasury(5, 999);
    receive(proto::U15432{.list = {treasure(11), treasure(12), treasure(13)}, .list1 = {{.id = 13}}});
    settle();
    // Three items still give 40 cells, because the grid is never lower than five rows.
    EXPECT_EQ(cells(), 40u) << "five rows of eight";
    EXPECT_TRUE(button("applyButton").isEnabled());
    EXPECT_FALSE(button("distributionButton").isEnabled());

    // No cell was tapped, so the first one counts as chosen. With 999 the request is refused on
    // the client; at 1000 it goes out with id 11.
    tap("TreasuryPanel/applyButton");
    EXPECT_TRUE(noticeShows(GuildStoreTexts::kFundTooLow));
    EXPECT_FALSE(hasSent<proto::P15434>());

    receive(proto::U15419{.job = 5, .total_fund = 1000});
    tap("TreasuryPanel/applyButton");
    EXPECT_EQ(sent<proto::P15434>().id, 11u);
    EXPECT_TRUE(noticeShows(GuildStoreTexts::kApplied));
    shot("treasury");

    // Gone from the treasury: the cells close up and the first is chosen again.
    receive(proto::U15433{.id = 11});
    settle();
    // With item 11 removed, 12 has moved into the first cell, and applying without a new tap must
    // name it.
    tap("TreasuryPanel/applyButton");
    EXPECT_EQ(sent<proto::P15434>().id, 12u);
}

TEST_F(GuildTreasury, TheRecordShowsThreeLocalDaysTenRowsAtOnce) {
    clock().setUtcOffset(8 * kHour);
    openTreasury(1, 0);
    const std::tm today = engine::Clock::instance->localDate(now());
    // Local midnight, found by taking the hours, minutes and seconds of the local time off now.
    // Entries counted from it fall on a known day whatever the hour the test runs at.
    const uint32_t midnight = now() - today.tm_hour * kHour - today.tm_min * 60 - today.tm_sec;
    std::vector<proto::U15439::Entry> log;
    for (int i = 0; i < 25; ++i) {
        log.push_back({.ts = midnight + 60u * i, .name = "宗主<b>", .items = {treasure(1)}, .to_name = "小五"});
    }
    // One hour before midnight puts this entry on yesterday's page, which then holds a single row.
    log.push_back({.ts = midnight - kHour, .name = "昨日", .items = {treasure(2)}, .to_name = "阿六"});
    peer().receive(proto::U15439{.list = log});
    tick();
    // The row count is sampled after each frame. Building two rows a frame gives 10, 12, ... 24,
    // 25, which is nine samples; the cap of 30 ends the loop if building stalls.
    std::vector<size_t> built{logRows()};
    while (built.back() < 25 && built.size() < 30) {
        tick();
        built.push_back(logRows());
    }
    EXPECT_EQ(built.front(), 10u) << "ten at once";
    // The counts are unsigned, so a shrinking list would wrap to a huge difference and fail here
    // too.
    for (size_t frame = 1; frame < built.size(); ++frame) EXPECT_LE(built[frame] - built[frame - 1], 2u);
    EXPECT_EQ(built.back(), 25u);
    shot("records");
    EXPECT_THAT(textOf("TreasuryPanel/ListView"), HasSubstr("宗主<b>")) << "a player's name shows as written";
    EXPECT_FALSE(button("rightArrowButton").isEnabled());

    tap("TreasuryPanel/leftArrowButton");
    settle();
    EXPECT_EQ(logRows(), 1u);
    EXPECT_THAT(textOf("TreasuryPanel/ListView"), HasSubstr("昨日"));
    tap("TreasuryPanel/leftArrowButton");
    settle();
    // No entry was logged for two days back, so the placeholder shows in place of rows.
    EXPECT_TRUE(isShown("TreasuryPanel/noLog"));
    EXPECT_FALSE(button("leftArrowButton").isEnabled()) << "two days back is the last";
}

TEST_F(GuildTreasury, TheChiefHandsOutToAnApplicantOrAPickedMember) {
    openTreasury(1, 0);
    receive(proto::U15432{.list = {treasure(21, 3010002, 3)}});
    settle();
    // The player holds job 1 here: the chief hands out and can't apply, the reverse of the
    // member's buttons.
    EXPECT_FALSE(button("applyButton").isEnabled());
    tap("TreasuryPanel/distributionButton");
    EXPECT_EQ(sent<proto::P15435>().id, 21u);
    // The panel opens on this answer to P15435, which lists the item's applicants.
    receive(proto::U15436{.id = 21, .list = {{.rid = {0, 6}, .name = "阿六", .lev = 90, .total_fund = 90}}});
    settle();
    ASSERT_TRUE(isOpen("DistributionPanel"));

    // Nobody is chosen yet, so the tap gives a notice and leaves the panel open for the steps that
    // follow.
    tap("DistributionPanel/distributionButton");
    EXPECT_TRUE(noticeShows(GuildStoreTexts::kNoMemberChosen));
    tap("DistributionPanel/downArrowButton");
    // By post, then by contribution; the held list keeps its own order.
    auto& members = find<engine::ListView>("DistributionPanel/memberList");
    EXPECT_EQ(textOf("DistributionPanel/memberList/1"), "长老");
    EXPECT_EQ(textOf("DistributionPanel/memberList/2"), "阿六");
    EXPECT_EQ(members.getItemCount(), 4);
    // The drop-down sorts a copy: the controller's own list still starts with the member received
    // first.
    EXPECT_EQ(GuildCtrl::instance->getMemberList().front().name, "小五");
    shot("distribution");
    // Row 2 is the third in sorted order, after the chief and the elder, so the packet below must
    // carry the rid {0, 6}.
    support::tapOn(*members.getItem(2));
    settle();
    EXPECT_FALSE(isShown("DistributionPanel/memberList"));
    tap("DistributionPanel/distributionButton");
    const auto handed = sent<proto::P15437>();
    EXPECT_EQ(handed.id, 21u);
    EXPECT_EQ(handed.rid, (Int64{0, 6}));
    EXPECT_FALSE(isOpen("DistributionPanel"));
}

}  // namespace
}  // namespace game
