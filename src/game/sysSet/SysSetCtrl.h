// The player's system settings: the one place that answers other features' questions about them, silences the sound
// around voice messages, tells the server the auto-team choice when the role arrives, and owns the settings screen
// and the screen lock.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/sysSet/SysSetModel.h"

namespace game {

class SysSetCtrl final : public BaseCtrl<SysSetCtrl> {
public:
    void init() override;

    SysSetModel& model() { return _model; }
    const SysSetModel& model() const { return _model; }

    bool getMusicStatus() const { return _model.getMusicStatus(); }
    bool getSoundEffStatus() const { return _model.getSoundEffStatus(); }
    /// Whether private lines from players who are not friends are shown.
    bool getStrangerChatStatus() const { return _model.getStrangerChatStatus(); }
    bool getAutoTeamStatus() const { return _model.getAutoTeamStatus(); }
    bool getFriendApplyStatus() const { return _model.getFriendApplyStatus(); }
    /// Whether far walks use the fly shoes when their caller leaves it open.
    bool getAutoShoesStatus() const { return _model.getAutoShoesStatus(); }
    bool getWorldVoiceStatus() const { return _model.getWorldVoiceStatus(); }
    bool getNearbyVoiceStatus() const { return _model.getNearbyVoiceStatus(); }
    bool getGuildVoiceStatus() const { return _model.getGuildVoiceStatus(); }
    bool getTeamVoiceStatus() const { return _model.getTeamVoiceStatus(); }
    bool getPrivateVoiceStatus() const { return _model.getPrivateVoiceStatus(); }
    int getMusicValue() const { return _model.getMusicValue(); }
    int getSoundEffValue() const { return _model.getSoundEffValue(); }

    void speechCloseSound() { _model.speechCloseSound(); }
    void speechResetSound() { _model.speechResetSound(); }

    /// Covers everything with the screen lock; again while it shows, nothing changes.
    void showLockView();
    void closeLockView();
    /// The settings screen, unless it is open already.
    void openView();

private:
    void tellAutoTeam();

    SysSetModel _model;
};

}  // namespace game
