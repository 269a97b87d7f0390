#include "data/cfg/AttrData.h"
#include "data/cfg/GuildData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_154.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/hall/GuildHallTexts.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "support/Unlocks.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr Int64 kGuild{0x47, 1};
constexpr int kSecondToken = 4000202;

/// The first node below `from` that shows that frame.
const engine::Sprite* spriteShowing(const engine::Node& from, std::string_view frame) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&from);
        sprite && sprite->getPicture().getFrameName() == frame) {
        return sprite;
    }
    for (const auto& child : from.getChildren()) {
        if (const engine::Sprite* found = spriteShowing(*child, frame)) return found;
    }
    return nullptr;
}

class GuildHallScreens : public support::InGame {
protected:
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld({{"role_lev", 120}});
        advance(10);  // the achievement of the level has shown itself and gone
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL, [this](const ChannelNotice& notice) {
            if (notice.show_style == NoticeChannel::BTN_NOTICE) buttonNotices.push_back(notice.contens);
        });
    }

    /// The guild window open for a plain member, on its information tab.
    void joinGuild(uint32_t exp = 4321) {
        setAttr("guild_id", kGuild);
        GuildCtrl::instance->openView();
        settle();
        receive(proto::U15403{.gid = kGuild, .name = "青丘宗", .exp = exp, .lev = 3});
        receive(proto::U15419{.job = 5, .gift = 1});
        peer().clearSent();
    }
    std::string text(std::string_view path) { return textOf(path); }
    bool enabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }

    sys::Scope scope;
    std::vector<std::string> buttonNotices;
};

TEST_F(GuildHallScreens, DonationColumnsRunTokensThenGoldAndOnlyGoldAsksFirst) {
    joinGuild();
    receive(support::bagOf({support::itemEntry(1, kSecondToken, 7)}));
    setAttr("assets_gold", 50);
    setAttr("assets_guild", 1234);
    tap("GuildMainUI/donationButton");
    ASSERT_TRUE(isOpen("DonationPanel"));
    const auto x = [this](std::string_view cell) {
        return find(fmt::format("DonationPanel/{}", cell)).convertToWorldSpace({}).x;
    };
    EXPECT_LT(x("itemNode_2"), x("itemNode_3"));
    EXPECT_LT(x("itemNode_3"), x("itemNode_1"));
    EXPECT_EQ(text("DonationPanel/mine_text"), "1234");
    EXPECT_EQ(text("DonationPanel/guild_text"), "4321");
    shot("donation");

    // No first token: the entry shows its least, no dot, and the button says so over itself.
    EXPECT_EQ(text("DonationPanel/input_2/inputText"), "1");
    EXPECT_FALSE(util::Tools::hasRedPoint(find("DonationPanel/donationButton_2")));
    tap("DonationPanel/donationButton_2");
    EXPECT_THAT(buttonNotices, testing::ElementsAre(config::lang[GuildHallTexts::kTokensShort]));
    EXPECT_FALSE(hasSent<proto::P15412>());

    // Seven of the second: more cannot be typed, and the donation goes at once.
    EXPECT_TRUE(util::Tools::hasRedPoint(find("DonationPanel/donationButton_3")));
    EXPECT_EQ(text("DonationPanel/input_3/inputText"), "7");
    type("DonationPanel/input_3/inputText", "20");
    EXPECT_EQ(text("DonationPanel/input_3/inputText"), "7");
    tap("DonationPanel/donationButton_3");
    EXPECT_EQ(sent<proto::P15412>().type, 3);
    EXPECT_EQ(sent<proto::P15412>().value, 7u);
    EXPECT_FALSE(isOpen("DiscardPanelUI"));

    // Gold always asks, with the number.
    peer().clearSent();
    tap("DonationPanel/input_1/addButton");
    tap("DonationPanel/donationButton_1");
    EXPECT_EQ(text("DiscardPanelUI/discardText"), config::lang.format(GuildHallTexts::kGoldAsk, 2));
    EXPECT_FALSE(hasSent<proto::P15412>());
    tap("DiscardPanelUI/confirmButton");
    EXPECT_EQ(sent<proto::P15412>().type, 1);
    EXPECT_EQ(sent<proto::P15412>().value, 2u);

    // A new information puts every entry back.
    type("DonationPanel/input_3/inputText", "3");
    receive(proto::U15403{.gid = kGuild, .name = "青丘宗", .exp = 5000, .lev = 3});
    EXPECT_EQ(text("DonationPanel/input_3/inputText"), "7");
    EXPECT_EQ(text("DonationPanel/guild_text"), "5000");

    setAttr("assets_gold", 0);
    tap("DonationPanel/donationButton_1");
    EXPECT_EQ(buttonNotices.back(), config::lang[CommonTexts::kGoldShort]);

    // Expelled, the player has no guild left to give to.
    setAttr("guild_id", Int64{});
    settle();
    EXPECT_FALSE(isOpen("DonationPanel"));
}

TEST_F(GuildHallScreens, PracticeAtItsStartShowsZerosAndAWholeMultipleFlashesOverTheBar) {
    joinGuild();
    GuildCtrl::instance->changeTab(4);
    EXPECT_TRUE(hasSent<proto::P15428>());
    receive(proto::U15429{.p_step = 1, .p_exp = 0, .p_lev = 0});
    ASSERT_TRUE(isOpen("PracticePanel"));
    EXPECT_EQ(text("PracticePanel/level_text"), "修炼等级：1阶0级");
    EXPECT_EQ(text("PracticePanel/value_1_0"), "0");
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(frameOf(fmt::format("PracticePanel/circle_{}", n)), "circle_n.png");
        EXPECT_TRUE(find<engine::ImageView>(fmt::format("PracticePanel/circle_{}", n)).isTouchEnabled());
    }
    EXPECT_EQ(frameOf("PracticePanel/line_1"), "circle_no.png");
    const int64_t first = config::GuildData.DATA6.at(1).at(1).exp;
    EXPECT_EQ(text("PracticePanel/barNumber"), fmt::format("0/{}", first));
    EXPECT_TRUE(enabled("PracticePanel/startButton"));

    // Previewing a node shows its values beside the current ones.
    tap("PracticePanel/circle_5");
    EXPECT_TRUE(isShown("PracticePanel/add_1"));
    shot("practice");

    // Three times the ordinary gain flashes its multiple for 1.6 s; two and a half shows the frame for two.
    const int64_t add = config::GuildData.DATA5.add.value;
    receive(proto::U15429{.p_step = 1, .p_exp = static_cast<uint32_t>(3 * add), .p_lev = 0});
    const engine::Node& page = find("PracticePanel");
    EXPECT_NE(spriteShowing(page, "3.png"), nullptr);
    advance(1.7);
    EXPECT_EQ(spriteShowing(find("PracticePanel"), "3.png"), nullptr);
    receive(proto::U15429{.p_step = 1, .p_exp = static_cast<uint32_t>(5.5 * add), .p_lev = 0});
    EXPECT_NE(spriteShowing(find("PracticePanel"), "2.png"), nullptr);
    // A multiple that the sheet draws no frame for shows nothing, and misses no art.
    receive(proto::U15429{.p_step = 1, .p_exp = static_cast<uint32_t>(12.5 * add), .p_lev = 0});
    EXPECT_EQ(spriteShowing(find("PracticePanel"), "7.png"), nullptr);

    // Levels reached light their nodes and links; a level needing nothing leaves the bar empty.
    config::edit(config::GuildData).DATA6[1][3].exp = 0;
    receive(proto::U15429{.p_step = 1, .p_exp = 7, .p_lev = 2});
    EXPECT_EQ(frameOf("PracticePanel/circle_2"), "circle_d.png");
    EXPECT_FALSE(find<engine::ImageView>("PracticePanel/circle_2").isTouchEnabled());
    EXPECT_EQ(frameOf("PracticePanel/line_1"), "circle_line.png");
    EXPECT_EQ(frameOf("PracticePanel/line_2"), "circle_no.png");
    EXPECT_EQ(find<engine::LoadingBar>("PracticePanel/bar").getPercent(), 0);
    EXPECT_FALSE(enabled("PracticePanel/startButton"));
}

TEST_F(GuildHallScreens, HolyTriesCostContributionAndTheirGainFadesInAndOut) {
    const int64_t cost = config::GuildData.DATA5.holy_one.value;
    const int hp = config::AttrData.mapping.at("hp_max").number;
    const proto::U15424 holy{.list = {{.type = 1, .key = static_cast<uint8_t>(hp), .value = 100, .max = 600},
                                      {.type = 2, .key = static_cast<uint8_t>(hp), .value = 60, .max = 60}}};
    joinGuild();
    receive(holy);  // the answer to the first information is only held
    setAttr("assets_guild", cost - 1);
    GuildCtrl::instance->changeTab(5);
    receive(holy);
    ASSERT_TRUE(isOpen("HolyPanel"));
    EXPECT_EQ(text("HolyPanel/consume_text_1"), fmt::format("{}/{}", cost - 1, cost));
    EXPECT_EQ(find<engine::Text>("HolyPanel/consume_text_1").getTextColor(), util::ColorTools::coveredColor(false));
    EXPECT_FALSE(enabled("HolyPanel/Button_1"));
    EXPECT_EQ(text("HolyPanel/Text_2"), "100");
    EXPECT_EQ(text("HolyPanel/Text_4"), config::lang.format(GuildHallTexts::kHolyMax, 600));

    // With the price held a kind below its maximum may be tried, a full one not.
    setAttr("assets_guild", cost * 3);
    tap("HolyPanel/tab_2");
    EXPECT_FALSE(enabled("HolyPanel/Button_1"));
    tap("HolyPanel/tab_1");
    ASSERT_TRUE(enabled("HolyPanel/Button_1"));
    shot("holy");
    tap("HolyPanel/Button_1");
    EXPECT_EQ(sent<proto::P15426>().type, 1);

    receive(proto::U15427{.act = 1, .type = 1, .value = 5});
    EXPECT_EQ(text("HolyPanel/Text_2"), "105");
    auto& gain = find<engine::Node>("HolyPanel/Text_3_1");
    EXPECT_EQ(text("HolyPanel/Text_3_1"), "+5");
    advance(0.6);
    EXPECT_EQ(gain.getOpacity(), 255);
    advance(1.2);
    EXPECT_EQ(gain.getOpacity(), 255) << "held for 1.5 s";
    // A second result starts the fade again from the start.
    receive(proto::U15427{.act = 1, .type = 1, .value = 7});
    EXPECT_EQ(text("HolyPanel/Text_3_1"), "+7");
    EXPECT_LT(gain.getOpacity(), 128);
    advance(2.6);
    EXPECT_EQ(gain.getOpacity(), 0);

    receive(proto::U15427{.act = 1, .type = 1, .value = -3});
    EXPECT_EQ(text("HolyPanel/Text_2"), "112") << "a negative result is void";
    // A kind that the attributes did not list is made by its first result.
    receive(proto::U15427{.act = 1, .type = 3, .value = 4});
    EXPECT_EQ(text("HolyPanel/Text_2"), "112");
    tap("HolyPanel/tab_3");
    EXPECT_EQ(text("HolyPanel/Text_2"), "4");
}

}  // namespace
}  // namespace game
