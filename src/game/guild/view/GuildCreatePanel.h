// The pop-up that founds a guild: its name and one of the two founding options, which always has one ticked.
#pragma once

#include "game/base/BaseView.h"

namespace engine {
class CheckBox;
}

namespace game {

class GuildCreatePanel final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void CheckBoxEvent(engine::Widget& box, engine::WidgetEvent event);
    void confirmButtonOnClick();

    /// Shows the option's cost as rich text in place of its two hidden lines.
    void showCost(std::string_view enough, std::string_view shortOf, int64_t owned, int64_t cost);
};

/// The founding options: 1 pays gold, 2 bound gold and needs a role level.
struct GuildFoundingOption {
    int64_t cost = 0;
    int level = 0;  ///< The role level that it needs; 0 for none.
};
GuildFoundingOption foundingOption(int type);

}  // namespace game
