// The chat settings: which channels the strip of the main screen shows, and whether new guild and team lines light
// their tabs' warning dots. The switches are kept on the device, for every account and role on it, and are on until
// the player turns them off.
#pragma once

#include "game/base/BaseView.h"

namespace game {

class ChatSetView final : public BaseView {
public:
    bool showSystem() const { return _showSystem; }
    bool showWorld() const { return _showWorld; }
    bool showGuild() const { return _showGuild; }
    bool showScene() const { return _showScene; }
    bool showTeam() const { return _showTeam; }
    bool showPrivate() const { return _showPrivate; }
    bool warningGuild() const { return _warningGuild; }
    bool warningTeam() const { return _warningTeam; }

    static bool getBoolForKey(std::string_view key);
    static void setBoolForKey(std::string_view key, bool value);

private:
    struct Switch {
        std::string_view key;  ///< Also the name of its box.
        bool ChatSetView::*field;
        std::string_view handler;
    };
    static const std::array<Switch, 8> kSwitches;

    void init() override;
    void openViewCallBack() override;
    void readStored();
    void closeSetFrame() { close(); }

    bool _showSystem = true;
    bool _showWorld = true;
    bool _showGuild = true;
    bool _showScene = true;
    bool _showTeam = true;
    bool _showPrivate = true;
    bool _warningGuild = true;
    bool _warningTeam = true;
};

}  // namespace game
