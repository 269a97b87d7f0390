// The web page panel, which hands its address to the browser, and the idle lock.
#include "game/ctrCheck/CtrCheckCtrl.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/webView/PayWebViewCtrl.h"
#include "support/FakeDevice.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PayWebViewCtrl& pages() {
    return *PayWebViewCtrl::instance;
}

using WebPages = support::Booted;

// A second address is ignored while the panel is open, so the browser receives the first one.
// Opened without an address, the panel shows its empty text and offers no browser button.
TEST_F(WebPages, ThePanelShowsItsAddressAndOpensItInTheBrowser) {
    pages().openView("https://pay.example.com/order?id=7");
    settle();
    EXPECT_EQ(textOf("urlText"), "https://pay.example.com/order?id=7");
    shot("withAddress");
    pages().openView("https://elsewhere.example.com/");
    settle();
    EXPECT_EQ(textOf("urlText"), "https://pay.example.com/order?id=7") << "an open panel keeps its page";
    tap("openBrowserBtn");
    EXPECT_THAT(device().openedUrls, ElementsAre("https://pay.example.com/order?id=7"));
    tap("btnClose");
    EXPECT_FALSE(isOpen("PayWebViewUI"));

    pages().openView();
    settle();
    EXPECT_TRUE(isShown("emptyText"));
    EXPECT_FALSE(isShown("openBrowserBtn"));
}

// The refusal comes before the panel opens, so there is no button that could hand such an address
// on.
TEST_F(WebPages, AddressesThatAreNotWebPagesAreRefused) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "intent://pay#Intent;end"}) {
        pages().openView(url);
        settle();
        EXPECT_FALSE(isOpen("PayWebViewUI")) << url;
    }
    EXPECT_THAT(device().openedUrls, IsEmpty());
}

/// The game makes no idle detector by itself; these make one.
template <class Fixture>
class Idle : public Fixture {
protected:
    void watch() { _detector = sys::makeModule<CtrCheckCtrl>(); }
    void TearDown() override {
        // The detector is released before the base fixture takes down the game that it was made
        // in.
        _detector = {};
        Fixture::TearDown();
    }

    engine::Owned<CtrCheckCtrl> _detector;
};

using IdleInPlay = Idle<support::InGame>;
using IdleAtLogin = Idle<support::Booted>;

// The limit lies between 179 and 182 seconds without a touch, and the waits leave that margin on
// both sides.
TEST_F(IdleInPlay, LocksOnceAfterTheLimitAndWatchesAgainAfterATouch) {
    watch();
    advance(179);
    EXPECT_FALSE(isOpen("SysLockView"));
    advance(3);
    EXPECT_TRUE(isOpen("SysLockView"));

    // Closed through the controller, since a tap would count as a touch and start a new idle
    // spell.
    SysSetCtrl::instance->closeLockView();
    advance(200);
    EXPECT_FALSE(isOpen("SysLockView")) << "one lock for each idle spell";

    support::tapAt({640, 360});
    advance(179);
    EXPECT_FALSE(isOpen("SysLockView"));
    advance(3);
    EXPECT_TRUE(isOpen("SysLockView"));
}

TEST_F(IdleInPlay, TouchesStillReachWhatLiesBelow) {
    watch();
    // The two waits add up to more than the limit, but neither reaches it alone, so a missed tap
    // would show as a lock.
    advance(100);
    tap("basicOpenButton");
    advance(0.3);
    EXPECT_TRUE(isShown("fun_open_skill"));
    advance(100);
    EXPECT_FALSE(isOpen("SysLockView")) << "the tap counted as a touch";
}

TEST_F(IdleAtLogin, AnIdleSpellAwayFromPlayLocksNothing) {
    watch();
    // More than twice the limit that locks the game in play.
    advance(400);
    EXPECT_FALSE(isOpen("SysLockView"));
}

}  // namespace
}  // namespace game
