// The system settings: their defaults and keeping on the device, the sound around voice messages, the settings
// window reached from the main screen's menu, and the screen lock.
#include "data/proto/proto_153.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "game/GameEvent.h"
#include "game/main/HudScenario.h"
#include "game/network/NetworkEvent.h"
#include "game/sysSet/SysLockView.h"
#include "game/sysSet/SysSetCtrl.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/Finger.h"

namespace game {
namespace {

SysSetCtrl& sysSet() {
    return *SysSetCtrl::instance;
}

// The tests change settings here, in the model that keeps them on the device, and mostly read them
// through the controller, which tells what is in force. The two differ while a voice message
// plays.
SysSetModel& stored() {
    return sysSet().model();
}

using SystemSettings = support::Booted;

TEST_F(SystemSettings, AFreshDeviceHasTheTablesDefaultsAndTheSoundAtTheirVolumes) {
    EXPECT_TRUE(sysSet().getMusicStatus());
    EXPECT_TRUE(sysSet().getSoundEffStatus());
    EXPECT_TRUE(sysSet().getStrangerChatStatus());
    EXPECT_TRUE(sysSet().getAutoTeamStatus());
    EXPECT_TRUE(sysSet().getFriendApplyStatus());
    EXPECT_FALSE(sysSet().getAutoShoesStatus());
    for (const bool voice :
         {sysSet().getWorldVoiceStatus(), sysSet().getNearbyVoiceStatus(), sysSet().getGuildVoiceStatus(),
          sysSet().getTeamVoiceStatus(), sysSet().getPrivateVoiceStatus()})
        EXPECT_FALSE(voice);
    // Settings count from 0 to 100 and the audio from 0 to 1, so 50 must arrive as 0.5 and 20 as
    // 0.2.
    EXPECT_EQ(sysSet().getMusicValue(), 50);
    EXPECT_EQ(sysSet().getSoundEffValue(), 20);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume, 0.2f);
}

TEST_F(SystemSettings, BelongToTheDeviceAndComeBackAtTheNextRun) {
    stored().setMusicStatus(false);
    stored().setSoundEffValue(70);
    stored().setAutoShoesStatus(true);
    stored().setTeamVoiceStatus(true);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0) << "switched off, whatever the volume";
    EXPECT_EQ(sysSet().getMusicValue(), 50) << "the volume is kept for later";

    // A second start of the client, which must find the values on the device and apply them to the
    // sound again without any setter being called.
    boot();
    EXPECT_FALSE(sysSet().getMusicStatus());
    EXPECT_EQ(sysSet().getSoundEffValue(), 70);
    EXPECT_TRUE(sysSet().getAutoShoesStatus());
    EXPECT_TRUE(sysSet().getTeamVoiceStatus());
    EXPECT_FLOAT_EQ(audio().musicVolume, 0);
    EXPECT_FLOAT_EQ(audio().effectsVolume, 0.7f);

    // Switching on needs no new volume: the 50 that was kept through the restart is used again.
    stored().setMusicStatus(true);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);
}

TEST_F(SystemSettings, AVoiceMessageSilencesTheSoundAndPutsTheStoredSwitchesBackAfterwards) {
    // Only the effects switch is stored here. The music switch is left untouched, so that the
    // return of a stored value and that of a default are both seen below.
    stored().setSoundEffStatus(false);
    sysSet().speechCloseSound();
    EXPECT_FALSE(sysSet().getMusicStatus());
    EXPECT_FALSE(sysSet().getSoundEffStatus());
    EXPECT_FLOAT_EQ(audio().musicVolume, 0);
    EXPECT_FALSE(engine::UserDefault::instance->getBoolForKey(SysSetModel::kMusic, false))
        << "the never-touched music switch is not stored while silenced";

    // The switches come back from storage and not from a copy taken when the silence began:
    // effects stay off as stored, and music, which has no stored value, takes its default.
    sysSet().speechResetSound();
    EXPECT_TRUE(sysSet().getMusicStatus()) << "a switch never stored comes back at its default";
    EXPECT_FALSE(sysSet().getSoundEffStatus());
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume, 0);

    sysSet().speechCloseSound();
    // The change goes to storage while the sound is silenced, so the reset finds it there and the
    // effects return at their volume of 20.
    stored().setSoundEffStatus(true);
    sysSet().speechResetSound();
    EXPECT_FLOAT_EQ(audio().effectsVolume, 0.2f) << "a change made during the message holds afterwards";
}

class SettingsInPlay : public support::Hud {
protected:
    void openSettings() {
        // The button may be in sight already when a test opens the settings a second time, and the
        // menu is opened only if it is not.
        if (!isShown("fun_open_setting")) openMenu();
        tap("fun_open_setting");
        settle();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(isOpen("SysSetView"));
    }
    engine::CheckBox& box(std::string_view name) { return find<engine::CheckBox>("SysSetView/" + std::string(name)); }
    // Takes the name as it is, without the window's prefix, because the bar of the screen lock is
    // found through it too.
    engine::Slider& slider(std::string_view name) { return find<engine::Slider>(name); }
    // Gives the screen point at a percentage of the bar's width, at half its height. On a bar 200
    // wide, 30 percent is 60 from its left end before the change to screen coordinates.
    static engine::Vec2 pointAt(const engine::Slider& bar, float percent) {
        return bar.getNodeToScreen() *
               engine::Vec2(bar.getContentSize().width * percent / 100, bar.getContentSize().height / 2);
    }
    // Leaves the finger down on purpose. The test must then release or cancel the touch, which is
    // where the bars differ in what they do.
    void slideTo(const engine::Slider& bar, float from, float to) {
        support::touches().press(pointAt(bar, from));
        support::touches().move(pointAt(bar, to));
    }
};

TEST_F(SettingsInPlay, EachArrivalOfTheRoleTellsTheServerTheStoredAutoTeamChoice) {
    stored().setAutoTeamStatus(false);
    sys::fire(GameEvent::INIT_ROLE_INFO);
    EXPECT_EQ(sent<proto::P15310>().auto_invite, 0);
    stored().setAutoTeamStatus(true);
    sys::fire(GameEvent::INIT_ROLE_INFO);
    EXPECT_EQ(sent<proto::P15310>().auto_invite, 1);
    // Two arrivals, two messages: storing the choice sends nothing by itself.
    EXPECT_EQ(countSent<proto::P15310>(), 2);
}

TEST_F(SettingsInPlay, TheMusicSwitchSilencesAndASliderActsOnlyWhenLetGo) {
    openSettings();
    EXPECT_EQ(slider("musicBar").getPercent(), 50);
    EXPECT_EQ(slider("soundBar").getPercent(), 20);

    tap("musicSwitch");
    EXPECT_FALSE(sysSet().getMusicStatus());
    EXPECT_FLOAT_EQ(audio().musicVolume, 0);
    // The bar shows 0 for switched-off music, while the stored volume stays at 50.
    EXPECT_EQ(slider("musicBar").getPercent(), 0);
    EXPECT_EQ(sysSet().getMusicValue(), 50);

    // The slide has to begin at 0, where switching off has put the knob.
    slideTo(slider("musicBar"), 0, 30);
    EXPECT_EQ(sysSet().getMusicValue(), 50) << "nothing is heard while dragging";
    // Letting go stores the volume and also switches the music on again, since a volume of 30 was
    // asked for.
    support::touches().release(pointAt(slider("musicBar"), 30));
    EXPECT_EQ(sysSet().getMusicValue(), 30);
    EXPECT_TRUE(box("musicSwitch").isSelected());
    EXPECT_TRUE(sysSet().getMusicStatus());
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.3f);

    slideTo(slider("soundBar"), 20, 80);
    // The knob had been dragged to 80, but without a release the stored 20 stays.
    support::touches().cancelAll();
    EXPECT_EQ(sysSet().getSoundEffValue(), 20) << "a cancelled slide sets no volume";
}

TEST_F(SettingsInPlay, TheBoxesShowTheSettingsAndAutoTeamTheServersView) {
    stored().setAutoTeamStatus(false);
    stored().setStrangerChatStatus(false);
    openSettings();
    EXPECT_TRUE(box("autoTeamSwitch").isSelected()) << "ticked until the server reports";
    EXPECT_FALSE(box("strangerChatSwitch").isSelected());
    EXPECT_FALSE(isShown("speechNode"));
    EXPECT_FALSE(isShown("gameSetBtn"));

    // The box was ticked although the stored choice is off, so this tap unticks it and sends 0.
    tap("autoTeamSwitch");
    EXPECT_EQ(sent<proto::P15310>().auto_invite, 0);
    EXPECT_FALSE(sysSet().getAutoTeamStatus());
    tap("strangerChatSwitch");
    tap("autoShoesSwitch");
    EXPECT_TRUE(sysSet().getStrangerChatStatus());
    EXPECT_TRUE(sysSet().getAutoShoesStatus());
    tap("Button_1");
    EXPECT_FALSE(isOpen("SysSetView"));

    receive(proto::U15301{.auto_invite = 0, .auto_apply = 1});
    // Stored and reported choices are set against each other, to show that the box follows the
    // server's report.
    stored().setAutoTeamStatus(true);
    openSettings();
    EXPECT_FALSE(box("autoTeamSwitch").isSelected());
}

TEST_F(SettingsInPlay, ReloginEndsTheGameExceptOnAnIphoneWhichHasNoSuchButton) {
    openSettings();
    tap("Button_20");
    EXPECT_TRUE(device().isQuitRequested());
    tap("Button_1");

    // Set while the window is closed, so that the next opening lays out its buttons for this
    // platform.
    device().platform = engine::Platform::Ios;
    openSettings();
    EXPECT_FALSE(isShown("Button_20"));
    EXPECT_TRUE(isShown("Button_20_0"));
}

TEST_F(SettingsInPlay, FeedbackClosesTheWindow) {
    openSettings();
    tap("Button_20_0_0");
    EXPECT_FALSE(isOpen("SysSetView"));
}

TEST_F(SettingsInPlay, TheLockCoversEverythingUntilTheKnobIsSlidToTheMark) {
    openSettings();
    tap("Button_20_0");
    ASSERT_TRUE(isOpen("SysLockView"));
    EXPECT_TRUE(isOpen("SysSetView"));
    const auto& layer = sys::LayerManager::instance->getSceneLockLayer();
    EXPECT_EQ(find("SysLockView").getParent(), &layer);
    // A second call while the lock is up must not stack another one, so the layer still has a
    // single child.
    sysSet().showLockView();
    settle();
    EXPECT_EQ(layer.getChildren().size(), 1u);

    EXPECT_THROW(tap("SysSetView/Button_1"), std::exception) << "covered";
    support::tapAt({100, 650});
    EXPECT_TRUE(isOpen("SysLockView"));

    // The mark is at 90 percent: 89 is the last whole value that does not open the lock.
    auto& bar = slider("unlockBar");
    slideTo(bar, 0, 89);
    support::touches().release(pointAt(bar, 89));
    EXPECT_EQ(bar.getPercent(), 0) << "let go short of the mark, the knob goes back";
    EXPECT_TRUE(isOpen("SysLockView"));

    support::tapAt(pointAt(bar, 95));
    EXPECT_EQ(bar.getPercent(), 0) << "only the knob can be taken, so a tap at the far end does not jump it there";
    EXPECT_TRUE(isOpen("SysLockView"));

    // Cancelling differs from letting go, which sends the knob back to 0. The next slide therefore
    // starts at 60, where the knob now is.
    slideTo(bar, 0, 60);
    support::touches().cancelAll();
    EXPECT_EQ(bar.getPercent(), 60) << "a cancelled touch leaves the knob";
    EXPECT_TRUE(isOpen("SysLockView"));

    // The lock and its bar are gone before the finger lifts.
    const engine::Vec2 lift = pointAt(bar, 90);
    slideTo(bar, 60, 90);
    settle();
    EXPECT_FALSE(isOpen("SysLockView")) << "unlocked before the finger lifts";
    support::touches().release(lift);
    EXPECT_TRUE(isOpen("SysSetView"));

    sysSet().showLockView();
    settle();
    // The bar is looked up again, because the earlier reference belonged to the lock that has
    // gone.
    EXPECT_EQ(slider("unlockBar").getPercent(), 0) << "each lock starts at the left";
}

TEST_F(SettingsInPlay, ALostConnectionTakesTheLockAway) {
    // The first loss comes with no lock on the screen. It must do no harm and must not keep a
    // later lock from opening.
    sys::fire(NetworkEvent::RSP_CONNECT_LOST);
    sysSet().showLockView();
    settle();
    ASSERT_TRUE(isOpen("SysLockView"));
    sys::fire(NetworkEvent::RSP_CONNECT_LOST);
    settle();
    EXPECT_FALSE(isOpen("SysLockView"));
}

}  // namespace
}  // namespace game
