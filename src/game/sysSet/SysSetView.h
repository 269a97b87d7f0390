// The settings window: music and effect switches with their volume sliders, the chat, team, friend and travel
// switches, and the buttons that end the game, open the feedback page and lock the screen. It keeps no settings of
// its own: each control writes its setting the moment it changes, and each opening reads them afresh.
#pragma once

#include <array>

#include "game/base/BaseView.h"

namespace game {

class SysSetModel;

class SysSetView final : public BaseView {
public:
    /// Fills every switch and both sliders from the current settings.
    void setDefaultData();

private:
    /// A switch that only stores its state.
    struct Switch {
        std::string_view box;
        std::string_view handler;
        bool (SysSetModel::*get)() const;
        void (SysSetModel::*set)(bool);
    };
    static const std::array<Switch, 8> kPlainSwitches;

    void init() override;
    void openViewCallBack() override;

    void musicSwitchChange(engine::Widget& box);
    void soundSwitchChange(engine::Widget& box);
    void musicValueChange(engine::Widget& bar, engine::WidgetEvent event);
    void soundValueChange(engine::Widget& bar, engine::WidgetEvent event);
    void autoTeamSwitchChange(engine::Widget& box);
    void reLogin();
    void showFanKui();
    void lockScene();

    /// Each slider shows its volume while its switch is ticked, and 0 otherwise.
    void setMusicBarStatus();
    void setSoundEffStatus();
};

}  // namespace game
