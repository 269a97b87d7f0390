/*
 * Drives the guild war page in a running client: the tests feed it server reports, tap its
 * widgets, and read back texts, visibility, sent requests and fired events. A U21202 report
 * carries the war's state, the supported guild, the awarded guild and the placed guilds, and the
 * page is drawn from it. Whether the war is running comes separately, through U16800, and it
 * closes support and opens the entrance. The page is opened before such a report is fed, and
 * requests sent while entering the world are cleared, so what a test finds was caused by its own
 * steps.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_212.h"
#include "data/table/Table.h"
#include "engine/ui/Widget.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/effect/Effect.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarTexts.h"
#include "support/Children.h"
#include "support/HeardNotices.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::P21209;
using proto::U21202;
using testing::ElementsAre;
using testing::HasSubstr;

// Must stay the guild of rank 2 in tier 2, because the tests reach it through the second row, as
// support_btn_2_2.
constexpr Int64 kTierTwoSecond{7, 22};
constexpr Int64 kAwarded{7, 12};

// Fight power is 1000 times the rank, so a text tells which guild it was drawn from: rank 2 gives
// 2000. An area rank of 0 means the same as the rank.
U21202::Guild guildWarPageGuild(int tier, int rank, Int64 gid, std::string name, int areaRank = 0) {
    return {.type = proto::fit(tier),
            .gid = gid,
            .name = std::move(name),
            .fc = proto::fit(1000 * rank),
            .rank = proto::fit(rank),
            .area_rank = proto::fit(areaRank == 0 ? rank : areaRank)};
}

/// Three guilds in tier 1, four in tier 2 listed by ranks 4, 1, 3, 2, and two in tier 3.
std::vector<U21202::Guild> placedGuilds() {
    // In tier 1 the area ranks run against the ranks, 3, 2, 1 for 1, 2, 3, so a view that orders
    // by the wrong one of the two is caught. The name with tags in it shows whether names are read
    // as markup.
    return {guildWarPageGuild(1, 1, {7, 11}, "青云宗", 3),     guildWarPageGuild(1, 2, kAwarded, "天剑阁", 2),
            guildWarPageGuild(1, 3, {7, 13}, "玄冥教", 1),     guildWarPageGuild(2, 4, {7, 24}, "落霞谷"),
            guildWarPageGuild(2, 1, {7, 21}, "紫霄宫"),        guildWarPageGuild(2, 3, {7, 23}, "<b>万法门</b>"),
            guildWarPageGuild(2, 2, kTierTwoSecond, "焚天殿"), guildWarPageGuild(3, 1, {7, 31}, "星河派"),
            guildWarPageGuild(3, 2, {7, 32}, "听涛阁")};
}

class GuildWarPage : public support::InGame {
protected:
    void SetUp() override {
        boot();
        // Edited after boot and before the world is entered, so that the role comes in with the
        // feature already unlocked from level 1.
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["BattleGuildWar"]) = {
            config::UnlockType::Level, 1};
        enterWorld();
        // Requests sent on the way in would otherwise satisfy the hasSent checks.
        peer().clearSent();
        _scope.listen(MainEvent::OPEN_VIEW, [this](const OpenedView& view) { _opened.push_back(view); });
    }

    void open() {
        CommonCtrl::instance->openContainer(GuildWarCtrl::kPageKey);
        settle();
    }
    // Reports the war as active for 600 more seconds, longer than these tests last. The activity
    // is looked up by type because the report names it by its row's id, so the table must hold a
    // row of that type.
    void runWar() {
        const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYP_GUILD_WAR,
                                           &config::ActivityRow::type);
        receive(proto::U16800{{.act_id = proto::fit(row->id),
                               .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE,
                               .end_ts = proto::fit(sys::Time::instance->getServerTime() + 600)}});
    }
    std::vector<std::string> rowNames(int tier) {
        std::vector<std::string> names;
        for (int slot = 1; slot <= 3; ++slot) names.push_back(textOf(fmt::format("name_txt_{}_{}", tier, slot)));
        return names;
    }
    // Gives nine values, tier by tier and slot by slot, so support_btn_2_3 is the sixth and
    // support_btn_3_3 the last. Hidden buttons are counted too.
    std::vector<bool> enabledButtons() {
        std::vector<bool> enabled;
        for (int tier = 1; tier <= 3; ++tier) {
            for (int slot = 1; slot <= 3; ++slot) {
                enabled.push_back(find<engine::Widget>(fmt::format("support_btn_{}_{}", tier, slot)).isEnabled());
            }
        }
        return enabled;
    }

    sys::Scope _scope;
    std::vector<OpenedView> _opened;
};

TEST_F(GuildWarPage, AsksAtEachOpeningAndDescribesTheTiersUntilTheGuildsArePlaced) {
    open();
    EXPECT_TRUE(hasSent<proto::P21201>());
    ASSERT_EQ(_opened.size(), 1u);
    EXPECT_EQ(_opened[0].kind, 1);
    EXPECT_EQ(_opened[0].id, Value(25));
    // The descriptions are indexed from zero, so tier 2 has index 1.
    EXPECT_THAT(textOf("guild_mc_2"), HasSubstr(config::lang[GuildWarTexts::kTierDescs[1]]));
    EXPECT_FALSE(isShown("guild_info_2"));
    EXPECT_FALSE(isShown("reward_img"));

    receive(U21202{.state = 1, .guilds = placedGuilds()});
    EXPECT_TRUE(isShown("guild_info_2"));
    EXPECT_THAT(textOf("guild_mc_2"), testing::Not(HasSubstr(config::lang[GuildWarTexts::kTierDescs[1]])));
    // Tier 2 arrives with ranks 4, 1, 3, 2. Sorted, the first three fill the rows and rank 4 is
    // left out.
    EXPECT_THAT(rowNames(2), ElementsAre("紫霄宫", "焚天殿", "<b>万法门</b>")) << "the three of the smallest rank";
    EXPECT_EQ(textOf("fight_txt_2_2"), config::lang.format(GuildWarTexts::kFightPower, 2000));
}

TEST_F(GuildWarPage, SupportsOneListedGuildOnlyWhileSupportIsOpenAndTheWarIsNotRunning) {
    open();
    receive(U21202{.state = 1, .guilds = placedGuilds()});
    // Tier 3 has two guilds: its third row stays empty and cannot support.
    EXPECT_THAT(enabledButtons(), ElementsAre(true, true, true, true, true, true, true, true, false));
    EXPECT_EQ(textOf("name_txt_3_3"), "");

    // The guild's own name goes into the question as it stands, never as markup.
    tap("support_btn_2_3");
    EXPECT_THAT(textOf("DiscardPanelUI"), HasSubstr("<b>万法门</b>"));
    // Tapping support only asks. Cancelling must leave nothing sent, so that the request found
    // later can come from the confirmation alone.
    tap("cancelButton");
    EXPECT_FALSE(hasSent<P21209>());
    tap("support_btn_2_2");
    tap("confirmButton");
    EXPECT_EQ(sent<P21209>().type, 2);
    EXPECT_EQ(sent<P21209>().gid, kTierTwoSecond);

    // Once the report names a supported guild, a mark takes the place of its button and the other
    // buttons are disabled, as one support is all a guild war allows.
    receive(U21202{.state = 1, .supprot_gid = kTierTwoSecond, .guilds = placedGuilds()});
    EXPECT_TRUE(isShown("is_support_2_2"));
    EXPECT_FALSE(isShown("support_btn_2_2"));
    EXPECT_THAT(enabledButtons(), testing::Each(false));

    // Same second half as the supported guild but a zero first half: the id counts as none, so the
    // buttons come back.
    receive(U21202{.state = 1, .supprot_gid = {0, 22}, .guilds = placedGuilds()});
    EXPECT_FALSE(isShown("is_support_2_2")) << "an id with a zero half supports nobody";
    EXPECT_TRUE(find<engine::Widget>("support_btn_1_1").isEnabled());

    // State 3 closes support, yet the guilds are still drawn.
    receive(U21202{.state = 3, .guilds = placedGuilds()});
    EXPECT_THAT(enabledButtons(), testing::Each(false));
    EXPECT_EQ(textOf("name_txt_1_1"), "青云宗");

    receive(U21202{.state = 1, .guilds = placedGuilds()});
    runWar();
    // The same report with state 1 comes again after the war has started. It enabled the buttons
    // before, so the running activity is what disables them now.
    receive(U21202{.state = 1, .guilds = placedGuilds()});
    EXPECT_THAT(enabledButtons(), testing::Each(false));
}

TEST_F(GuildWarPage, ShowsTheAwardBesideTheAwardedGuildsPlaceAndClaimsItOnce) {
    std::vector<std::pair<std::string, bool>> dots;
    _scope.listen(GameEvent::COMMON_VIEW_POP_UPDATE,
                  [&](const std::string& key, bool show) { dots.emplace_back(key, show); });
    open();
    // Differs from kAwarded only in its zero first half, so neither the reward nor the red point
    // may react to the matching second half.
    receive(U21202{.state = 2, .award_gid = {0, 12}, .guilds = placedGuilds()});
    EXPECT_FALSE(isShown("reward_img")) << "an id with a zero half";
    EXPECT_FALSE(GuildWarCtrl::instance->checkRedPoint());

    receive(U21202{.state = 2, .award_gid = kAwarded, .guilds = placedGuilds()});
    EXPECT_FALSE(isShown("guild_mc_1"));
    // The guild of area rank 1 stands first here although its rank is 3, the reverse of the order
    // in the support rows.
    EXPECT_EQ(textOf("guild_name_1_1"), "玄冥教") << "by the place in the tier";
    EXPECT_EQ(textOf("guild_name_1_2"), "天剑阁");
    EXPECT_FALSE(isShown("guild_name_3_3"));
    ASSERT_TRUE(isShown("reward_img"));
    engine::Node& box = find<engine::Node>("reward_img");
    const engine::Node& marker = find<engine::Node>("reward_pos_1_2");
    // The box and the marker may hang under different parents, so their positions are compared in
    // world space: the box's through its parent, the marker's as its own origin.
    EXPECT_EQ(box.getParent()->convertToWorldSpace(box.getPosition()), marker.convertToWorldSpace({}));
    const std::vector<Effect*> glows = support::childrenOf<Effect>(box);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->getEffId(), 30034);

    // Drops the events fired by the reports above, leaving exactly one for each of the two calls
    // below.
    dots.clear();
    EXPECT_EQ(GuildWarCtrl::instance->updatePop(GuildWarCtrl::kPageKey), true);
    EXPECT_EQ(GuildWarCtrl::instance->updatePop("BattleGuild"), false);
    EXPECT_THAT(dots, ElementsAre(std::pair(std::string(GuildWarCtrl::kPageKey), true),
                                  std::pair(std::string("BattleGuild"), false)));

    tap("reward_img");
    EXPECT_EQ(countSent<proto::P21210>(), 1);
    EXPECT_FALSE(find<engine::Widget>("reward_img").isEnabled());
    // The award is still in this report, so the page draws the reward a second time and must reuse
    // the glow it has.
    receive(U21202{.state = 2, .award_gid = kAwarded, .guilds = placedGuilds()});
    EXPECT_EQ(support::childrenOf<Effect>(box).size(), 1u) << "one glow however often it is drawn";
}

TEST_F(GuildWarPage, EntersOnlyWhileTheWarRuns) {
    open();
    // Has to exist before the tap, since it hears only the notices given while it is alive.
    const support::HeardNotices notices;
    tap("enter_btn");
    EXPECT_FALSE(hasSent<proto::P21200>());
    EXPECT_TRUE(notices.heard(config::lang[CommonTexts::kActivityNotRunning]));
    // A refused entry leaves the page open, while a granted one closes it, as the second half
    // shows.
    EXPECT_TRUE(isOpen("GuildWarUI"));

    runWar();
    tap("enter_btn");
    EXPECT_TRUE(hasSent<proto::P21200>());
    EXPECT_FALSE(isOpen("GuildWarUI"));
}

}  // namespace
}  // namespace game
