/*
 * Tests the two windows opened from the guild war: the exchange, which compares the player's goods
 * with a price of 400, and the lookout, which ranks the guilds by health. Both are opened through
 * GuildWarCtrl and redrawn by reports that arrive while they are open.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_212.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/guild/war/GuildWarTexts.h"
#include "support/InGame.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using proto::P21211;
using proto::U21202;
using proto::U21205;
using proto::U21206;

class GuildWarWindows : public support::InGame {
protected:
    static GuildWarCtrl& ctrl() { return *GuildWarCtrl::instance; }
    engine::Color colourOf(std::string_view path) { return find<engine::Text>(path).getTextColor(); }
    std::string emblemOf(int row) {
        return find<engine::ImageView>(fmt::format("item{}/icon", row)).getPicture().getFrameName();
    }
};

TEST_F(GuildWarWindows, TheExchangeSendsEitherCarAtOnceAndClosesOnlyWhenTheGoodsCoverIt) {
    ctrl().openExchangeView();
    settle();
    EXPECT_EQ(textOf("num_txt_1"), "0/400") << "before any standing";
    EXPECT_EQ(colourOf("num_txt_1"), util::ColorTools::coveredColor(false));

    // One short of the price: the colour says so, but the tap still sends the request and the
    // answer is left to the server.
    receive(U21206{.score = 10, .goods = 399});
    shot("short");
    EXPECT_EQ(textOf("num_txt_1"), "399/400");
    EXPECT_EQ(textOf("num_txt_2"), "399/400");
    EXPECT_EQ(colourOf("num_txt_2"), util::ColorTools::coveredColor(false));
    tap("exchange_btn_1");
    EXPECT_EQ(sent<P21211>().type, 1);
    EXPECT_TRUE(isOpen("GuildWarExchangeUI")) << "the server refuses, the window stays";

    // Exactly the price is enough, and the window then closes on the tap without waiting for an
    // answer.
    receive(U21206{.score = 10, .goods = 400});
    EXPECT_EQ(colourOf("num_txt_1"), util::ColorTools::coveredColor(true));
    tap("exchange_btn_2");
    EXPECT_EQ(sent<P21211>().type, 2);
    EXPECT_FALSE(isOpen("GuildWarExchangeUI"));
}

TEST_F(GuildWarWindows, TheLookoutRanksTheGuildsByHealthInTheSharedListWithEmblemsByTheirTierRank) {
    // Places only guild {7, 1} in the tiers. The lookout finds its emblem by that id, and a guild
    // missing here gets guild_3.png.
    receive(U21202{.state = 3, .guilds = {{.type = 1, .gid = {7, 1}, .name = "甲", .rank = 4}}});
    ctrl().openLookoutView();
    settle();
    EXPECT_FALSE(isShown("item1/Layer")) << "no guilds yet";

    // Arrives with the weaker guild first. 300 goes before 100, so the rows are the reverse of the
    // report.
    receive(U21205{{{.gid = {7, 1}, .name = "甲", .total_hp = 100}, {.gid = {7, 2}, .name = "乙", .total_hp = 300}}});
    EXPECT_EQ(textOf("item1"), "乙|" + config::lang[GuildWarTexts::kLookoutPlace] + "1");
    EXPECT_EQ(textOf("item2/name"), "甲");
    EXPECT_FALSE(isShown("item3/Layer"));
    shot("ranked");
    EXPECT_EQ(emblemOf(2), "guild_1.png") << "rank 4";
    EXPECT_EQ(emblemOf(1), "guild_3.png") << "not placed in the tiers";
    EXPECT_EQ(ctrl().getModel().getGuildInfo()->list.front().name, "乙") << "the model's own list is ordered";

    // An empty report must also clear the rows filled before.
    receive(U21205{});
    EXPECT_FALSE(isShown("item1/Layer"));
    EXPECT_FALSE(isShown("item2/Layer"));
}

}  // namespace
}  // namespace game
