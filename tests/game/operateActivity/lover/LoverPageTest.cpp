/*
 * Runs a page of paired purchases, for the player and for a partner, and checks what is on sale
 * and what a tap sends. run() delivers the rows and the counts already bought before it opens the
 * hall, so the page is built from complete data. The purchase test then follows a tap through the
 * confirmation to P30805. The partner panel is driven directly through its view, and the partner's
 * name arrives later in a player info message.
 */
#include <gmock/gmock.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/ChatData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/common/Alerts.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/lover/LoverRoleView.h"
#include "game/operateActivity/lover/LoverTexts.h"
#include "game/operateActivity/lover/OperateLoverView.h"
#include "game/playerInfo/PlayerInfoCtrl.h"

namespace game {
namespace {

constexpr uint32_t kLoverPageEvent = 102000;
constexpr int kLoverPageGroup = 3;
constexpr uint32_t kPrice = 52;

uint32_t loverPageLib(uint32_t n) {
    return kLoverPageEvent * 10000 + n;
}

/// A purchase row of goods `goods` for the player (target 0) or the partner (1).
proto::ActRow purchase(uint32_t n, int goods, int target, int limit) {
    // The doubled braces print as single ones, so target 0 with limit 2 gives the text {0,2}. The
    // price grows with the goods number: goods 4 cost 52 * 4 = 208.
    return {.lib_id = loverPageLib(n),
            .type = fmt::format("{}", goods),
            .value = fmt::format("{{{},{}}}", target, limit),
            .loss = {{.base_id = 1, .quantity = kPrice * static_cast<uint32_t>(goods)}},
            .gain = {{.base_id = goods == 1 ? 4000306u : 4000302u, .quantity = 1}}};
}

class LoverPage : public PageScenario {
protected:
    void run(std::vector<proto::ActRow> rows, std::vector<proto::ActProgress> bought = {}) {
        runEvent({.act_id = kLoverPageEvent, .group = kLoverPageGroup, .name = "情缘特惠", .res_id = "7"},
                 {.act_id = kLoverPageEvent, .libs = std::move(rows)});
        // An entry's type holds the lib id of the row and its value the number bought. With no
        // entries, nothing counts as bought.
        data({.id = kLoverPageEvent, .now = 1, .list = std::move(bought)});
        openHall(kLoverPageGroup);
    }

    int cells() {
        // Probes the children named 0, 1, 2 and so on until one is missing, so the count holds as
        // long as the names run on without a gap.
        int count = 0;
        while (findNode(fmt::format("listView/{}", count))) ++count;
        return count;
    }
    // Tests count cells from 1 while the list names them from 0: cell(1, "Button_2") is
    // listView/0/Button_2.
    std::string cell(int n, std::string_view widget) { return fmt::format("listView/{}/{}", n - 1, widget); }
    bool enabled(const std::string& path) { return find<engine::Button>(path).isEnabled(); }
};

TEST_F(LoverPage, GoodsAreShownUpToTheFirstMissingNumberAndASinglePlayerBuysOnlyForHimself) {
    run({purchase(1, 1, 0, 2), purchase(2, 1, 1, 1), purchase(3, 2, 0, 0), purchase(4, 2, 1, 3), purchase(5, 4, 0, 1),
         purchase(6, 4, 1, 1)},
        {{.type = loverPageLib(1), .value = 2}});
    // Goods 1, 2 and 4 are sent. Number 3 is missing, so the list ends after 2 and both rows of
    // goods 4 stay hidden.
    EXPECT_EQ(cells(), 2);
    EXPECT_EQ(textOf(cell(1, "Text_8_0")), config::lang.format(LoverTexts::kPrice, kPrice));
    // Bought up to its limit: nothing left.
    EXPECT_EQ(textOf(cell(1, "Text_10")), config::lang.format(LoverTexts::kLeft, 0, 2));
    EXPECT_FALSE(enabled(cell(1, "Button_2")));
    // Not on sale.
    EXPECT_EQ(textOf(cell(2, "Text_10")), config::lang.format(LoverTexts::kLeft, 0, 0));
    EXPECT_FALSE(enabled(cell(2, "Button_2")));
    // Without a bond the partner's purchases stay shut, whatever is left of them.
    EXPECT_EQ(textOf(cell(2, "Text_10_0")), config::lang.format(LoverTexts::kLeft, 3, 3));
    // Row 4 allows three and none is bought, so the count alone would leave this button enabled.
    // It is the missing bond that shuts it.
    EXPECT_FALSE(enabled(cell(2, "Button_2_0")));
    EXPECT_TRUE(isShown("FileNode_1/Image_29"));
    EXPECT_FALSE(isShown("FileNode_1/love_panel"));
}

TEST_F(LoverPage, APurchaseIsSentOnlyOnceConfirmedOrAtOnceWhenSilencedForTheDay) {
    run({purchase(1, 1, 0, 2), purchase(2, 1, 1, 1)});
    tap(cell(1, "Button_2"));
    EXPECT_FALSE(hasSent<proto::P30805>());
    // The price must appear in the question itself. The whole screen's text is searched, hence the
    // substring match.
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang.format(LoverTexts::kConfirmBuy, kPrice)));
    tap("DiscardPanelUI/cancelButton");
    EXPECT_FALSE(hasSent<proto::P30805>());

    // The silencing is kept under the name "lover", and it must be set before the tap that is to
    // skip the question.
    util::Tools::setAlertSilenced("lover", true);
    tap(cell(1, "Button_2"));
    // A total of one also shows that the cancelled purchase was not sent late.
    EXPECT_EQ(countSent<proto::P30805>(), 1);
    EXPECT_EQ(sent<proto::P30805>().lib, loverPageLib(1));
}

TEST_F(LoverPage, ThePartnerShowsInTheFrameOfHerLooksWithTheDaysAndIntimacyOfTheBond) {
    run({purchase(1, 1, 0, 2)});
    LoverRoleView& panel = getClass<LoverRoleView>(*findNode("FileNode_1"));
    const int64_t now = sys::Time::instance->getServerTime();
    panel.setPanelVisible(true);
    // The bond began a day and a second ago, so its second day has begun and the text says 2. A
    // few seconds passing during the test would not change that.
    panel.setText({.type = 1, .begin_time = static_cast<uint32_t>(now - 86401), .intimacy = 520});
    EXPECT_EQ(textOf("FileNode_1/Text_day"), config::lang.format(LoverTexts::kDays, 2));
    EXPECT_EQ(textOf("FileNode_1/Text_qm"), config::lang.format(LoverTexts::kIntimacy, 520));

    constexpr Int64 partner{5, 7};
    panel.setHead(partner);
    // The partner's data is not held yet, so setting the head leaves one request waiting until an
    // answer for the same player id arrives.
    EXPECT_EQ(PlayerInfoCtrl::instance->waitingCount(), 1u);
    // The answer keys its values by attribute number, so the names are looked up in the table
    // instead of fixing the numbers here.
    const auto label = [](std::string_view name) {
        return proto::fit(config::AttrData.mapping.at(std::string(name)).number);
    };
    receive(proto::U17304{.rid = partner,
                          .name = "<b>青丘</b>",
                          .show_arg = {{label("role_sex"), 1}, {label("icon"), 101}, {label("assets_icon_id"), 0}}});
    settle();
    EXPECT_EQ(PlayerInfoCtrl::instance->waitingCount(), 0u);
    // A plain text: her name as she wrote it, tags and all.
    EXPECT_EQ(textOf("FileNode_1/Text_name"), config::lang.format(LoverTexts::kPartner, "<b>青丘</b>"));
    // The bond swaps the two widgets: without one, the first test finds Image_29 shown and
    // love_panel hidden.
    EXPECT_TRUE(isShown("FileNode_1/love_panel"));
    EXPECT_FALSE(isShown("FileNode_1/Image_29"));
}

}  // namespace
}  // namespace game
