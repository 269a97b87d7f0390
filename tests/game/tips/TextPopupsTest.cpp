/*
 * Opens two text popups through TipCtrl and works them as a player would, by taps at screen points
 * and on named nodes. One shows a rule text whose links can send the role walking, the other lists
 * records as rows. Each opening is followed by settle() and each tap at a point by a short
 * advance() before the screen is read.
 */
#include "data/cfg/FunOpenData.h"
#include "data/table/Table.h"
#include "game/operate/OperateScenario.h"
#include "game/tips/TipCtrl.h"
#include "game/tips/TipsLogsView.h"
#include "support/NumberItems.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

using namespace support;

constexpr std::string_view kLogLineFile = "src/data/ui/test/LogLine.json";
constexpr std::string_view kLogLineLayout =
    R"({"style": "cell", "size": [500, 36], "children": [{"name": "text", "style": "small", "at": ["left", 10, 0]}]})";

/// A row of the record list as the features write them: one line of text.
class LogLine : public TemplateWith<std::string> {
public:
    void init() override { _uiPath = "src/data/ui/test/LogLine"; }
    void openViewCallBack() override { setText("text", _param); }
    // Gives a built row another record. The text node is written only in openViewCallBack(), so
    // storing the line alone would leave the old text showing.
    void reset(std::string line) {
        _param = std::move(line);
        openViewCallBack();
    }
};

class TextPopups : public Operating {
protected:
    void openRules(std::string content) {
        TipCtrl::instance->openDesc("玩法说明", std::move(content));
        settle();
    }
    engine::ScrollView& scroll() { return find<engine::ScrollView>("DescTipUI/scroll"); }
    // The content is one link text, because the first child of the scroll container is taken for
    // it. The popup must close even when the link leads nowhere.
    void follow(const std::string& url) {
        openRules(fmt::format("请<font color='#00ff96' url={}>前往</font>", url));
        auto& text = engine::checkedCast<util::RichTextEx>(*scroll().getContainer().getChildren().front());
        tapAt(text.convertToWorldSpace(text.findLink(url).value()));
        advance(0.2);
        EXPECT_FALSE(isOpen("DescTipUI"));
    }
};

TEST_F(TextPopups, ALongRuleTextScrollsStaysWhenAskedAgainAndClosesOnlyFromOutside) {
    std::string rules;
    for (int line = 1; line <= 20; ++line) rules += fmt::format("{}. 每日可挑战三次，次数于零点重置。<br>", line);
    openRules(rules);
    EXPECT_GT(scroll().getInnerContainerSize().height, 400);
    openRules("别的");
    EXPECT_THAT(textOf("scroll"), testing::StartsWith("1."));
    shot("rules");

    tapAt({380, 220});
    advance(0.2);
    EXPECT_TRUE(isOpen("DescTipUI"));
    tapAt({100, 360});
    advance(0.2);
    EXPECT_FALSE(isOpen("DescTipUI"));
}

TEST_F(TextPopups, ALinkWalksToItsPointAndJumpsOnArrival) {
    // Each string spoils the working four-number form in one place: another first number, no
    // fourth number, or a letter for the second.
    for (const char* broken : {"3,1001,3700,3820", "1,1001,3700", "1,x,3700,3820"}) {
        follow(broken);
        EXPECT_TRUE(standsAt(kStartPos)) << broken;
    }

    int jumps = 0;
    // The popup that follow() closes must not count: jumps is still 0 after it and becomes 1 on
    // arrival.
    scope.listen(View::CLOSE_VIEW, [&] { ++jumps; });
    config::edit(config::FunOpenData).DATA3[9901].type = config::UnlockType::Level;
    follow("1,1001,3800,3820,2,9901");
    EXPECT_EQ(jumps, 0);
    runToTheEnd();
    EXPECT_TRUE(standsAt({3800, 3820}));
    EXPECT_EQ(jumps, 1);

    follow("1,1001,3500,3820");
    runToTheEnd();
    EXPECT_TRUE(standsAt(kStartPos));
    EXPECT_EQ(jumps, 1);
}

TEST_F(TextPopups, TheRecordListIsRefilledWhileOpenAndClosesOnlyByItsButton) {
    addContent(std::string(kNumberItemFile), std::string(kNumberItemLayout));
    // Leaves the window open between calls, so 3 after 30 checks that the height falls back from
    // at least 1500 to 209.
    const auto show = [&](int count) {
        TipCtrl::instance->openLogsView(LogRecords::of<NumberRow>(numbers(count)));
        settle();
        EXPECT_EQ(isShown("nothing_img"), count == 0);
        return find<engine::ListView>("listView").getInnerContainerSize().height;
    };
    show(0);
    shot("no-records");
    EXPECT_GE(show(30), 30 * 50);
    EXPECT_EQ(show(3), 209);

    addContent(std::string(kLogLineFile), std::string(kLogLineLayout));
    TipCtrl::instance->openLogsView(
        LogRecords::of<LogLine>({"青丘 · 玄武获得一级红玛瑙", "青丘 · 朱雀获得烟雨裳碎片*3"}));
    settle();
    shot("two-records");
    EXPECT_EQ(textOf("listView"), "青丘 · 玄武获得一级红玛瑙|青丘 · 朱雀获得烟雨裳碎片*3");

    // The same point closed the rule text above; here the window must still be there for its
    // button to be tapped.
    tapAt({100, 360});
    advance(0.2);
    tap("XunBaoLogsUI/btnClose");
    EXPECT_FALSE(isOpen("XunBaoLogsUI"));
}

}  // namespace
}  // namespace game
