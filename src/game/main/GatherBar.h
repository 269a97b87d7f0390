// The bar on the main screen that fills while the player gathers.
#pragma once

#include <string_view>

namespace game {

class GatherBar {
public:
    void show();
    void hide();
    void setTxt(std::string_view text);
    void setPercent(int percent);
};

}  // namespace game
