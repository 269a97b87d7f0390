/*
 * Connects the controls of the settings window to the shared settings model. Opening copies the
 * settings into the boxes and sliders, and each handler writes its own change straight back.
 * Switches that merely store a value run through one table, while music, effects and auto-team
 * have their own handlers because they also move a slider or tell the server. The sliders take
 * their position from the tick boxes, so a box has to be set before its slider is refreshed.
 */
#include "game/sysSet/SysSetView.h"

#include "engine/platform/Device.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/team/TeamCtrl.h"
#include "game/welfare/WelfareCtrl.h"

namespace game {
namespace {

constexpr int kFeedbackPage = 6;

SysSetModel& model() {
    return SysSetCtrl::instance->model();
}

bool isTicked(engine::Widget& box) {
    return engine::checkedCast<engine::CheckBox>(box).isSelected();
}

}  // namespace

// Each row holds the box's name, its handler's name, and the getter and setter on the model.
// init() binds the handlers and setDefaultData() fills the boxes from the same rows, so a further
// plain switch needs a row here and a larger array size, here and in the header.
const std::array<SysSetView::Switch, 8> SysSetView::kPlainSwitches{{
    {"strangerChatSwitch", "strangerChatSwitchChange", &SysSetModel::getStrangerChatStatus,
     &SysSetModel::setStrangerChatStatus},
    {"friendApplySwitch", "friendApplySwitchChange", &SysSetModel::getFriendApplyStatus,
     &SysSetModel::setFriendApplyStatus},
    {"autoShoesSwitch", "autoShoesSwitchChange", &SysSetModel::getAutoShoesStatus, &SysSetModel::setAutoShoesStatus},
    {"worldVoiceSwitch", "worldVoiceSwitchChange", &SysSetModel::getWorldVoiceStatus,
     &SysSetModel::setWorldVoiceStatus},
    {"nearbyVoiceSwitch", "nearbyVoiceSwitchChange", &SysSetModel::getNearbyVoiceStatus,
     &SysSetModel::setNearbyVoiceStatus},
    {"guildVoiceSwitch", "guildVoiceSwitchChange", &SysSetModel::getGuildVoiceStatus,
     &SysSetModel::setGuildVoiceStatus},
    {"teamVoiceSwitch", "teamVoiceSwitchChange", &SysSetModel::getTeamVoiceStatus, &SysSetModel::setTeamVoiceStatus},
    {"privateVoiceSwitch", "privateVoiceSwitchChange", &SysSetModel::getPrivateVoiceStatus,
     &SysSetModel::setPrivateVoiceStatus},
}};

void SysSetView::init() {
    _uiPath = "src/data/ui/sysSet/SysSetView";
    // The one tab is the page that shows; the other is hidden at each opening.
    ignore("showSysSetView");
    ignore("showGameSetView");
    on("musicSwitchChange", &SysSetView::musicSwitchChange);
    on("soundSwitchChange", &SysSetView::soundSwitchChange);
    on("musicValueChange", &SysSetView::musicValueChange);
    on("soundValueChange", &SysSetView::soundValueChange);
    on("autoTeamSwitchChange", &SysSetView::autoTeamSwitchChange);
    for (const Switch& entry : kPlainSwitches) {
        // Capturing `entry` by reference holds because it lies in a static table, not in a local
        // of this method.
        on(entry.handler, [&entry](engine::Widget& box) { (model().*entry.set)(isTicked(box)); });
    }
    on("reLogin", &SysSetView::reLogin);
    on("showFanKui", &SysSetView::showFanKui);
    on("lockScene", &SysSetView::lockScene);
    on("closeView", [this] { close(); });
}

void SysSetView::openViewCallBack() {
    setVisible("gameSetBtn", false);
    // An iPhone game may not end itself.
    if (engine::Device::instance->getPlatform() == engine::Platform::Ios) setVisible("Button_20", false);
    setDefaultData();
    tintForReview("Image_7");
}

void SysSetView::setDefaultData() {
    const SysSetModel& settings = model();
    get<engine::CheckBox>("musicSwitch").setSelected(settings.getMusicStatus());
    get<engine::CheckBox>("soundEffSwitch").setSelected(settings.getSoundEffStatus());
    for (const Switch& entry : kPlainSwitches) get<engine::CheckBox>(entry.box).setSelected((settings.*entry.get)());
    // The box shows what the server last reported, and ticked until it has reported anything.
    const std::optional<int> autoInvite = TeamCtrl::instance->getModule().getAutoSelect().second;
    // The one box not filled from the model: the locally stored choice is not consulted. A
    // reported 0 clears it, and another number ticks it.
    get<engine::CheckBox>("autoTeamSwitch").setSelected(autoInvite.value_or(1) != 0);
    // Both sliders come last because they look at the boxes set above, not at the stored switches.
    setMusicBarStatus();
    setSoundEffStatus();
}

// The stored volume is left alone: at 60, unticking moves the slider to 0 and ticking brings it
// back to 60.
void SysSetView::musicSwitchChange(engine::Widget& box) {
    model().setMusicStatus(isTicked(box));
    setMusicBarStatus();
}

void SysSetView::soundSwitchChange(engine::Widget& box) {
    model().setSoundEffStatus(isTicked(box));
    setSoundEffStatus();
}

void SysSetView::musicValueChange(engine::Widget& bar, engine::WidgetEvent event) {
    // Only a release is heard; dragging changes nothing yet.
    if (event != engine::WidgetEvent::SLIDE_ENDED) return;
    // The cast drops the fraction, so a slider at 72.9 stores 72.
    model().setMusicValue(static_cast<int>(engine::checkedCast<engine::Slider>(bar).getPercent()));
    auto& box = get<engine::CheckBox>("musicSwitch");
    // Moving the slider of a silenced sound switches it on again, as the new volume would
    // otherwise be stored but not heard. The volume is set first, so that switching on applies the
    // new value and not the old one. This holds for a release at 0 too: the box is ticked, with
    // volume 0.
    if (!box.isSelected()) {
        box.setSelected(true);
        model().setMusicStatus(true);
    }
}

void SysSetView::soundValueChange(engine::Widget& bar, engine::WidgetEvent event) {
    if (event != engine::WidgetEvent::SLIDE_ENDED) return;
    model().setSoundEffValue(static_cast<int>(engine::checkedCast<engine::Slider>(bar).getPercent()));
    auto& box = get<engine::CheckBox>("soundEffSwitch");
    // As with the music: the volume is already in the model when the switch goes on.
    if (!box.isSelected()) {
        box.setSelected(true);
        model().setSoundEffStatus(true);
    }
}

void SysSetView::autoTeamSwitchChange(engine::Widget& box) {
    const bool on = isTicked(box);
    // The server is told now, and the choice is also stored because SysSetCtrl::tellAutoTeam sends
    // the stored one when the role's information arrives.
    TeamCtrl::instance->sendResetApply(on ? 1 : 0);
    model().setAutoTeamStatus(on);
}

void SysSetView::reLogin() {
    // Ends the game at once, as the player asked; the server notices the lost connection by itself.
    engine::Device::instance->requestQuit();
}

void SysSetView::showFanKui() {
    WelfareCtrl::instance->openView(kFeedbackPage);
    close();
}

void SysSetView::lockScene() {
    // Unlike showFanKui, this does not close the settings window.
    SysSetCtrl::instance->showLockView();
}

void SysSetView::setMusicBarStatus() {
    // Goes by the box on screen rather than the model's switch, which a voice message can turn off
    // for a while.
    const int percent = get<engine::CheckBox>("musicSwitch").isSelected() ? model().getMusicValue() : 0;
    get<engine::Slider>("musicBar").setPercent(static_cast<float>(percent));
}

void SysSetView::setSoundEffStatus() {
    const int percent = get<engine::CheckBox>("soundEffSwitch").isSelected() ? model().getSoundEffValue() : 0;
    get<engine::Slider>("soundBar").setPercent(static_cast<float>(percent));
}

}  // namespace game
