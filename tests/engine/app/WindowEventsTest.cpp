/*
 * Feeds SDL events through WindowEvents and checks the touches, text input and background notices
 * that come out. The fixture is both a touch listener and a text client, and writes what it hears
 * into one list, so the tests check order as well as content. A last test covers the frame pacer
 * by itself, with times passed in by hand.
 */
#include <SDL.h>

#include "engine/app/FramePacer.h"
#include "engine/app/WindowEvents.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WindowEventsTest : public support::EngineTest, public TextInput::Client {
protected:
    WindowEventsTest() {
        // Makes a listener that notes its name and the touch's place in design coordinates, not
        // window pixels.
        const auto note = [this](std::string_view what) {
            return [this, what](const Touch& touch) {
                heard.push_back(fmt::format("{} {},{}", what, touch.location.x, touch.location.y));
                return true;
            };
        };
        scene().attach(TouchListener{note("began"), note("moved"), note("ended"), note("canceled")});
    }

    // Pumps after each push, so the effects of one event are in the list before the next is sent.
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.pump();
    }
    void mouse(Uint8 state, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        send({.button = {.type = type, .button = button, .state = state, .x = x, .y = y}});
    }

    void onTextTyped(std::string_view text) override { heard.push_back(fmt::format("typed {}", text)); }
    void onComposition(std::string_view text) override { heard.push_back(fmt::format("composing {}", text)); }
    void onEditKey(EditKey key) override { heard.emplace_back(key == EditKey::Enter ? "enter" : "other key"); }
    void onKeyboardLost() override {}
    Rect getCursorRect() const override { return {{10, 10}, {2, 20}}; }

    /// Half size, with bars 20 high above and below.
    Renderer renderer{{.size = {640, 400}, .offscreen = true}};
    // Must come after renderer, whose window it is built from.
    WindowEvents events{renderer.getWindow()};
    std::vector<std::string> heard;
};

TEST_F(WindowEventsTest, TheMouseAndFingersTouchTheDesignScreenButNotTheBars) {
    engine().render(renderer);
    renderer.present();
    // At y = 10 the pointer is on the upper bar, so no touch begins.
    mouse(SDL_PRESSED, 100, 10);
    mouse(SDL_PRESSED, 100, 30, SDL_BUTTON_RIGHT);
    // Twice the size and with y upwards: x = 100 gives 200, and y = 30 is 10 below the bar, so 720
    // - 20 = 700.
    mouse(SDL_PRESSED, 100, 30);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 110, .y = 30}});
    // Finger places are shares of the window: 0.25 of 640 by 400 is 160, 100, which becomes 320,
    // 560. The mouse is still down, so two touches are held at once.
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25, .y = 0.25}});
    // Released over the bar, yet the touch must still end, since it began on the screen; its y of
    // 740 lies beyond the top edge.
    mouse(SDL_RELEASED, 110, 10);
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.25, .y = 0.25}});
    EXPECT_THAT(heard,
                ElementsAre("began 200,700", "moved 220,700", "began 320,560", "ended 220,740", "ended 320,560"));
}

TEST_F(WindowEventsTest, MinimisingCancelsTouchesAndTellsTheHookOnceEachWay) {
    engine().setBackgroundHook([&](bool inBackground) { heard.emplace_back(inBackground ? "away" : "back"); });
    mouse(SDL_PRESSED, 0, 20);
    // Restoring and gaining focus both mean a return, but the hook must hear "back" only once.
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    EXPECT_THAT(heard, ElementsAre("began 0,720", "canceled 0,720", "away", "back"));

    send({.type = SDL_QUIT});
    EXPECT_TRUE(device().isQuitRequested());
}

TEST_F(WindowEventsTest, TheInputMethodIsOnOnlyWhileSomethingHasTheKeyboard) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    TextInput::instance->acquire(*this);
    SDL_SetClipboardText("剑");
    // Ctrl+V reaches the client as typed text.
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    EXPECT_TRUE(SDL_IsTextInputActive());
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_ENTER}}});
    // The extended event carries a text that its receiver frees with SDL_free, so it has to be
    // allocated by SDL and cannot be a literal.
    send({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("qing yun")}});
    EXPECT_THAT(heard, ElementsAre("typed 剑", "enter", "composing qing yun"));

    TextInput::instance->release(*this);
    // SDL's state is looked at only after events have been pumped once more.
    events.pump();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(FramePacerTest, MakesUpForALateFrameButNotForAStall) {
    FramePacer pacer(10);
    pacer.beginFrame(10);
    // Frames are 0.022 apart, so this one, due at 10.022, is 0.008 late. The next stays due at
    // 10.044, which is 0.009 after 10.035.
    EXPECT_NEAR(pacer.beginFrame(10.030), 0.030, 1e-6);
    EXPECT_NEAR(pacer.secondsUntilDue(10.035), 0.009, 1e-6);
    EXPECT_NEAR(pacer.beginFrame(15.030), 5, 1e-6);
    // After the five-second stall the schedule starts afresh: a full 0.022 from now, with no burst
    // of frames to catch up.
    EXPECT_NEAR(pacer.secondsUntilDue(15.030), 0.022, 1e-6);
}

}  // namespace
}  // namespace engine
