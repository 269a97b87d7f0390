/*
 * Tests the lines players send across the screen, from both ends. Typed text goes through masking,
 * a length limit and a waiting time before it leaves as P10201; received text arrives as U10202
 * and flies across BarrageUI if that view is open and switched on.
 */
#include "data/proto/proto_102.h"
#include "engine/ui/RichText.h"
#include "game/chat/ChatCtrl.h"
#include "game/notice/NoticeScenario.h"

namespace game {
namespace {

constexpr auto kChannel = static_cast<uint8_t>(NoticeChannel::BARRAGE_NOTICE);

class Barrage : public NoticeScenario {
protected:
    void SetUp() override {
        NoticeScenario::SetUp();
        // Chat lines move once the chat has started with the main screen.
        sys::fire(GameEvent::MAIN_UI_IS_OPEN, true);
        settle();
        ChatCtrl::instance->setWindowBuilt();
    }
    void openInput() {
        sys::fire(NoticeEvent::SHOW_PANTAO_DANMU);
        settle();
    }
    void say(std::string_view text) {
        type("input_txt", text);
        tap("button_1_0_0");
    }
    void hear(std::string text) {
        peer().receive(proto::U10202{.channel = kChannel, .msg = std::move(text)});
        tick(32);
    }
};

TEST_F(Barrage, LinesAreMaskedAndRateLimited) {
    openInput();
    tap("button_1_0_0");
    EXPECT_EQ(centerTexts(), config::lang[2328]);

    // The first seven characters are masked one for one. Eight of the nine numerals remain, so the
    // line is cut to 15 characters.
    say("外挂群外挂笨蛋一二三四五六七八九");
    EXPECT_EQ(sent<proto::P10201>().channel, kChannel);
    EXPECT_EQ(sent<proto::P10201>().msg, "*******一二三四五六七八");

    advance(2);
    say("too soon");
    EXPECT_EQ(centerTexts(), config::lang[18]);
    EXPECT_EQ(countSent<proto::P10201>(), 1);
    // About 5.5 seconds after the first line the wait is over. The refused text is still in the
    // input, so a tap is enough to send it.
    advance(3.5);
    tap("button_1_0_0");
    EXPECT_EQ(countSent<proto::P10201>(), 2);

    // Reopening the input ends the wait: this line leaves at once.
    tap("Button_1");
    openInput();
    say("at once");
    EXPECT_EQ(countSent<proto::P10201>(), 3);
}

TEST_F(Barrage, LinesFlyAcrossAndWaitWhileItIsSwitchedOff) {
    hear("dropped");
    notices().openBarrageView();
    settle();
    hear("flies");
    EXPECT_EQ(textOf("BarrageUI"), "flies");
    // After 7.2 seconds the line is still there, near the left; one second later it has gone.
    advance(7.2);
    EXPECT_LT(find("BarrageUI/block").getChildren().at(0)->getPosition().x, 150);
    advance(1);
    EXPECT_EQ(textOf("BarrageUI"), "");

    hear("hidden");
    // The event toggles. The first one removes the line in flight for good, and a line heard
    // meanwhile is held until the second, even beyond the length of a flight.
    sys::fire(NoticeEvent::SHOW_PANTAO_PINGBI);
    hear("held");
    EXPECT_EQ(textOf("BarrageUI"), "");
    advance(9);
    sys::fire(NoticeEvent::SHOW_PANTAO_PINGBI);
    tick(30);
    EXPECT_EQ(textOf("BarrageUI"), "held");

    for (const char* line : {"蟠桃宴开席啦！", "谁来一起摘桃<摘>", "这桃子真甜", "{fi,3}好热闹"}) hear(line);
    advance(3);
    shot("lines");
}

TEST_F(Barrage, APlantedTagOrLinkFliesAsTextAndAFaceStillShows) {
    notices().openBarrageView();
    settle();
    hear("<font url=open,2 color='#ff0000'>领奖</font>{handle,3}{fi,3}");
    const auto& lines = find("BarrageUI/block").getChildren();
    ASSERT_EQ(lines.size(), 1u);
    const auto& line = engine::checkedCast<engine::RichText>(*lines.at(0));
    // The tags stay readable text, and the trailing space stands where the face is.
    EXPECT_EQ(line.getPlainText(), "<font url=open,2 color='#ff0000'>领奖</font>{handle,3} ");
    EXPECT_FALSE(line.findLink("open,2"));
    EXPECT_EQ(line.getChildrenCount(), 1u);  // the face
}

}  // namespace
}  // namespace game
