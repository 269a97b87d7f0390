// A tab button of the guild window, lettered with its tab's caption.
#pragma once

#include "game/common/TabButton.h"

namespace game {

/// The sheet of the guild's screens.
inline constexpr std::string_view kGuildSheet = "res/newui/guild.csprite";

class GuildItem final : public TabButton {
public:
    /// Its caption is "tap_text_`caption`_n.png"; a tap runs `onTap`.
    void setTab(int tab, int caption, std::function<void()> onTap);

private:
    void init() override;
    /// The normal look stays under the selected one, so that the chosen tab can be chosen again.
    void showSelected(bool selected) override;
    void tabTouch(engine::Widget& sender, engine::TouchPhase phase);

    int _tab = 0;
    std::function<void()> _onTap;
};

}  // namespace game
