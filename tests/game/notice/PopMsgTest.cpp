/*
 * Checks the message box from request to answer: which request wins, in what order its callbacks
 * run, how its frame fits the text, and how a lost connection takes precedence. Requests arrive as
 * fired events, helper calls or server messages, and the box loads before it shows, so the tests
 * tell a request made before settle() from one made after it. The fixture's callbacks append to a
 * log, which makes the order of closing and answering visible as one string.
 */
#include "data/proto/proto_100.h"
#include "engine/ui/ScrollView.h"
#include "game/base/GameState.h"
#include "game/notice/NoticeScenario.h"
#include "game/notice/NoticeTipCtrl.h"
#include "sys/LayerManager.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

class MessageBox : public NoticeScenario {
protected:
    /// Its callbacks write to `log`.
    void ask(std::string text, std::string key = {}) {
        // The first callback belongs to the cancel button and the second to the confirm button.
        // They capture the text by value because they run after this function has returned.
        sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG,
                  {.btn_type = PopMsgParam::Buttons::CancelAndConfirm,
                   .contens = text,
                   .btn_callback = {[=, this] { log += text + " no;"; }, [=, this] { log += text + " yes;"; }},
                   .noAlert = std::move(key),
                   .closeCallback = [=, this] { log += text + " closed;"; }});
    }
    // Empties the log as it reads it, so that the next check sees what was written since.
    std::string takeLog() { return std::exchange(log, {}); }

    std::string log;
};

TEST_F(MessageBox, ItClosesBeforeTheCallbackRuns) {
    // The corner button, Button_1, answers as the cancel button does.
    for (const auto& [button, answer] : {std::pair{"sureBtn", "yes"}, {"cancelBtn", "no"}, {"Button_1", "no"}}) {
        ask("q");
        settle();
        tap(button);
        EXPECT_EQ(takeLog(), fmt::format("q closed;q {};", answer));
    }

    // The callback opens a box of its own. If the old box closed after the callback, it would take
    // the new one with it.
    askToConfirm("one", [] { showMessage("two"); });
    settle();
    tap("sureBtn");
    EXPECT_EQ(textOf("PopMsgUI"), "确定|提示|two");
}

TEST_F(MessageBox, ASecondRequestReplacesALoadingBoxButNotAShownOne) {
    // Nothing settles between a and b, so b arrives while the box still loads and takes its place;
    // a leaves no trace in the log.
    ask("a");
    ask("b");
    settle();
    ask("c");
    settle();
    EXPECT_EQ(textOf("body"), "b");
    tap("sureBtn");
    // The shown box keeps b's text and button callbacks, yet the close callback that runs is c's,
    // and b's does not appear.
    EXPECT_EQ(takeLog(), "c closed;b yes;");
    EXPECT_FALSE(isOpen("PopMsgUI"));
}

TEST_F(MessageBox, OnlyATickedAndConfirmedQuestionAnswersItself) {
    // Each round needs a box to tap, so a round that wrongly remembered its answer would break the
    // next one. The round that may remember is therefore last.
    for (const auto& [ticks, button] :
         {std::pair{false, "sureBtn"}, {true, "cancelBtn"}, {true, "Button_1"}, {true, "sureBtn"}}) {
        ask("是否花费20元宝原地复活？", "key");
        settle();
        if (ticks) tap("noAlertBox");
        tap(button);
    }
    takeLog();
    ask("q", "key");
    // The answer comes at once, before any frame, and without a close callback as no box opened.
    // The text differs from the earlier question's: the key decides.
    EXPECT_EQ(takeLog(), "q yes;");
    settle();
    EXPECT_FALSE(isOpen("PopMsgUI"));
}

TEST_F(MessageBox, TheFrameGrowsWithItsBodyButKeepsItsButtonOnTheScreen) {
    // The sentence has 10 characters, so the bodies have 40, 300 and 20000; the last one alone is
    // expected to scroll.
    for (const int repeats : {4, 30, 2000}) {
        std::string text;
        for (int i = 0; i < repeats; ++i) text += "青丘有狐，其名九尾。";
        receive(proto::U10005{8, text});
        const bool scrolls = repeats > 30;
        EXPECT_EQ(isShown("bodyWindow"), scrolls);
        const engine::Node& shown = find(scrolls ? "bodyWindow" : "body");
        EXPECT_LE(shown.getBoundingBox().size.width, 380);
        // The lowest 110 units of the frame are kept free for the button.
        EXPECT_GT(shown.getBoundingBox().minY(), find("bg").getBoundingBox().minY() + 110);
        // Rules out a text that fits because it was shrunk.
        EXPECT_EQ(find("body").getScale(), (engine::Vec2{1, 1})) << "readable";
        if (scrolls) {
            EXPECT_GT(find<engine::ScrollView>("bodyWindow").getInnerContainerSize().height, 400);
        }
        shot(fmt::format("body{}", repeats));
        tap("closeButton");
    }
}

TEST_F(MessageBox, AWrappedBodySharesItsLinesEvenlyAndStandsInTheMiddle) {
    const std::string maintenance = config::lang.format(9075, 12, 30, 0, 0);  // the last line once held "服!" alone
    showMessage(maintenance);
    settle();
    const engine::Rect body = find("body").getBoundingBox();
    const engine::Rect area = find("contentPanel").getBoundingBox();

    // Built without a wrap width, so its size is that of the whole text on one line.
    util::RichTextEx atFullWidth(maintenance, {.fontSize = 18});
    const float oneLine = atFullWidth.getContentSize().width;
    ASSERT_GT(oneLine, area.size.width);
    ASSERT_LT(oneLine, area.size.width * 2) << "the case needs two lines";
    atFullWidth.setWrapWidth(area.size.width);
    EXPECT_EQ(body.size.height, atFullWidth.getContentSize().height) << "no more lines than at the full width";
    // Two even lines are each about half of the text wide; 0.6 leaves room for a break that cannot
    // fall exactly in the middle.
    EXPECT_LT(body.size.width, oneLine * 0.6f) << "the lines share the text";
    EXPECT_NEAR(body.minX() + body.size.width / 2, area.minX() + area.size.width / 2, 1);
    shot("evenLines");
}

TEST_F(MessageBox, NoOtherRequestCancelsTheRestartAfterALostConnection) {
    for (const bool isBoxShown : {false, true}) {
        if (isBoxShown) {
            // Tapping the button at the end of the first round ends the session, so the second
            // round has to log in again.
            logIn();
            showMessage("earlier");
            settle();
        }
        notices().connectLost();
        showMessage("while loading");
        // While the box still loads, even a request to close it must not lose the way back.
        if (!isBoxShown) notices().closeView();
        settle();
        showMessage("while shown");
        // A box already on show keeps its own text, although its button now leads to the restart.
        EXPECT_EQ(textOf("body"), isBoxShown ? "earlier" : config::lang[2]);

        // The handle is taken before the tap, and it reads false afterwards because the restart
        // destroys this controller.
        const engine::Handle<NoticeCtrl> before = notices();
        tap("closeButton");
        EXPECT_FALSE(before);
        EXPECT_FALSE(isOpen("PopMsgUI"));
    }
}

TEST_F(MessageBox, TheLostConnectionShowsOverPromptsAndHiddenNotices) {
    const auto hideNotices = [] { sys::LayerManager::instance->hideAllUI(); };
    const auto offerPrompt = [] {
        NoticeTipCtrl::instance->addCommandQueue({PromptType::ITEM, 4020101, ItemInfo(4020101, 1)});
    };
    // A box that was already shown keeps its text, but it too must come up, as its button is the way back.
    const auto askThenHideNotices = [this, hideNotices] {
        showMessage("earlier");
        settle();
        hideNotices();
    };
    const struct {
        std::function<void()> cover;
        std::string body;
    } cases[] = {{offerPrompt, config::lang[2]}, {hideNotices, config::lang[2]}, {askThenHideNotices, "earlier"}};
    for (const auto& [cover, body] : cases) {
        // The tap that ends a case restarts the game, so each case begins with a login.
        logIn();
        cover();
        settle();
        notices().connectLost();
        settle();
        // A prompt offered after the box is up must not cover its button either.
        offerPrompt();
        settle();
        EXPECT_EQ(textOf("body"), body);
        // The path names the window because the prompt has a closeButton too.
        tap("PopMsgUI/closeButton");
        EXPECT_FALSE(isOpen("PopMsgUI"));
    }
}

}  // namespace
}  // namespace game
