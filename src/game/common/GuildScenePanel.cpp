/*
 * Runs a scene panel from the names in `_parts`: opening attaches the slide, takes the bar's room
 * and starts the clock, closing gives back the room and stops the clock, and buttons are matched
 * by name.
 */
#include "game/common/GuildScenePanel.h"

#include "engine/ui/Text.h"
#include "game/base/Notices.h"
#include "game/common/LeaveScene.h"
#include "game/common/RunningActivity.h"

namespace game {

void GuildScenePanel::openViewCallBack() {
    engine::Node& panel = node(_parts.panel);
    const auto optional = [this](std::string_view name) {
        // A layout may lack either tab, so an empty name gives an empty handle and no node is
        // looked up.
        return name.empty() ? engine::Handle<engine::Node>{} : engine::Handle<engine::Node>(node(name));
    };
    _slide.attach(panel, {.seconds = _parts.seconds,
                          .shownAt = panel.getPosition(),
                          .showButton = optional(_parts.showButton),
                          .hideButton = optional(_parts.hideButton),
                          .showButtonAtRest = true,
                          .hideAtRest = _parts.hidesAtRest});
    if (_parts.holdsBarRoom) _room.take();
    startClock();
}

void GuildScenePanel::closeViewCallBack() {
    _room.give();
    _clock.stop();
}

void GuildScenePanel::leaveScene() {
    if (!_parts.asksBeforeLeaving) return leaveActivityScene();
    askToLeaveActivityScene(_parts.leaveQuestion);
}

bool GuildScenePanel::onPanelButton(std::string_view name) {
    if (name == "exit_btn") {
        leaveScene();
    } else if (!name.empty() && name == _parts.hideButton) {
        hideInfo();
    } else if (!name.empty() && name == _parts.showButton) {
        showInfo();
    } else {
        return false;
    }
    return true;
}

// The activity record is read once: an activity that starts during the stay gets its clock at the next opening.
void GuildScenePanel::startClock() {
    if (_parts.clock.empty()) return;
    const proto::ActivityStatus* activity = findRunningActivity(_parts.activity);
    if (!activity) {
        if (_parts.hidesClockWithoutActivity) setVisible(_parts.clock, false);
        return;
    }
    _clock.toServerTime(activity->end_ts, util::Countdown::clockInto(text(_parts.clock)), {}, kClockOptions);
}

}  // namespace game
