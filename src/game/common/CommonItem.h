// A tab button of the container.
#pragma once

#include "game/common/TabButton.h"

namespace game {

/// Has the titles and tab captions of the full-screen windows.
inline constexpr std::string_view kInterfaceSheet = "res/newui/interface.csprite";

class CommonItem final : public TabButton {
public:
    /// Its caption is the frame "`tab`_n.png".
    void setTab(std::string_view tab, std::function<void()> onTap);

private:
    void init() override;
    void tabTouch(engine::Widget& sender, engine::TouchPhase phase);

    std::function<void()> _onTap;
};

}  // namespace game
