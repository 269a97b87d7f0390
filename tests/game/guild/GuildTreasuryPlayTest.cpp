// The treasury played against the development server held in this process: the chief of a guild of its own puts an
// item in with the game master's command, opens the treasury from its tab and hands the item out through the screen.
#include "data/cfg/Lang.h"
#include "devserver/features/guild/Guilds.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "game/HostedNewcomer.h"
#include "game/guild/store/GuildStoreTexts.h"

namespace game {
namespace {

class GuildTreasuryPlay : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        devserver::Session& player = *server.session();
        devserver::Guild& guild = server.store().guilds.create(
            "青丘宗", {.rid = player.role().id, .name = std::string(kRoleName), .lev = 60}, 2, server.game().now());
        devserver::syncGuildId(server.game(), player);
        devserver::pushInfo(server.game(), guild);
        (*server.game().findGmCommand("宗门宝库"))(player, {"宗门宝库", "3010002", "5"});
        settle();

        tapFunction("fun_open_guild");
        runUntil([this] { return isShown("InterfaceUI/tab_list/5/tab_n"); });
        // The veteran's level achievement stands over the window's top for a few seconds.
        runUntil([] { return !isOpen("GetAchievementView"); }, 10);
        tap("InterfaceUI/tab_list/5/tab_n");
        runUntil([this] { return isOpen("TreasuryPanel") && isShown("TreasuryPanel/dateText"); });
        settle();
    }

    /// Lets frames pass until the text floats up, for at most two seconds.
    bool noticeShows(std::string_view text) {
        for (int frame = 0; frame < 90; ++frame) {
            if (screenText().find(text) != std::string::npos) return true;
            tick();
        }
        return false;
    }
};

TEST_F(GuildTreasuryPlay, TheChiefHandsTheItemOutThroughTheWindowAndAnEmptyCellIsRefused) {
    const Int64 self = server.session()->role().id;
    ASSERT_EQ(server.store().guilds.ofMember(self)->treasury.size(), 1u);
    auto cell = [this](size_t index) -> engine::Node& {
        return *find<engine::ScrollView>("TreasuryPanel/ScrollView").getContainer().getChildren().at(index);
    };
    // The last cell of the first row holds nothing.
    tap(cell(7));
    tap("TreasuryPanel/distributionButton");
    EXPECT_TRUE(noticeShows(config::lang[GuildStoreTexts::kNoItemChosen]));
    EXPECT_FALSE(isOpen("DistributionPanel"));

    tap(cell(0));
    tap("TreasuryPanel/distributionButton");
    runUntil([] { return isOpen("DistributionPanel"); });
    shot("distribution");
    EXPECT_EQ(textOf("DistributionPanel/itemName"), "强化石");
    tap("DistributionPanel/downArrowButton");
    tap(*find<engine::ListView>("DistributionPanel/memberList").getItem(0));
    tap("DistributionPanel/distributionButton");
    EXPECT_TRUE(noticeShows("分配成功"));
    EXPECT_FALSE(isOpen("DistributionPanel"));
    EXPECT_TRUE(server.store().guilds.ofMember(self)->treasury.empty());
}

}  // namespace
}  // namespace game
